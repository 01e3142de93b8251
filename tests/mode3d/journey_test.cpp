// The mode through the real drive, as a script plays it: a round won by collecting every target and one lost by
// filling the row, by real taps on a heap settled under physics.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

extern char** environ;

namespace {

// Runs the drive on a script and answers its replies, one a line.
std::vector<nlohmann::json> RunDrive(const std::vector<std::string>& args, int& code) {
  int out[2];
  EXPECT_EQ(pipe(out), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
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
  std::vector<nlohmann::json> replies;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) replies.push_back(nlohmann::json::parse(line, nullptr, false));
  return replies;
}

bool Shows(const nlohmann::json& state, const std::string& text) {
  for (const auto& t : state["texts"]) {
    if (t == text) return true;
  }
  return false;
}

TEST(Mode3DJourney, WinsOneRoundAndLosesTheNext) {
  const auto dir = std::filesystem::temp_directory_path() / ("larder-mode3d-journey-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  int code = -1;
  const auto replies = RunDrive({LARDER_BUILD_DIR "/larder-drive", "--data-dir", dir.string(), "--scene", "Mode3D",
                                 "--seed", "7", LARDER_SOURCE_DIR "/tests/mode3d/journey.txt"},
                                code);
  std::filesystem::remove_all(dir);
  ASSERT_EQ(code, 0) << (replies.empty() ? "no reply" : replies.back().dump());
  std::vector<nlohmann::json> states;
  for (const auto& r : replies) {
    ASSERT_TRUE(r.is_object() && r.value("ok", false)) << r.dump();
    if (r.contains("scene")) states.push_back(r);
  }
  ASSERT_EQ(states.size(), 4u);
  // The settled heap lists its objects by their ids, each where a press reaches it.
  int apples = 0;
  for (const auto& c : states[0]["controls"]) apples += c["name"] == "apple" ? 1 : 0;
  EXPECT_GE(apples, 3);
  EXPECT_TRUE(Shows(states[1], "Well done!"));
  EXPECT_FALSE(Shows(states[2], "Well done!")) << "the retry opened a fresh round";
  EXPECT_TRUE(Shows(states[3], "The row is full"));
  for (const auto& s : states) EXPECT_TRUE(s["errors"].empty()) << s["errors"].dump();
}

}  // namespace
