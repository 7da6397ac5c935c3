/*
 * Settles at start-up which platform the game runs on and which profile folder it uses, then
 * serves the few later calls that reach Steam or the browser. The constructor gathers facts from
 * the setup, passes them to the pure detection function and stores its answer. It keeps the Steam
 * client just when that client initialised, so the later methods need no more than a null test.
 */
#include "rules/platform/platform.h"

#include <cctype>
#include <limits>
#include <utility>

#include "build_config.h"
#include "engine/core/log.h"
#include "engine/io/browser.h"
#include "engine/io/files.h"
#include "rules/platform/steam_client.h"

namespace {

constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();

// a * 100 + b for non-negative values, held at the largest 64-bit value.
std::int64_t fold_saturated(std::int64_t so_far, std::int64_t part) {
  // Tested before multiplying, because signed overflow is undefined. The division rounds down, so
  // passing the test means that so_far * 100 + part still fits.
  if (so_far > (kInt64Max - part) / 100) return kInt64Max;
  return so_far * 100 + part;
}

std::int64_t leading_number(std::string_view part) {
  std::int64_t value = 0;
  for (const char c : part) {
    // The cast matters: isdigit is undefined for a negative char. Reading stops at the first
    // non-digit, so "3b2" gives 3.
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    const int digit = c - '0';
    if (value > (kInt64Max - digit) / 10) return kInt64Max;
    value = value * 10 + digit;
  }
  return value;
}

}  // namespace

PlatformDetection platform_detect(const PlatformFacts& facts) {
  PlatformDetection detection;
  // The build flags are tested before Steam, so the Steam facts have no effect on a mobile or web
  // build.
  if (facts.build.ios) {
    detection.platform = "ios";
    detection.fullscreen_only = true;
  } else if (facts.build.android) {
    detection.platform = "android";
    detection.fullscreen_only = true;
  } else if (facts.build.web) {
    detection.platform = "web";
  } else {
    if (facts.steam_initialised) {
      detection.platform = "steam";
      detection.profile = std::to_string(facts.steam_user_id);
      detection.fullscreen_only = facts.steam_deck;
    }
    detection.min_window = !detection.fullscreen_only;
  }
  return detection;
}

// "1.10.2" goes 1, 110, 11002. Parts of 100 or more spill into the one before: "1.100" and "2.0"
// both give 200.
std::int64_t version_int_from_text(std::string_view version_text) {
  std::int64_t number = 0;
  while (true) {
    const std::size_t dot = version_text.find('.');
    // For the last part `dot` is npos, and substr then takes all that remains.
    number = fold_saturated(number, leading_number(version_text.substr(0, dot)));
    if (dot == std::string_view::npos) return number;
    version_text.remove_prefix(dot + 1);
  }
}

// Defined here because the header just declares SteamClient, and destroying the unique_ptr needs
// the complete type.
PlatformSetup::PlatformSetup() = default;
PlatformSetup::~PlatformSetup() = default;
PlatformSetup::PlatformSetup(PlatformSetup&&) noexcept = default;
PlatformSetup& PlatformSetup::operator=(PlatformSetup&&) noexcept = default;

PlatformSetup platform_setup_default() {
  PlatformSetup setup;
  setup.build = PlatformBuild{};  // this build is for desktops
  setup.version_text = build_config::version_text;
  setup.community_url = build_config::community_url;
  setup.community_url_zh = build_config::community_url_zh;
  setup.steam = steam_client_create();
  setup.open_url = engine::url_open_in_browser;
  return setup;
}

Platform::Platform(PlatformSetup setup)
    : version_int_(version_int_from_text(setup.version_text)),
      community_url_(std::move(setup.community_url)),
      community_url_zh_(std::move(setup.community_url_zh)),
      open_url_(std::move(setup.open_url)) {
  PlatformFacts facts;
  facts.build = setup.build;
  // The user id and Steam Deck queries come after a successful init(), which is attempted on
  // desktop builds alone.
  if (setup.build.desktop() && setup.steam && setup.steam->init()) {
    facts.steam_initialised = true;
    facts.steam_user_id = setup.steam->user_id();
    facts.steam_deck = setup.steam->is_steam_deck();
  }
  const PlatformDetection detection = platform_detect(facts);
  platform_ = detection.platform;
  profile_ = detection.profile;
  fullscreen_only_ = detection.fullscreen_only;
  if (detection.min_window) min_window_size_ = kMinWindowSize;
  // Without an initialised client nothing of Steam is called again.
  if (facts.steam_initialised) steam_ = std::move(setup.steam);

  // Needs profile_ to be settled first. Without Steam the id stays "0", so the folder is
  // "profiles/0/".
  profile_dir_ = engine::user_data_path("profiles/" + profile_ + "/");
  engine::dir_make_recursive(profile_dir_);
}

Platform::~Platform() = default;

void Platform::min_window_size_apply(const std::function<void(WindowSize)>& set_min_size) const {
  // Does nothing without a wanted minimum or when the callback is empty.
  if (min_window_size_ && set_min_size) set_min_size(*min_window_size_);
}

void Platform::steam_update_rich_text(const std::string& text) {
  if (steam_) steam_->set_rich_presence("steam_display", text);
}

void Platform::social_invite(std::string_view locale) {
  // Any locale other than exactly "zh_CN" gets the general page; an empty address for one page
  // does not fall back to the other.
  const std::string& url = locale == "zh_CN" ? community_url_zh_ : community_url_;
  if (url.empty()) {
    engine::log_warning("[platform] this build has no community invitation address");
    return;
  }
  // An empty std::function throws when called, so it is tested first; a missing opener and a
  // failed one give the same warning.
  if (!open_url_ || !open_url_(url)) {
    engine::log_warning("[platform] cannot open the community invitation page");
  }
}

void Platform::process_frame() {
  if (steam_) steam_->run_callbacks();
}
