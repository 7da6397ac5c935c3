/*
 * Builds the JSON payload and wraps it into a POST request. feedback_request takes the payload
 * from feedback_payload, then sends it alone as JSON or as the first part of a multipart body,
 * followed by one part per attachment. The numbering ties the two together: an attachment's index
 * is its id in the payload and the n in its part's name files[n].
 */
#include "screens/feedback/feedback_report.h"

#include <utility>

#include "engine/io/json.h"

namespace {

constexpr const char* kLineEnd = "\r\n";

// Indent -1 gives one line without spacing. The replace handler swaps invalid UTF-8 for U+FFFD
// where the default would throw, so odd bytes in the text cannot stop a report.
std::string compact(const engine::Json& json) {
  return json.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

void line_add(std::string& body, const std::string& line) {
  body += line;
  body += kLineEnd;
}

}  // namespace

engine::Json feedback_payload(const std::string& content,
                              const std::vector<FeedbackAttachment>& attachments) {
  engine::Json payload = {
      {"content", content},
      {"allowed_mentions", {{"parse", engine::Json::array()}}},
  };
  if (attachments.empty()) return payload;
  engine::Json list = engine::Json::array();
  for (std::size_t id = 0; id < attachments.size(); ++id) {
    list.push_back({{"id", id}, {"filename", attachments[id].filename}});
  }
  payload["attachments"] = std::move(list);
  return payload;
}

engine::HttpRequest feedback_request(const std::string& url, std::vector<std::string> headers,
                                     const std::string& content, bool multipart,
                                     const std::vector<FeedbackAttachment>& attachments) {
  const std::string payload = compact(feedback_payload(content, attachments));
  if (!multipart) {
    headers.emplace_back("Content-Type: application/json");
    return {url, std::move(headers), payload};
  }
  headers.push_back(std::string("Content-Type: multipart/form-data; boundary=") +
                    kFeedbackBoundary);
  // A part begins with two dashes and the boundary; the last line adds two more dashes to end the
  // form.
  const std::string delimiter = std::string("--") + kFeedbackBoundary;
  std::string body;
  line_add(body, delimiter);
  line_add(body, "Content-Disposition: form-data; name=\"payload_json\"");
  line_add(body, "Content-Type: application/json");
  line_add(body, "");
  line_add(body, payload);
  for (std::size_t n = 0; n < attachments.size(); ++n) {
    const FeedbackAttachment& file = attachments[n];
    line_add(body, delimiter);
    line_add(body, "Content-Disposition: form-data; name=\"files[" + std::to_string(n) +
                       "]\"; filename=\"" + file.filename + "\"");
    line_add(body, "Content-Type: " + file.content_type);
    line_add(body, "");
    line_add(body, file.bytes);
  }
  line_add(body, delimiter + "--");
  return {url, std::move(headers), std::move(body)};
}
