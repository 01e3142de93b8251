// Network peers for tests, all on 127.0.0.1 inside the test process: an HTTP server on its own thread that keeps
// every request exactly as it arrived (headers and raw body, nothing decoded) and answers as the test says per
// path, with canned answers among them the hostile ones; a port that accepts connections and never answers; and a
// port that refuses them.
#pragma once

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace larder::testing {

class LoopbackServer {
 public:
  struct Seen {
    std::string path;
    httplib::Headers headers;
    std::string body;
  };
  using Reply = std::function<void(const httplib::Request& req, httplib::Response& res)>;

  LoopbackServer() {
    server_.set_pre_routing_handler([](const httplib::Request& req, httplib::Response&) {
      // The body is kept as sent: without this the library would try to gunzip a gzip-marked body.
      auto& headers = const_cast<httplib::Request&>(req).headers;
      if (auto it = headers.find("Content-Encoding"); it != headers.end()) {
        const std::string value = it->second;
        headers.erase(it);
        headers.emplace("X-Test-Content-Encoding", value);
      }
      return httplib::Server::HandlerResponse::Unhandled;
    });
    server_.Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
      Reply reply;
      {
        const std::lock_guard lock(mutex_);
        httplib::Headers headers = req.headers;
        if (auto it = headers.find("X-Test-Content-Encoding"); it != headers.end()) {
          const std::string value = it->second;
          headers.erase(it);
          headers.emplace("content-encoding", value);
        }
        seen_.push_back({req.path, std::move(headers), req.body});
        if (auto it = replies_.find(req.path); it != replies_.end()) reply = it->second;
      }
      if (reply) {
        reply(req, res);
      } else {
        res.status = 200;
      }
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    // The socket listens from bind on, so requests made before the thread runs wait in its backlog.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop before the loop runs would be missed and the join would wait for ever: let it start first.
    for (int i = 0; i < 2000 && port_ > 0 && !server_.is_running(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  ~LoopbackServer() {
    server_.stop();
    thread_.join();
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int Port() const { return port_; }
  std::string Url(const std::string& path = "") const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/" + path;
  }
  // `path` as the server sees it, with its leading "/".
  void On(const std::string& path, Reply reply) {
    const std::lock_guard lock(mutex_);
    replies_[path] = std::move(reply);
  }
  std::vector<Seen> Requests() {
    const std::lock_guard lock(mutex_);
    return seen_;
  }

  // Canned answers.
  static Reply Status(int status, const std::string& body = "") {
    return [status, body](const httplib::Request&, httplib::Response& res) {
      res.status = status;
      if (!body.empty()) res.set_content(body, "application/octet-stream");
    };
  }
  static Reply Delayed(int ms, const Reply& then) {
    return [ms, then](const httplib::Request& req, httplib::Response& res) {
      std::this_thread::sleep_for(std::chrono::milliseconds(ms));
      then(req, res);
    };
  }
  // 200 with `record` written `times` times over and scrambled with `key` (byte i XOR key byte i mod its length,
  // as the ranking service does): a list of a great many tiny entries that stays well under any answer cap.
  static Reply Repeated(const std::string& record, size_t times, const std::string& key) {
    std::string body;
    body.reserve(record.size() * times);
    for (size_t i = 0; i < times; ++i) body += record;
    for (size_t i = 0; !key.empty() && i < body.size(); ++i) body[i] = static_cast<char>(body[i] ^ key[i % key.size()]);
    return Status(200, body);
  }
  // 200 with a body that never ends, until the client goes away.
  static Reply Endless() {
    return [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("application/octet-stream", [](size_t, httplib::DataSink& sink) {
        static const std::string chunk(size_t{64} * 1024, 'x');
        return sink.write(chunk.data(), chunk.size());
      });
    };
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::vector<Seen> seen_;
  std::map<std::string, Reply> replies_;
};

// A bound socket: listening (connections complete in the backlog and are never answered) or closed again at
// once, leaving a port that refuses.
class LoopbackPort {
 public:
  static LoopbackPort Silent() { return LoopbackPort(true); }
  static int Refusing() {
    const LoopbackPort p(false);
    return p.port_;
  }
  ~LoopbackPort() {
    if (fd_ >= 0) ::close(fd_);
  }
  LoopbackPort(LoopbackPort&& other) noexcept : fd_(other.fd_), port_(other.port_) { other.fd_ = -1; }
  LoopbackPort(const LoopbackPort&) = delete;
  LoopbackPort& operator=(const LoopbackPort&) = delete;
  int Port() const { return port_; }
  std::string Url(const std::string& path = "") const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/" + path;
  }

 private:
  explicit LoopbackPort(bool listen) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    // A port that cannot be had stays 0, which no test connects to by chance.
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), len) == 0 &&
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) == 0) {
      port_ = ntohs(addr.sin_port);
    }
    if (listen) {
      ::listen(fd_, 8);
    } else {
      ::close(fd_);
      fd_ = -1;
    }
  }
  int fd_ = -1;
  int port_ = 0;
};

}  // namespace larder::testing
