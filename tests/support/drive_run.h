// Runs build/larder-drive as its own process on a script and answers its replies, one parsed JSON a line (a line
// that is not JSON parses as discarded). Journeys use it to play the game as a script would.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace larder::testing {

inline std::vector<nlohmann::json> RunDrive(const std::vector<std::string>& args, int& code) {
  std::vector<nlohmann::json> replies;
  code = -1;
  int out[2];
  if (pipe(out) != 0) return replies;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string text;
  char buf[4096];
  ssize_t n;
  while ((n = read(out[0], buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  if (rc == 0) waitpid(pid, &status, 0);
  code = rc == 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) replies.push_back(nlohmann::json::parse(line, nullptr, false));
  return replies;
}

// Whether a `state` reply lists `text` among the visible strings.
inline bool Shows(const nlohmann::json& state, const std::string& text) {
  if (!state.contains("texts")) return false;
  for (const auto& t : state["texts"]) {
    if (t == text) return true;
  }
  return false;
}

}  // namespace larder::testing
