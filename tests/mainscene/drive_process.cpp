/*
 * Starts larder-drive as a child process with a pipe on its standard input and another on its
 * standard output, then drives it with one command line and one JSON reply line at a time. Send
 * carries this exchange, and the play helpers are fixed or state-driven sequences of such calls.
 * The static helpers only read a state reply that was already fetched. The rest prepares the saves
 * in a test's data folder, which has to happen before a drive starts on it.
 */
#include "drive_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace larder::testing {

DriveProcess::DriveProcess(const std::string& dataDir, std::vector<std::string> options) {
  std::vector<std::string> args{LARDER_BUILD_DIR "/larder-drive", "--data-dir", dataDir};
  args.insert(args.end(), options.begin(), options.end());
  int in[2], out[2];
  EXPECT_EQ(pipe(in), 0);
  EXPECT_EQ(pipe(out), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child reads commands from in[0] and writes replies to out[1]; its error output is dropped.
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  // If the child kept a write end of its own input pipe, it would never see end of input after
  // Close, and waitpid would hang.
  posix_spawn_file_actions_addclose(&actions, in[1]);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<std::string> envStore{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "LANG=C"};
  for (char** e = environ; *e; ++e) {
    const std::string kv = *e;
    // Inherited values are dropped so that the three fixed ones above have no rivals; the LANG
    // prefix also covers LANGUAGE.
    if (kv.starts_with("SDL_") || kv.starts_with("LANG") || kv.starts_with("LC_")) continue;
    envStore.push_back(kv);
  }
  // These pointers reach into args and envStore, so neither vector may change before posix_spawn
  // returns.
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : envStore) envp.push_back(e.data());
  envp.push_back(nullptr);
  const int rc = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // The parent gives up the child's ends. With out[1] still open here, a read in Send would block
  // after the child's death instead of reporting end of file.
  close(in[0]);
  close(out[1]);
  in_ = in[1];
  out_ = out[0];
  if (rc != 0) {
    ADD_FAILURE() << "cannot start the drive";
    pid_ = -1;
  }
}

DriveProcess::~DriveProcess() { Close(); }

void DriveProcess::Shot(const std::string& name) {
  const char* shots = std::getenv("LARDER_SHOT_DIR");
  if (shots && *shots) Send("shot " + std::string(shots) + "/" + name + ".png");
}

// Ends with dialog 0030 still open, unlike WinNextLevel, which goes on to press its ok.
void DriveProcess::PlayAndWin() {
  Send("tap play");
  Send("until dialog 0008");
  Send("wait 1");
  Send("tap ok");
  Send("until scene GameScene");
  Send("wait 3");
  Send("solve");
  Send("until dialog 0030");
}

void DriveProcess::Close() {
  if (pid_ <= 0) return;
  // The pipes close before the wait because waitpid has no time limit and the child needs its end
  // of input first.
  close(in_);
  close(out_);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
}

void DriveProcess::Kill() {
  // The check matters: kill with pid -1 would signal every process the user may signal.
  if (pid_ > 0) kill(pid_, SIGKILL);
  Close();
}

nlohmann::json DriveProcess::Send(const std::string& command, bool mayFail) {
  if (pid_ <= 0) return {{"ok", false}, {"error", "not running"}};
  const std::string line = command + "\n";
  if (write(in_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
    ADD_FAILURE() << "the drive went away at: " << command;
    return {{"ok", false}};
  }
  size_t end;
  // A read may return part of a line or more than one. With {"ok":true}, a newline and {"o in the
  // buffer, end is 11, 12 characters are erased, and {"o waits for the next call.
  while ((end = buffer_.find('\n')) == std::string::npos) {
    char chunk[65536];
    const ssize_t n = read(out_, chunk, sizeof chunk);
    if (n <= 0) {
      ADD_FAILURE() << "no reply to: " << command;
      return {{"ok", false}};
    }
    buffer_.append(chunk, static_cast<size_t>(n));
  }
  const std::string reply = buffer_.substr(0, end);
  buffer_.erase(0, end + 1);
  nlohmann::json json = nlohmann::json::parse(reply, nullptr, false);
  // Only this check is lifted by mayFail; a failed write or a missing reply fails the test either
  // way.
  if (!mayFail) EXPECT_TRUE(json.value("ok", false)) << command << " -> " << reply.substr(0, 400);
  return json;
}

bool DriveProcess::Offers(const nlohmann::json& state, const std::string& control) {
  const auto& controls = state["controls"];
  return std::any_of(controls.begin(), controls.end(), [&](const auto& c) { return c["name"] == control; });
}

bool DriveProcess::Shows(const nlohmann::json& state, const std::string& text) {
  const auto& texts = state["texts"];
  // Matches a whole text, not a part of one.
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::vector<std::string> DriveProcess::Controls(const nlohmann::json& state, const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& c : state["controls"]) {
    const std::string name = c["name"];
    if (name.starts_with(prefix)) out.push_back(name);
  }
  return out;
}

void DriveProcess::WinNextLevel() {
  for (const char* command : {"tap play", "until dialog 0008", "wait 1", "tap ok", "until scene GameScene", "wait 3",
                              "solve", "until dialog 0030", "wait 3", "tap ok"})
    Send(command);
}

void DriveProcess::LoseByTime() {
  // This copy has to outlive from and to, which point into it.
  const nlohmann::json board = State()["board"];
  const nlohmann::json* from = nullptr;
  const nlohmann::json* to = nullptr;
  for (const auto& shelf : board["shelves"]) {
    if (shelf["locked"].get<bool>()) continue;
    for (const auto& slot : shelf["slots"]) {
      const bool full = !slot["goods"].empty() && !slot["goods"][0].is_null();
      // Leaving the shelf here means the target comes from a later one. With shelves [open, full,
      // open] and [full, open], the move goes from the first shelf's second slot to the second
      // shelf's second slot.
      if (full && !from) {
        from = &slot;
        break;
      }
      if (!full && from && !to) to = &slot;
    }
    if (from && to) break;
  }
  // A failed assertion returns from this method only; the calling test runs on.
  ASSERT_TRUE(from && to) << board.dump();
  auto at = [](const nlohmann::json& slot) {
    return std::to_string(static_cast<int>(slot["x"].get<double>())) + " " +
           std::to_string(static_cast<int>(slot["y"].get<double>()));
  };
  Send("drag " + at(*from) + " " + at(*to));
  // The fraction is cut before 5 is added, so 179.6 seconds left gives a wait of 184.
  Send("wait " + std::to_string(static_cast<int>(board["timeLeft"].get<double>()) + 5));
  Send("until dialog 0025");
}

std::vector<std::string> DriveProcess::SettleHome(const std::set<std::string>& stopAt) {
  std::vector<std::string> seen;
  // At most 20 rounds of 1.5 seconds; running out of rounds is not reported as a failure.
  for (int i = 0; i < 20; ++i) {
    Send("wait 1.5");
    const nlohmann::json state = State();
    if (HomeClear(state)) break;
    if (state["dialogs"].empty()) continue;
    const std::string top = state["dialogs"].back();
    // Recorded before the stop check, so a dialog from stopAt ends the list. One that stays open
    // over two rounds is listed twice.
    seen.push_back(top);
    if (stopAt.count(top)) break;
    if (Offers(state, "close")) {
      Send("tap close");
    } else if (Offers(state, "ok")) {
      Send("tap ok");
    } else {
      Send("close");
    }
  }
  return seen;
}

bool DriveProcess::HomeClear(const nlohmann::json& state) {
  // The home entry is checked for before it is read; flags missing from it count as false.
  if (!state["dialogs"].empty() || !state.contains("home")) return false;
  const nlohmann::json& home = state["home"];
  return !home.value("running", false) && !home.value("queueBlocks", false);
}

bool DriveProcess::HasDialog(const nlohmann::json& state, const std::string& nick) {
  const auto& dialogs = state["dialogs"];
  return std::find(dialogs.begin(), dialogs.end(), nick) != dialogs.end();
}

void DriveFolderTest::SetUp() {
  const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  // The process id keeps test processes running side by side apart, and the test name separates
  // tests within one.
  dir = (std::filesystem::temp_directory_path() / ("larder-" + std::to_string(getpid()) + "-" + test)).string();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
}

void DriveFolderTest::TearDown() {
  if (!HasFailure()) std::filesystem::remove_all(dir);
}

void DriveFolderTest::WriteFile(const std::string& name, const std::string& content) const {
  // The temporary stream closes at the end of the statement, so the file is complete on return.
  std::ofstream(dir + "/" + name, std::ios::binary) << content;
}

nlohmann::json DriveFolderTest::ReadSave(const std::string& name) const {
  std::ifstream file(dir + "/" + name, std::ios::binary);
  // A missing file reads as empty text, which parses to a discarded value instead of throwing.
  std::string text{std::istreambuf_iterator<char>(file), {}};
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  return nlohmann::json::parse(text, nullptr, false);
}

void WriteSave(const std::string& dataDir, const std::string& name, const std::string& json) {
  std::ofstream(dataDir + "/" + name, std::ios::binary) << "\xEF\xBB\xBF" << json;
}

void QuietActivities(const std::string& dataDir, const std::string& today, const std::set<std::string>& keep) {
  const std::set<std::string> known{"lightning", "speed",    "treasure", "star",    "island",
                                    "king",      "exchange", "daily",    "flowers", "lesson"};
  // A misspelled name would otherwise match nothing and its activity would be silenced unnoticed.
  for (const std::string& name : keep) {
    if (!known.count(name)) ADD_FAILURE() << "no activity named " << name << " to keep";
  }
  const nlohmann::json greeted = {{"todayTiming", today}, {"isAutoPop", true}, {"iconToday", today}};
  // The record name serves as both file name and $type. The JSON is taken by value, so greeted
  // stays unchanged between calls.
  auto quiet = [&](const std::string& activity, const std::string& record, nlohmann::json json) {
    if (keep.count(activity)) return;
    json["$type"] = record;
    WriteSave(dataDir, record, json.dump());
  };
  quiet("lightning", "LightningChallengeRecords", {{"todayTiming", today}, {"iconToday", today}});
  quiet("speed", "SpeedRacingRecord", greeted);
  quiet("treasure", "TreasureHunterRecord", greeted);
  quiet("star", "StarRichListRecord", greeted);
  quiet("island", "IslandActivityRecord", greeted);
  quiet("king", "KingTreasureRecords", {{"iconToday", today}});
  quiet("exchange", "StarExchangeRecords", {{"isEnd", true}, {"endDay", "2100-01-01 00:00:00"}, {"iconToday", today}});
  quiet("daily", "DailyTasksRecord", {{"_isFail", true}, {"_failTime", today}, {"isEnd", true}});
  quiet("flowers", "FlowerHouseRecord",
        {{"endDateTime", "2000-01-01 00:00:00"},
         {"isStart", true},
         {"isEnd", true},
         {"cdDateTime", "2100-01-01 00:00:00"}});
  // Yields passRecords as the array ["G1"] and replaces an existing file, so a test that writes
  // its own ThemeGuideRecords first has to keep "lesson".
  quiet("lesson", "ThemeGuideRecords", {{"passRecords", {"G1"}}});
}

}  // namespace larder::testing
