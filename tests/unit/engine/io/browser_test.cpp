#include "engine/io/browser.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/io/files.h"
#include "support/temp_dir.h"

namespace {

// Puts a fake xdg-open first in PATH that writes its arguments, one per line, to a file.
class FakeBrowser {
 public:
  FakeBrowser() : old_path_(::getenv("PATH") ? ::getenv("PATH") : "") {
    const std::string script =
        "#!/bin/sh\n"
        "printf '%s\\n' \"$#\" \"$@\" > '" +
        (dir_ / "args.tmp") +
        "'\n"
        "mv '" +
        (dir_ / "args.tmp") + "' '" + (dir_ / "args") + "'\n";
    engine::file_write_atomic(dir_ / "xdg-open", script);
    ::chmod((dir_ / "xdg-open").c_str(), 0755);
    ::setenv("PATH", (dir_.path() + ":" + old_path_).c_str(), 1);
  }
  ~FakeBrowser() { ::setenv("PATH", old_path_.c_str(), 1); }

  // What the fake was called with; waits for the child to finish writing, at most 20 s.
  std::string arguments() const {
    for (int i = 0; i < 2000 && !engine::file_exists(dir_ / "args"); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return engine::file_read_all(dir_ / "args").value_or("<never called>");
  }
  const TempDir& dir() const { return dir_; }

 private:
  TempDir dir_;
  std::string old_path_;
};

TEST(UrlOpenInBrowser, HandsTheAddressOverAsOneArgumentWithoutAShell) {
  FakeBrowser browser;
  const std::string url =
      "https://chat.example/invite?a=1&b=2; touch '" + (browser.dir() / "pwned") + "' $(id)";
  ASSERT_TRUE(engine::url_open_in_browser(url));
  EXPECT_EQ(browser.arguments(), "1\n" + url + "\n");
  EXPECT_FALSE(engine::path_exists(browser.dir() / "pwned"));
}

TEST(ProcessStartDetached, ReportsAProgramThatCannotStart) {
  EXPECT_FALSE(engine::process_start_detached("verlomi-no-such-program", {"x"}));
}

}  // namespace
