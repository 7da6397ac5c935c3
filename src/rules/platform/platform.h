// Platform: the first service to come up. It tells the game on which platform it runs, turns
// the build's version text into a number, connects to the Steam client on a desktop that runs
// under it, chooses the profile id under which every file of the player lives and creates
// that profile's folder, keeps the Steam client's callbacks running, and offers the rich
// presence text on Steam and the community invitation page.
//
// Everything is decided once, in the constructor, and stays until the game closes. The
// detection itself is a pure function over a few facts (platform_detect), so every branch
// runs in a test.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class SteamClient;

// What the build is for; fixed when the game is compiled.
struct PlatformBuild {
  bool ios = false;
  bool android = false;
  bool web = false;
  bool desktop() const { return !ios && !android && !web; }
};

// The facts the platform is decided from.
struct PlatformFacts {
  PlatformBuild build;
  bool steam_initialised = false;  // a Steam binding is present and its client initialised
  std::uint64_t steam_user_id = 0;
  bool steam_deck = false;
};

// What follows from the facts.
struct PlatformDetection {
  std::string platform = "unknown";  // "ios", "android", "web", "steam" or "unknown"
  std::string profile = "0";         // the Steam user's id in decimal on Steam
  bool fullscreen_only = false;      // iOS, Android and a Steam Deck
  bool min_window = false;           // a desktop that is not fullscreen-only
};

PlatformDetection platform_detect(const PlatformFacts& facts);

// The build's version text as a number: the parts between the dots folded from the left,
// the number so far times 100 plus the part ("1.2.3" gives 10203). A part is read from its
// leading digits; a part without any counts as 0. Saturates instead of overflowing.
std::int64_t version_int_from_text(std::string_view version_text);

struct WindowSize {
  int width = 0;
  int height = 0;
  bool operator==(const WindowSize&) const = default;
};

// What the platform reaches outside the game. platform_setup_default() gives this build's;
// tests hand in their own.
struct PlatformSetup {
  PlatformSetup();
  ~PlatformSetup();
  PlatformSetup(PlatformSetup&&) noexcept;
  PlatformSetup& operator=(PlatformSetup&&) noexcept;

  PlatformBuild build;
  std::string version_text;
  std::string community_url;           // the community chat's invitation page; empty: none
  std::string community_url_zh;        // the QQ group's invitation page (locale "zh_CN")
  std::unique_ptr<SteamClient> steam;  // the Steam binding; none: no binding
  std::function<bool(const std::string& url)> open_url;  // the system's browser
};

PlatformSetup platform_setup_default();

class Platform {
 public:
  static constexpr WindowSize kMinWindowSize{1280, 720};

  explicit Platform(PlatformSetup setup = platform_setup_default());
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  // What was decided at start-up.
  const std::string& platform() const { return platform_; }
  std::int64_t version_int() const { return version_int_; }
  const std::string& profile() const { return profile_; }
  bool fullscreen_only() const { return fullscreen_only_; }
  // The Steam client once it initialised; nullptr everywhere else.
  SteamClient* steam() const { return steam_.get(); }
  // The profile's folder in the user data folder: ".../profiles/" + profile + "/".
  const std::string& profile_dir() const { return profile_dir_; }

  // The window's wanted minimum size: 1280 by 720 on a desktop that is not fullscreen-only.
  std::optional<WindowSize> min_window_size() const { return min_window_size_; }
  // Called by the window layer once a window exists, with its way of setting a minimum size;
  // calls it with the wanted minimum, or not at all when there is none.
  void min_window_size_apply(const std::function<void(WindowSize)>& set_min_size) const;

  // On Steam, sets the rich presence key "steam_display" to `text`; elsewhere nothing.
  void steam_update_rich_text(const std::string& text);

  // Opens the community chat's invitation page in the system's browser, or the QQ group's
  // page when `locale` (the settings' locale) is "zh_CN". A build without that address opens
  // nothing and logs a warning.
  void social_invite(std::string_view locale);

  // Once a frame: on Steam, runs the Steam client's pending callbacks.
  void process_frame();

 private:
  std::string platform_;
  std::int64_t version_int_ = 0;
  std::string profile_;
  bool fullscreen_only_ = false;
  std::optional<WindowSize> min_window_size_;
  std::string profile_dir_;
  std::string community_url_;
  std::string community_url_zh_;
  std::unique_ptr<SteamClient> steam_;
  std::function<bool(const std::string&)> open_url_;
};
