// The feedback report on the wire: the payload, the header lines and the multipart body,
// byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/json.h"
#include "screens/feedback/feedback_report.h"

namespace {

// Compares the request made by feedback_request with the exact bytes expected, without sending
// anything. The caller's headers, such as the one here, come first and the content type is added
// after them. The boolean argument chooses between a plain JSON body and a multipart one, in which
// the JSON payload is the first part and the files follow in list order.
const std::vector<std::string> kHeaders = {"X-Client-Version: Verlomi-1.2.3"};

TEST(FeedbackReport, NothingAttachedIsPlainJsonWithoutAttachments) {
  const engine::HttpRequest request =
      feedback_request("http://service.test/feedback", kHeaders, "Cats \"rule\"\n", false, {});
  EXPECT_EQ(request.url, "http://service.test/feedback");
  EXPECT_EQ(request.headers, (std::vector<std::string>{"X-Client-Version: Verlomi-1.2.3",
                                                       "Content-Type: application/json"}));
  // In the raw string \" and \n are two characters each, which is how JSON has to carry the quotes
  // and the line break of the message.
  EXPECT_EQ(request.body, R"({"content":"Cats \"rule\"\n","allowed_mentions":{"parse":[]}})");
}

TEST(FeedbackReport, MultipartBodyHoldsThePayloadAndEachFileInOrder) {
  // The explicit length 5 keeps the zero byte and what follows it; built from the literal alone,
  // the string would end after two bytes. It shows that file content is treated as binary.
  const std::vector<FeedbackAttachment> files = {
      {"screenshot.jpg", "image/jpg", std::string("\xff\xd8\0\r\n", 5)},
      {"profile.json", "application/octet-stream", "{\"p\": 1}\n"},
  };
  const engine::HttpRequest request =
      feedback_request("http://service.test/feedback", kHeaders, "hi", true, files);
  EXPECT_EQ(request.headers.back(), "Content-Type: multipart/form-data; boundary=boundary--");
  // The boundary itself ends in two dashes, so a delimiter line reads "--boundary--" and the
  // closing one, with two more, "--boundary----". A part's headers end with an empty line, and the
  // CRLF after its content belongs to the next delimiter. The id in the payload matches the index
  // in files[n].
  const std::string expected = std::string(
                                   "--boundary--\r\n"
                                   "Content-Disposition: form-data; name=\"payload_json\"\r\n"
                                   "Content-Type: application/json\r\n"
                                   "\r\n"
                                   R"({"content":"hi","allowed_mentions":{"parse":[]},)"
                                   R"("attachments":[{"id":0,"filename":"screenshot.jpg"},)"
                                   R"({"id":1,"filename":"profile.json"}]})"
                                   "\r\n"
                                   "--boundary--\r\n"
                                   "Content-Disposition: form-data; name=\"files[0]\"; "
                                   "filename=\"screenshot.jpg\"\r\n"
                                   "Content-Type: image/jpg\r\n"
                                   "\r\n") +
                               std::string("\xff\xd8\0\r\n", 5) +
                               "\r\n"
                               "--boundary--\r\n"
                               "Content-Disposition: form-data; name=\"files[1]\"; "
                               "filename=\"profile.json\"\r\n"
                               "Content-Type: application/octet-stream\r\n"
                               "\r\n"
                               "{\"p\": 1}\n\r\n"
                               "--boundary----\r\n";
  EXPECT_EQ(request.body, expected);
}

TEST(FeedbackReport, TickedBoxWithNothingToAttachIsStillMultipart) {
  // The flag alone decides the format, not the number of files. With an empty list the payload
  // also drops its "attachments" member, and the closing delimiter follows the only part.
  const engine::HttpRequest request = feedback_request("u", kHeaders, "hi", true, {});
  EXPECT_EQ(request.body,
            "--boundary--\r\n"
            "Content-Disposition: form-data; name=\"payload_json\"\r\n"
            "Content-Type: application/json\r\n"
            "\r\n"
            R"({"content":"hi","allowed_mentions":{"parse":[]}})"
            "\r\n"
            "--boundary----\r\n");
}

}  // namespace
