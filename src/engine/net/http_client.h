// Non-blocking HTTP POST for the game's web calls. Transfers run on libcurl's multi interface, which the client
// drives once a frame as a frame system of its World; no frame ever waits on the network. An answer is handed
// to its callback on a later frame than the one that made the request, never inside the call that made it.
// One client per World, made on first use by Of(); destroying the World drops every transfer uncalled.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ref.h"
#include "engine/world.h"

namespace engine {

struct HttpRequest {
  std::string url;
  std::string body;
  // Sent in this order. Without a Content-Type of its own the request carries none (libcurl would otherwise
  // announce a form), and it never asks for "100-continue".
  std::vector<std::pair<std::string, std::string>> headers;
  // For the whole transfer: connecting, sending and receiving.
  int timeoutMs = 8000;
  // A longer answer is cut off and reported as a failed transfer, so a peer cannot fill the memory.
  size_t maxResponseBytes = 4u << 20;
};

enum class HttpOutcome {
  Answered,          // an HTTP status arrived, whatever it is
  ConnectionFailed,  // no usable answer: refused, unreachable, bad certificate, cut off, too long
  TimedOut,          // the whole-transfer time ran out
};

struct HttpResponse {
  HttpOutcome outcome = HttpOutcome::ConnectionFailed;
  long status = 0;  // when answered
  std::string body;
  // The transport's own words on a failure; empty for an answer.
  std::string error;
  bool Answered() const { return outcome == HttpOutcome::Answered; }
};

class HttpClient final : public FrameSystem {
 public:
  using Done = std::function<void(HttpResponse& response)>;

  explicit HttpClient(World& world);
  ~HttpClient() override;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  static HttpClient& Of(World& world);

  // Starts a POST and returns its id. Only http and https addresses are fetched, with the peer's certificate and
  // host name checked; redirects are not followed and the answer is handed over as it arrived (no decoding of a
  // content encoding). A request that cannot start is reported as a failure on a later frame too.
  uint64_t Post(HttpRequest request, Done done);
  // The same, but the answer is dropped uncalled when `owner` has been destroyed by the time it arrives.
  uint64_t Post(HttpRequest request, const Object& owner, Done done);
  // Stops a transfer; its callback is never called.
  void Cancel(uint64_t id);
  size_t InFlight() const;
  // Waits up to `ms` for the running transfers to move (it returns at once without any): for a driver that steps
  // frames faster than real time, so that a peer on this machine still answers within a few frames.
  void WaitForNetwork(int ms);

  // Hands over the answers collected on earlier frames, then moves the transfers on without waiting.
  void Update(World& world) override;

 private:
  struct Transfer;
  uint64_t Start(HttpRequest request, std::shared_ptr<LifeToken> owner, Done done);
  void Finish(std::unique_ptr<Transfer> transfer);
  void Collect();

  World& world_;
  void* multi_ = nullptr;
  uint64_t nextId_ = 1;
  std::vector<std::unique_ptr<Transfer>> running_;
  std::vector<std::unique_ptr<Transfer>> finished_;
};

}  // namespace engine
