// The feedback form on a headless stage, sending through a fake HTTP client: what a report
// attaches, how the form answers the service's reply, and F7.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/screen_services.h"
#include "engine/canvas/check_button.h"
#include "engine/canvas/color_rect.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/text_edit.h"
#include "engine/gfx/image.h"
#include "engine/gfx/material.h"
#include "engine/i18n/translation_server.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/net/fake_http_client.h"
#include "engine/scene/scene_tree.h"
#include "engine/text/rich_text_label.h"
#include "rules/core/assets_folder.h"
#include "rules/profile/player_profile.h"
#include "rules/run/player_run.h"
#include "screens/feedback/feedback.h"
#include "support/temp_dir.h"
#include "support/test_context.h"
#include "views/motion/opacity_tween.h"
#include "views/widgets/button_ext.h"

namespace {

// The JSON payload of a request, plain or the first part of a multipart body.
engine::Json payload_of(const engine::HttpRequest& request) {
  std::string body = request.body;
  // In a multipart body the first blank line ends the first part's headers, and adding 4 skips its
  // "\r\n\r\n". The payload is then cut at the next "\r\n", so the JSON has to stand on a single
  // line.
  if (body.starts_with("--boundary--")) {
    const std::size_t start = body.find("\r\n\r\n") + 4;
    body = body.substr(start, body.find("\r\n", start) - start);
  }
  return engine::Json::parse(body);
}

// The bytes of the file part `name` ("files[0]") of a multipart body.
std::string part_bytes(const std::string& body, const std::string& name) {
  const std::size_t header = body.find("name=\"" + name + "\"");
  if (header == std::string::npos) return "<none>";
  const std::size_t start = body.find("\r\n\r\n", header) + 4;
  // Cut at the next boundary and not at the next line break, since JPEG bytes may contain "\r\n"
  // themselves.
  return body.substr(start, body.find("\r\n--boundary--", start) - start);
}

// Fixture that runs the whole app context in a temporary folder with a fake HTTP client. A test
// calls add() once to build the form, type() to open and fill it, and send() to press the button;
// the request then waits in http_ until the test completes it with a chosen response. Frames pass
// only through step().
class FeedbackTest : public ::testing::Test {
 protected:
  struct ClearTranslations {
    // The translation server is shared by the whole process, so what an earlier test left there is
    // dropped before app_ is built.
    ClearTranslations() { engine::translation_server().clear(); }
  };

  TempDir folder_;  // made first, removed last
  ClearTranslations cleared_;
  engine::FakeHttpClient http_;
  // options() runs while the members are still being constructed and uses folder_ and http_, so
  // both must stay declared above app_.
  AppContext app_{options()};
  // Twice the width and height a report may carry, so that the scaling down shows.
  engine::Image picture_{3840, 2160, engine::Color{0.2f, 0.4f, 0.6f, 1.0f}};
  int captures_ = 0;
  Feedback* feedback_ = nullptr;

  AppOptions options() {
    AppOptions options{folder_.path()};
    options.http = &http_;
    options.stage = StageOptions{.assets_dir = assets_folder()};
    return options;
  }

  // Takes the app's real services and replaces the address, the version and the screen capture,
  // which keeps the results fixed. An empty address stands for a build that has no service.
  Feedback& add(const std::string& service_url = "http://service.test/") {
    step();  // the start-up saves: the profile file is on disk
    FeedbackServices services = feedback_services(test_context());
    services.service_url = service_url;
    services.version_text = "1.2.3";
    services.capture = [this] {
      // Counted so that a test can tell how often the form took a screenshot.
      ++captures_;
      return picture_;
    };
    // The overlays own the form; feedback_ stays valid while it remains there.
    feedback_ = app_.stage().overlays().add_child(
        std::make_unique<Feedback>(app_.stage(), std::move(services)));
    step();
    return *feedback_;
  }

  void type(const std::string& text) {
    // display() takes a screenshot too, so each call to type() raises captures_ by one.
    feedback_->display();
    feedback_->parts().text_edit->insert_text(text);
  }
  const engine::HttpRequest& send() {
    feedback_->parts().send->pressed.emit();
    // back() needs at least one request, so this helper is only for cases in which the form really
    // sends.
    return http_.requests().back();
  }
  void step(int frames = 1) {
    for (int k = 0; k < frames; ++k) app_.scene_tree().step(1.0 / 60);
  }
  std::string file(const std::string& relative) {
    // A missing file gives a marker text, so a comparison with it fails visibly instead of
    // matching an empty part.
    return engine::file_read_all(folder_ / relative).value_or("<missing>");
  }
};

TEST_F(FeedbackTest, SendIsDisabledWhileTheTextIsEmpty) {
  Feedback& feedback = add();
  EXPECT_TRUE(feedback.parts().send->is_disabled());
  type("a");
  EXPECT_FALSE(feedback.parts().send->is_disabled());
  feedback.parts().text_edit->grab_focus();
  // Deleting the only character must disable the button again, not just leave it as it was.
  feedback.parts().text_edit->gui_input(engine::KeyEvent{SDLK_BACKSPACE, true});
  EXPECT_EQ(feedback.parts().text_edit->get_text(), "");
  EXPECT_TRUE(feedback.parts().send->is_disabled());
  // The key is taken and its text comes as typed text, as the keyboard layout made it.
  feedback.parts().text_edit->gui_input(engine::KeyEvent{SDLK_h, true, false, KMOD_LSHIFT});
  EXPECT_EQ(feedback.parts().text_edit->get_text(), "");
  // Two of these characters take several bytes in UTF-8, so the text must come through whole and
  // not byte by byte.
  feedback.parts().text_edit->gui_input(engine::TextEvent{"Hé 猫"});
  EXPECT_EQ(feedback.parts().text_edit->get_text(), "Hé 猫");
  EXPECT_FALSE(feedback.parts().send->is_disabled());
}

TEST_F(FeedbackTest, NoBoxTickedSendsPlainJsonToTheFeedbackAddress) {
  add();
  type("The hat fell off");
  const engine::HttpRequest& request = send();
  EXPECT_EQ(request.url, "http://service.test/feedback");
  EXPECT_EQ(request.headers, (std::vector<std::string>{"X-Client-Version: Verlomi-1.2.3",
                                                       "Content-Type: application/json"}));
  const engine::Json payload = payload_of(request);
  EXPECT_EQ(payload["content"], "The hat fell off");
  // With nothing ticked the key is left out altogether; there is no empty list.
  EXPECT_FALSE(payload.contains("attachments"));
  // While it is on its way nothing can be changed.
  EXPECT_TRUE(feedback_->parts().send->is_disabled());
  EXPECT_FALSE(feedback_->parts().text_edit->editable);
  EXPECT_TRUE(feedback_->parts().screenshot_box->is_disabled());
  EXPECT_TRUE(feedback_->parts().save_files_box->is_disabled());
}

TEST_F(FeedbackTest, BothBoxesWithoutARunAttachTheScreenshotAndTheProfile) {
  add();
  type("menu looks odd");
  feedback_->parts().screenshot_box->set_pressed(true);
  feedback_->parts().save_files_box->set_pressed(true);
  const engine::HttpRequest& request = send();
  // Ids count from 0 in the order of attaching, and each id matches the part named files[id].
  EXPECT_EQ(payload_of(request)["attachments"],
            engine::Json::parse(R"([{"id":0,"filename":"screenshot.jpg"},
                                    {"id":1,"filename":"profile.json"}])"));
  EXPECT_EQ(part_bytes(request.body, "files[1]"), file("profiles/0/profile.json"));
  // No run is loaded, so ticking the save files adds the profile alone.
  EXPECT_EQ(part_bytes(request.body, "files[2]"), "<none>");

  // The screenshot of 3840 by 2160 goes out as 1920 by 1080.
  const std::string jpeg = part_bytes(request.body, "files[0]");
  // The image loader reads from a path, so the bytes taken from the request go through a file
  // first.
  ASSERT_TRUE(engine::file_write_atomic(folder_ / "sent.jpg", jpeg));
  const std::optional<engine::Image> sent = engine::Image::load_file(folder_ / "sent.jpg");
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->width(), 1920);
  EXPECT_EQ(sent->height(), 1080);
}

TEST_F(FeedbackTest, SaveFilesDuringARunAttachTheProfileThenTheRunFile) {
  add();
  PlayerRun& run = app_.player_run();
  // The run is only marked as loaded and its file is written by hand, so the exact bytes expected
  // in the report are known.
  run.loaded = true;
  ASSERT_TRUE(engine::file_write_atomic(run.run_path, "{\"level\": 3}\n"));
  type("lost my coins");
  feedback_->parts().save_files_box->set_pressed(true);
  const engine::HttpRequest& request = send();
  // Without a screenshot the profile moves up to id 0 and the run file gets 1.
  EXPECT_EQ(payload_of(request)["attachments"],
            engine::Json::parse(R"([{"id":0,"filename":"profile.json"},
                                    {"id":1,"filename":"run.json"}])"));
  EXPECT_EQ(part_bytes(request.body, "files[1]"), "{\"level\": 3}\n");
  EXPECT_NE(request.body.find("name=\"files[1]\"; filename=\"run.json\"\r\n"
                              "Content-Type: application/octet-stream"),
            std::string::npos);
}

TEST_F(FeedbackTest, SuccessEmptiesAndClosesTheFormAndFailureKeepsItForAnotherTry) {
  add();
  type("first try");
  feedback_->parts().screenshot_box->set_pressed(true);

  // Two failures without any reply and two replies with a status. A redirect such as 302 counts as
  // not sent, just like a server error.
  const std::vector<engine::HttpResponse> failures = {
      engine::FakeHttpClient::failure(engine::HttpResult::TIMEOUT),
      engine::FakeHttpClient::failure(engine::HttpResult::CANNOT_CONNECT),
      engine::FakeHttpClient::answer(500), engine::FakeHttpClient::answer(302)};
  for (const engine::HttpResponse& failure : failures) {
    send();
    // The newest request is the one to answer: index 0 in the first round, 3 in the fourth.
    ASSERT_TRUE(http_.complete(http_.requests().size() - 1, failure));
    EXPECT_TRUE(feedback_->parts().feedback_popup->is_visible());
    EXPECT_FALSE(feedback_->success);
    EXPECT_EQ(feedback_->parts().title->get_text(), "[center]Not sent[/center]");
    // After a failure, confirming closes only the popup. The text and the tick survive and the
    // controls are unlocked, which is what lets the next round of this loop send again.
    feedback_->parts().popup_confirm_button->pressed.emit();
    EXPECT_FALSE(feedback_->parts().feedback_popup->is_visible());
    EXPECT_TRUE(feedback_->is_shown());
    EXPECT_EQ(feedback_->parts().text_edit->get_text(), "first try");
    EXPECT_TRUE(feedback_->parts().screenshot_box->is_pressed());
    EXPECT_FALSE(feedback_->parts().send->is_disabled());
    EXPECT_TRUE(feedback_->parts().text_edit->editable);
  }

  send();
  // 204 carries no body, so success is judged by the status alone.
  ASSERT_TRUE(http_.complete(http_.requests().size() - 1, engine::FakeHttpClient::answer(204)));
  EXPECT_TRUE(feedback_->success);
  EXPECT_EQ(feedback_->parts().title->get_text(), "[center]Thank you![/center]");
  // After a success the same confirmation closes the form, empties it and clears the success flag,
  // so a later report starts afresh.
  feedback_->popup_confirm();
  EXPECT_FALSE(feedback_->is_shown());
  EXPECT_TRUE(feedback_->parts().text_edit->get_text().empty());
  EXPECT_FALSE(feedback_->parts().screenshot_box->is_pressed());
  EXPECT_FALSE(feedback_->success);
  EXPECT_TRUE(feedback_->parts().send->is_disabled());  // nothing to send yet
}

TEST_F(FeedbackTest, WithoutAServiceAddressItFailsAtOnceAndSendsNothing) {
  add("");
  type("anyone there?");
  // Pressed directly instead of through send(), which would read the last request of an empty
  // list.
  feedback_->parts().send->pressed.emit();
  EXPECT_TRUE(http_.requests().empty());
  EXPECT_TRUE(feedback_->parts().feedback_popup->is_visible());
  // The expected text is looked up through the translation server, so the check does not depend on
  // the wording.
  EXPECT_EQ(
      feedback_->parts().body->get_text(),
      "[center]" + engine::translation_server().tr("FEEDBACK_SEND_FAILURE_DESC") + "[/center]");
}

TEST_F(FeedbackTest, F7OpensTheFormWithAScreenshotAndFadesItInAndAgainDoesNothing) {
  add();
  engine::Input& input = app_.stage().input();
  input.parse_input_event(engine::KeyEvent{engine::KEY_F7, true});
  step();
  EXPECT_TRUE(feedback_->is_shown());
  EXPECT_EQ(captures_, 1);
  // 60 frames of 1/60 s make one second, enough for the blur and the backdrop to reach their final
  // values.
  step(60);
  EXPECT_FLOAT_EQ(feedback_->parts().blur->get_material()->get_float("lod"), 3.0f);
  EXPECT_FLOAT_EQ(opacity_of(*feedback_->parts().backdrop), 0.8f);

  input.parse_input_event(engine::KeyEvent{engine::KEY_F7, true, true});
  step();
  // Still 1: F7 on an open form takes no new screenshot.
  EXPECT_EQ(captures_, 1);

  // Closed, the text and ticks wait for the next time.
  type("kept");
  feedback_->parts().save_files_box->set_pressed(true);
  feedback_->parts().close_button->pressed.emit();
  EXPECT_FALSE(feedback_->is_shown());
  input.parse_input_event(engine::KeyEvent{engine::KEY_F7, true, true});
  step();
  // One from the first F7, one from type() and one from the last F7.
  EXPECT_EQ(captures_, 3);  // type() opened it once more
  EXPECT_EQ(feedback_->parts().text_edit->get_text(), "kept");
  EXPECT_TRUE(feedback_->parts().save_files_box->is_pressed());
}

}  // namespace
