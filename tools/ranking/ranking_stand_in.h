// A small in-memory stand-in for the ranking service, for tests and for trying the leaderboards on one machine.
// It listens on 127.0.0.1 only, refuses a request whose signature does not match its body, answers the
// service's actions in the service's own encoding and keeps each player's best score per leaderboard. It is a
// test peer, not a product: nothing is saved, nothing is authenticated beyond the signature.
#pragma once

#include <memory>
#include <string>

namespace larder::ranking {

class RankingStandIn {
 public:
  RankingStandIn();
  ~RankingStandIn();
  RankingStandIn(const RankingStandIn&) = delete;
  RankingStandIn& operator=(const RankingStandIn&) = delete;

  // Binds to 127.0.0.1:port (0 picks a free one); false when that fails. Returns the bound port through `bound`.
  bool Bind(int port, int& bound);
  // Serves until Stop, on the calling thread.
  void Serve();
  void Stop();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace larder::ranking
