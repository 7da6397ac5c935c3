// PeerServer: a real HTTP server on 127.0.0.1 for the peers tests.
//
// It listens on a free loopback port, records every request it receives, and answers each
// path as the test planned: a status and a body, or no answer at all (to provoke a client's
// time-out). A held request waits at most a few seconds, and the destructor releases it and
// stops the server, so no test can leave the server running.
#pragma once

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace peers {

struct ReceivedRequest {
  std::string method;
  std::string path;
  httplib::Headers headers;
  std::string body;

  std::string header(const std::string& name) const {
    auto found = headers.find(name);
    return found == headers.end() ? std::string() : found->second;
  }
  bool has_header(const std::string& name) const { return headers.count(name) > 0; }
};

struct PlannedAnswer {
  int status = 200;
  std::string body;
  bool hold = false;  // answer nothing until the server stops
};

class PeerServer {
 public:
  PeerServer() {
    server_.set_keep_alive_timeout(1);
    server_.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
      answer(request, response);
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    // The socket is listening from here on; early connections wait in its backlog.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() only acts on a running server: wait (briefly) until the loop has started.
    for (int i = 0; i < 5000 && port_ > 0 && !server_.is_running(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~PeerServer() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    released_.notify_all();
    server_.stop();
    thread_.join();
  }
  PeerServer(const PeerServer&) = delete;
  PeerServer& operator=(const PeerServer&) = delete;

  bool listening() const { return port_ > 0; }
  std::string base_url() const { return "http://127.0.0.1:" + std::to_string(port_); }

  void plan(const std::string& path, PlannedAnswer answer) {
    std::lock_guard<std::mutex> lock(mutex_);
    plans_[path] = std::move(answer);
  }
  std::vector<ReceivedRequest> received() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
  }

 private:
  void answer(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock<std::mutex> lock(mutex_);
    received_.push_back({request.method, request.path, request.headers, request.body});
    PlannedAnswer planned;
    if (auto found = plans_.find(request.path); found != plans_.end()) planned = found->second;
    if (planned.hold) {
      released_.wait_for(lock, std::chrono::seconds(5), [this] { return stopping_; });
      response.status = 503;
      return;
    }
    response.status = planned.status;
    response.set_content(planned.body, "text/plain");
  }

  httplib::Server server_;
  int port_ = -1;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool stopping_ = false;
  std::map<std::string, PlannedAnswer> plans_;
  std::vector<ReceivedRequest> received_;
};

// A loopback port that nothing listens on: bound to find a free one, then closed again.
inline int closed_loopback_port() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t length = sizeof(address);
  int port = -1;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  ::close(fd);
  return port;
}

}  // namespace peers
