// larder-ranking --port N: the in-memory stand-in for the ranking service on 127.0.0.1:N (0 picks a free port).
// It prints one line with the bound port, serves until interrupted, and forgets everything when it stops.
#include <csignal>
#include <cstdio>
#include <thread>

#include <CLI/CLI.hpp>

#include "ranking_stand_in.h"

int main(int argc, char** argv) {
  CLI::App cli("The ranking service stand-in for tests: in memory, on 127.0.0.1 only", "larder-ranking");
  int port = -1;
  cli.add_option("--port", port, "The port to listen on; 0 picks a free one")->required()->check(CLI::Range(0, 65535));
  CLI11_PARSE(cli, argc, argv);

  // Stopping is asked for from the main thread once a signal has arrived, never from a signal handler.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  larder::ranking::RankingStandIn standIn;
  int bound = 0;
  if (!standIn.Bind(port, bound)) {
    std::fprintf(stderr, "larder-ranking: cannot listen on 127.0.0.1:%d\n", port);
    return 1;
  }
  std::printf("larder-ranking listening on 127.0.0.1:%d\n", bound);
  std::fflush(stdout);

  std::thread server([&] { standIn.Serve(); });
  int received = 0;
  sigwait(&signals, &received);
  standIn.Stop();
  server.join();
  return 0;
}
