/*
 * Starts a program with chosen arguments, environment and input, and gathers both of its outputs
 * and its exit code through three pipes. DriveReplies builds on that runner and turns each output
 * line into a JSON reply, which Offers can then search for a control. The fixture gives each test
 * an empty scratch folder before it starts and removes it afterwards. Failed checks are recorded
 * with EXPECT, so the helpers still return a value to the calling test.
 */
#include "programs.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace larder::testing {

Result RunProgram(const std::vector<std::string>& args, const std::vector<std::string>& env, const std::string& input) {
  int in[2], out[2], err[2];
  EXPECT_EQ(pipe(in), 0);
  EXPECT_EQ(pipe(out), 0);
  EXPECT_EQ(pipe(err), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  // The child drops the test's ends of the pipes. Holding the write end of its own input, it would
  // never see that input end.
  for (int fd : {in[1], out[0], err[0]}) posix_spawn_file_actions_addclose(&actions, fd);
  std::vector<std::string> envStore;
  for (char** e = environ; *e; ++e) {
    const std::string kv = *e;
    const std::string key = kv.substr(0, kv.find('='));
    bool replaced = false;
    // "-DISPLAY" drops an inherited DISPLAY, and "LARDER_ASSETS=/x" drops the inherited value so
    // that the new one stands alone.
    for (const auto& x : env) replaced |= x.substr(0, x.find('=')) == key || x == "-" + key;
    if (!replaced) envStore.push_back(kv);
  }
  for (const auto& x : env) {
    if (x[0] != '-') envStore.push_back(x);
  }
  std::vector<char*> argv, envp;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // Taken only once `envStore` is complete, because a growing vector may move its strings.
  for (auto& e : envStore) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(in[0]);
  // While the test held a write end, reading would never reach the end of the output.
  close(out[1]);
  close(err[1]);
  Result r;
  if (rc != 0) return r;
  if (!input.empty()) EXPECT_EQ(write(in[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
  close(in[1]);
  // Both pipes are read as they fill: a program that writes much to one would otherwise block on it.
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* into[2] = {&r.out, &r.err};
  for (int open = 2; open > 0;) {
    if (poll(fds, 2, -1) < 0) break;
    for (int i = 0; i < 2; ++i) {
      // A hang-up is read too: the read returns 0, which closes that pipe. `poll` skips entries
      // with descriptor -1.
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buf[4096];
      const ssize_t n = read(fds[i].fd, buf, sizeof buf);
      if (n > 0) {
        into[i]->append(buf, static_cast<size_t>(n));
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A death by signal becomes 128 plus its number, so SIGKILL (9) gives 137. The code stays -1
  // only when the spawn failed.
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return r;
}

int Lines(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

std::vector<nlohmann::json> DriveReplies(const std::vector<std::string>& args, const std::string& script,
                                         const std::vector<std::string>& env) {
  const Result r = RunProgram(args, env, script);
  EXPECT_EQ(r.code, 0) << r.err;
  std::vector<nlohmann::json> replies;
  std::istringstream lines(r.out);
  for (std::string line; std::getline(lines, line);) {
    replies.push_back(nlohmann::json::parse(line));
    EXPECT_TRUE(replies.back()["ok"].get<bool>()) << line;
  }
  return replies;
}

bool Offers(const nlohmann::json& state, const std::string& control) {
  const auto& controls = state["controls"];
  return std::any_of(controls.begin(), controls.end(), [&](const auto& c) { return c["name"] == control; });
}

void ProcessTest::SetUp() {
  // Process id and test name keep tests running side by side apart.
  dir = (std::filesystem::temp_directory_path() / ("larder-process-" + std::to_string(getpid()) + "-" +
                                                   ::testing::UnitTest::GetInstance()->current_test_info()->name()))
            .string();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
}

void ProcessTest::TearDown() { std::filesystem::remove_all(dir); }

}  // namespace larder::testing
