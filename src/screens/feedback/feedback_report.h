// The feedback report as the makers' service takes it: a JSON payload with the player's text
// and the list of attached files, sent as plain JSON when nothing is to be attached, else as
// a multipart form of the payload and the files.
#pragma once

#include <string>
#include <vector>

#include "engine/io/json_fwd.h"
#include "engine/net/http_client.h"

struct FeedbackAttachment {
  std::string filename;      // "screenshot.jpg", "profile.json" or "run.json"
  std::string content_type;  // "image/jpg" or "application/octet-stream"
  std::string bytes;         // the file's raw bytes
};

inline constexpr const char* kFeedbackBoundary = "boundary--";

// {"content": ..., "allowed_mentions": {"parse": []}, "attachments": [{"id", "filename"}]},
// the attachments only when there are any.
engine::Json feedback_payload(const std::string& content,
                              const std::vector<FeedbackAttachment>& attachments);

// The whole POST. `multipart`: a box was ticked, even when no file could be attached.
engine::HttpRequest feedback_request(const std::string& url, std::vector<std::string> headers,
                                     const std::string& content, bool multipart,
                                     const std::vector<FeedbackAttachment>& attachments);
