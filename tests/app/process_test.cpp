// The real programs, started as a player or a script would start them: what they refuse and how they say it.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "programs.h"

namespace {

using namespace larder::testing;

// The test builds broken data and asset folders in the scratch folder, then runs one table of bad
// starts against them. Each case must exit non-zero, print exactly one line on the error output,
// and have the phrase from `says` somewhere in that line.
TEST_F(ProcessTest, RefusalsAreOneClearLineAndNonZero) {
  // A plain file standing where the fourth case asks for its data folder, so no folder can be
  // opened or made at that path.
  std::ofstream(dir + "/not-a-folder") << "x";
  // Good tables but no fonts, or fonts that do not load (the tables are checked before anything opens).
  std::filesystem::create_directories(dir + "/fontless-assets");
  std::filesystem::create_directories(dir + "/broken-assets/fonts");
  for (const char* f : {"fredoka_semibold.ttf", "fredoka_bold.ttf", "wqy_microhei.ttc"}) {
    std::ofstream(dir + "/broken-assets/fonts/" + f) << "not a font";
  }
  // Both folders link to the good tables because the tables are checked first: without them the
  // refusal would be about a table and the "font" cases would never reach the fonts.
  for (const char* folder : {"/fontless-assets/tables", "/broken-assets/tables"}) {
    std::filesystem::create_directory_symlink(assets + "/tables", dir + folder);
  }
  // The shipped assets with one damaged table row: a price that is no number.
  std::filesystem::create_directories(dir + "/damaged-assets");
  // Everything but the tables is linked, which is cheap. The tables are copied instead, since the
  // edit below would otherwise write through the link into the built assets that the other tests
  // use.
  for (const auto& entry : std::filesystem::directory_iterator(assets)) {
    if (entry.path().filename() != "tables") {
      std::filesystem::create_symlink(entry.path(), dir + "/damaged-assets/" + entry.path().filename().string());
    }
  }
  std::filesystem::copy(assets + "/tables", dir + "/damaged-assets/tables");
  {
    const std::string tool = dir + "/damaged-assets/tables/tool.json";
    std::ifstream in(tool);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string row = R"("id": "tol_03", "na": "Hammer", "lv": "lv_5", "gold": 100)";
    // This stops the test when the shipped Hammer row no longer reads exactly like this. Going on
    // would hand `npos` to `replace`, which throws, or leave the table undamaged.
    ASSERT_NE(text.find(row), std::string::npos);
    text.replace(text.find(row), row.size(), R"("id": "tol_03", "na": "Hammer", "lv": "lv_5", "gold": "cheap")");
    std::ofstream(tool, std::ios::trunc) << text;
  }
  // `env` follows the rules of RunProgram: "NAME=value" sets a variable and "-NAME" takes it away.
  // `says` is only a part of the expected line, so the wording around it may change freely.
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> env;
    std::string says;
  };
  const std::string data = "--data-dir=" + dir + "/data";
  const Case cases[] = {
      {{game, "--bogus"}, {}, "bogus"},
      {{game, "--size", "12"}, {}, "--size"},
      {{game, "--ads", "sometimes"}, {}, "ads"},
      {{game, "--data-dir", dir + "/not-a-folder"}, {}, "data folder"},
      {{game, data}, {"LARDER_ASSETS=" + dir + "/fontless-assets"}, "font"},
      {{game, data}, {"LARDER_ASSETS=" + dir + "/broken-assets"}, "font"},
      {{game, data}, {"SDL_VIDEODRIVER=x11", "-DISPLAY", "-WAYLAND_DISPLAY"}, "display"},
      {{game, data}, {"LARDER_ASSETS=" + dir + "/damaged-assets"}, "table tool, row 2 (tol_03)"},
      {{drive, data}, {"LARDER_ASSETS=" + dir + "/damaged-assets"}, "table tool, row 2 (tol_03)"},
      {{game, data}, {"LARDER_ASSETS=" + dir + "/nonexistent"}, "no config.json in " + dir + "/nonexistent/tables"},
      // Refused before any window would open: without a display it still names the scene.
      {{game, data, "--scene", "NoSuch"},
       {"SDL_VIDEODRIVER=x11", "-DISPLAY", "-WAYLAND_DISPLAY"},
       "--scene: no scene named NoSuch; the scenes are MainLoadingScene"},
      {{drive, data, "--scene", "NoSuch"}, {}, "no scene named NoSuch"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.front() + ": " + c.says);
    const Result r = RunProgram(c.args, c.env);
    // A program that could not be started comes back as -1, which also counts as non-zero here;
    // the two checks below then fail on its empty error text.
    EXPECT_NE(r.code, 0) << c.args.back();
    // Lines counts newline characters, so the message has to end with one, and a second line of
    // any kind fails the case.
    EXPECT_EQ(Lines(r.err), 1) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
  const Result help = RunProgram({game, "--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("--data-dir"), std::string::npos);
}

// The first drive is spawned by hand because RunProgram closes the input and waits for the end,
// while this test needs a process that stays alive. As long as the write end of its input pipe is
// open here, the first drive keeps waiting and keeps the folder.
TEST_F(ProcessTest, SecondProcessOnTheSameFolderIsRefused) {
  // The first drive holds the folder while it waits for its input.
  int in[2];
  ASSERT_EQ(pipe(in), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  // The child must not inherit the write end of its own input. If it did, closing it in the test
  // would never give the child an end of input, and the final `waitpid` would hang.
  posix_spawn_file_actions_addclose(&actions, in[1]);
  // Nobody reads the first drive's replies, so they are thrown away.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  const std::string data = dir + "/data";
  std::vector<std::string> args{drive, "--data-dir", data};
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  // The pointers lead into the strings of `args`, which therefore has to stay unchanged until the
  // spawn is done.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t first = 0;
  ASSERT_EQ(posix_spawn(&first, argv[0], &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  close(in[0]);
  const std::string ready = "wait 0\n";
  ASSERT_EQ(write(in[1], ready.data(), ready.size()), static_cast<ssize_t>(ready.size()));
  // Looks for a sign of the first drive's start every 20 ms, at most 200 times, so for about 4
  // seconds. Running out of tries is no failure by itself; the checks on the second drive decide.
  for (int i = 0;
       i < 200 && !std::filesystem::exists(data + "/prefs.json") && !std::filesystem::exists(data + "/.lock"); ++i) {
    usleep(20000);
  }
  // A file in the folder shows only that start-up has begun, so a further 0.3 seconds is left for
  // the first drive to settle before the second one competes with it.
  usleep(300000);
  const Result second = RunProgram({drive, "--data-dir", data}, {}, "state\n");
  EXPECT_NE(second.code, 0);
  EXPECT_NE(second.err.find("already"), std::string::npos) << second.err;
  // Closing the last write end is the end of input for the first drive. It must then leave with 0,
  // which shows that the refused second process did not disturb it.
  close(in[1]);
  int status = 0;
  waitpid(first, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(ProcessTest, DriveAnswersEachCommandWithOneJsonLine) {
  const std::string script = dir + "/script.txt";
  std::ofstream(script) << "# a comment\nstate\nwait 0.5\ntap close\nclock 3600\nshot " << dir
                        << "/shot.png\nmeasure 0.5\n";
  const Result r = RunProgram({drive, "--data-dir", dir + "/data", "--scene", "EngineSample", "--seed", "7", script});
  ASSERT_EQ(r.code, 0) << r.err;
  std::istringstream lines(r.out);
  std::vector<nlohmann::json> replies;
  for (std::string line; std::getline(lines, line);) replies.push_back(nlohmann::json::parse(line));
  // The script has seven lines, but the comment line gets no reply. So 0 is `state`, 1 `wait`, 2
  // `tap`, 3 `clock`, 4 `shot` and 5 `measure`, and the indexes below rely on that order.
  ASSERT_EQ(replies.size(), 6u);
  for (const auto& reply : replies) EXPECT_TRUE(reply["ok"].get<bool>()) << reply.dump();
  EXPECT_EQ(replies[0]["scene"], "EngineSample");
  EXPECT_TRUE(replies[0]["errors"].empty());
  // `clock 3600` moves the time on by an hour, from 10:00:00 to 11:00:00. The half second waited
  // before it is too short to show in whole seconds.
  EXPECT_EQ(replies[3]["now"], "2026-01-05 11:00:00");
  EXPECT_TRUE(std::filesystem::file_size(dir + "/shot.png") > 1000);
  EXPECT_GE(replies[5]["draw_calls"].get<int>(), 1);

  // A failing command ends a script with exit 1; from standard input the drive carries on.
  std::ofstream(script) << "tap nothing-here\nstate\n";
  const Result failed = RunProgram({drive, "--data-dir", dir + "/data", "--scene", "EngineSample", script});
  EXPECT_EQ(failed.code, 1);
  // One line only: the failed tap is answered and the `state` after it is never run.
  EXPECT_EQ(Lines(failed.out), 1);
  const Result piped = RunProgram({drive, "--data-dir", dir + "/data"}, {}, "bogus\nstate\n");
  EXPECT_EQ(piped.code, 0);
  EXPECT_EQ(Lines(piped.out), 2);

  // A held drag keeps the finger down for a shot until its release; no other drag starts meanwhile.
  const Result held = RunProgram({drive, "--data-dir", dir + "/data", "--scene", "EngineSample"}, {},
                                 "release\ndrag 10 10 60 60 hold\ndrag 10 10 60 60\nrelease\nrelease\n");
  std::istringstream heldLines(held.out);
  std::vector<bool> ok;
  for (std::string line; std::getline(heldLines, line);) ok.push_back(nlohmann::json::parse(line)["ok"].get<bool>());
  // In order: a release with nothing held fails, the held drag starts, a second drag is refused,
  // the release ends the first, and another release again finds nothing to let go.
  EXPECT_EQ(ok, (std::vector<bool>{false, true, false, true, false}));
}

// A game scene asked for by name starts as a launch does, through the main loading scene and its managers: no
// raw text ids, no errors; a developer scene opens as it is.
TEST_F(ProcessTest, AGameSceneByNameStartsThroughTheLoadingScene) {
  for (const char* scene : {"MainScene", "GameScene", "MainLoadingScene"}) {
    SCOPED_TRACE(scene);
    // Each scene gets a data folder of its own, so each run is a newcomer's first launch and not a
    // continuation of the run before.
    const std::string data = dir + "/data-" + scene;
    const auto replies =
        DriveReplies({drive, "--data-dir", data, "--scene", scene}, "wait 0.1\nstate\nwait 6\nstate\n");
    // Replies 0 and 2 answer the waits. Reply 1 is the state early in loading, and reply 3 the
    // state six seconds later, when the game scene must have taken over.
    ASSERT_EQ(replies.size(), 4u);
    EXPECT_EQ(replies[1]["scene"], "MainLoadingScene") << "the start hook sends every launch through loading";
    const nlohmann::json& state = replies[3];
    EXPECT_EQ(state["scene"], "GameScene") << "a newcomer starts on the first level";
    EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
    for (const auto& text : state["texts"]) EXPECT_FALSE(text.get<std::string>().starts_with("tx")) << text;
  }
  const auto sample = DriveReplies({drive, "--data-dir", dir + "/sample", "--scene", "KitSample"}, "state\n");
  EXPECT_EQ(sample[0]["scene"], "KitSample");
}

TEST_F(ProcessTest, DriveRefusesCountsOutOfRangeAndEndsALongCommandOnSigterm) {
  const Result r = RunProgram({drive, "--data-dir", dir + "/data", "--scene", "EngineSample"}, {},
                              "monkey 1e12\nmonkey 2.5\nfixture stuck 3000000000\ncampaign 99999999999\nclock 1e30\n");
  std::istringstream lines(r.out);
  std::vector<std::string> errors;
  for (std::string line; std::getline(lines, line);) {
    const auto reply = nlohmann::json::parse(line);
    EXPECT_FALSE(reply["ok"].get<bool>()) << line;
    errors.push_back(reply.value("error", ""));
  }
  // Five bad commands give five errors, so the drive goes on after each. 1e12 is above the limit
  // of 10000000, 2.5 is no whole number, and 3000000000 would not even fit a signed 32-bit
  // integer.
  ASSERT_EQ(errors.size(), 5u) << r.out << r.err;
  EXPECT_EQ(errors[0], "monkey takes a count of actions from 0 to 10000000");
  EXPECT_EQ(errors[1], errors[0]);
  EXPECT_EQ(errors[2], "fixture takes NAME LEVEL, a level from 1 to 1000000");
  EXPECT_NE(errors[3].find("campaign takes a level number from 1 to 1000000"), std::string::npos) << errors[3];
  EXPECT_NE(errors[4].find("at most 100 years"), std::string::npos) << errors[4];

  // A wait of most of a day of game time runs for minutes; SIGTERM ends it at the next frame with an answer.
  int in[2], out[2];
  ASSERT_EQ(pipe(in), 0);
  ASSERT_EQ(pipe(out), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, in[1]);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<std::string> args{drive, "--data-dir", dir + "/data", "--scene", "EngineSample"};
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  close(in[0]);
  // With the test's own copy of the write end closed, the drive holds the only one. Once it has
  // ended, the `read` below returns what is in the pipe, or 0, instead of blocking.
  close(out[1]);
  const std::string command = "wait 80000\n";
  ASSERT_EQ(write(in[1], command.data(), command.size()), static_cast<ssize_t>(command.size()));
  // Leaves 1.5 seconds for the drive to start and get into its wait. A signal that came before the
  // drive was ready to handle it would kill the process outright, and WIFEXITED would be false.
  usleep(1500000);
  kill(pid, SIGTERM);
  int status = 0;
  bool ended = false;
  // Asks without blocking every 50 ms, up to 200 times, so a drive that ignores the signal costs
  // about 10 seconds and does not hang the test.
  for (int i = 0; i < 200 && !ended; ++i) {
    ended = waitpid(pid, &status, WNOHANG) == pid;
    if (!ended) usleep(50000);
  }
  // A drive still running is killed and reaped, so that no process outlives the test and the
  // `read` cannot wait for one. `ended` stays false and fails the assertion further down.
  if (!ended) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  std::string answer(4096, '\0');
  const ssize_t n = read(out[0], answer.data(), answer.size());
  answer.resize(n > 0 ? static_cast<size_t>(n) : 0);
  close(in[1]);
  close(out[0]);
  ASSERT_TRUE(ended && WIFEXITED(status)) << "the drive did not end on SIGTERM";
  // 143 is 128 + 15, the number of SIGTERM. It is a normal exit with that code, not a death by the
  // signal, as WIFEXITED above requires.
  EXPECT_EQ(WEXITSTATUS(status), 143);
  EXPECT_NE(answer.find("ended by a signal"), std::string::npos) << answer;
}

TEST_F(ProcessTest, DriveReportsControlsInTheWindowSizeAsked) {
  // Twice the default window: every control stands at twice its default place.
  std::vector<std::pair<double, double>> at[2];
  const char* sizes[] = {"540x960", "1080x1920"};
  for (int i = 0; i < 2; ++i) {
    const Result r =
        RunProgram({drive, "--data-dir", dir + "/data" + std::to_string(i), "--scene", "KitSample", "--size", sizes[i]},
                   {}, "wait 0.5\nstate\n");
    ASSERT_EQ(r.code, 0) << r.err;
    // The first line answers the `wait`, so parsing starts after its newline, at the reply to
    // `state`.
    const auto reply = nlohmann::json::parse(r.out.substr(r.out.find('\n') + 1));
    for (const auto& c : reply["controls"]) at[i].emplace_back(c["x"].get<double>(), c["y"].get<double>());
  }
  ASSERT_FALSE(at[0].empty());
  // Controls are compared by position in the list, so both sizes must report the same ones in the
  // same order.
  ASSERT_EQ(at[0].size(), at[1].size());
  for (size_t k = 0; k < at[0].size(); ++k) {
    // Two pixels of slack for rounding: a control at x 270 in the small window may stand from 538
    // to 542 in the large one.
    EXPECT_NEAR(at[1][k].first, at[0][k].first * 2, 2);
    EXPECT_NEAR(at[1][k].second, at[0][k].second * 2, 2);
  }
}

TEST_F(ProcessTest, DrawingWithoutAWindowKeepsItsMemory) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the sanitizer's quarantine holds freed memory, so the resident size says nothing here";
#endif
#endif
  // Frames drawn and never presented must still reach the driver; held back, they cost some 20 MB a second.
  const Result r =
      RunProgram({drive, "--data-dir", dir + "/data", "--scene", "KitSample"}, {}, "wait 1\nmeasure 2\nmeasure 2\n");
  ASSERT_EQ(r.code, 0) << r.err;
  std::istringstream lines(r.out);
  std::string line;
  std::vector<double> rss;
  while (std::getline(lines, line)) {
    if (const auto reply = nlohmann::json::parse(line); reply.contains("rss_mb")) rss.push_back(reply["rss_mb"]);
  }
  ASSERT_EQ(rss.size(), 2u);
  // The first measure is the baseline after warm-up. At 20 MB a second, the two seconds of the
  // second measure would add some 40 MB, far above the limit of 10.
  EXPECT_LT(rss[1] - rss[0], 10.0);
}

// The fixed seed is there to repeat the same 300 actions on each run. Since a script file stops at
// its first failing command, exit code 0 also says that the monkey's run was answered as ok.
TEST_F(ProcessTest, MonkeyLeavesTheKitScreenAliveAndQuiet) {
  const std::string script = dir + "/monkey.txt";
  std::ofstream(script) << "monkey 300\nstate\n";
  const Result r = RunProgram({drive, "--data-dir", dir + "/data", "--scene", "KitSample", "--seed", "11", script});
  ASSERT_EQ(r.code, 0) << r.err;
  std::istringstream lines(r.out);
  std::string monkey, state;
  std::getline(lines, monkey);
  std::getline(lines, state);
  const auto reply = nlohmann::json::parse(state);
  EXPECT_EQ(reply["scene"], "KitSample");
  EXPECT_TRUE(reply["errors"].empty()) << reply["errors"].dump();
  // Controls still on offer show that the random presses did not leave the screen empty.
  EXPECT_FALSE(reply["controls"].empty());
}

}  // namespace
