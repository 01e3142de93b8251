// Two games, each with its own data folder and so its own device id, submit to larder-ranking over real HTTP on
// loopback and then see each other in both world lists, in process and as two driven games that win a level and
// open the dialog with the trophy button; the sample driver's calls run against it too.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas/text_input.h"
#include "engine/data_dir.h"
#include "engine/net/http_client.h"
#include "engine/world.h"
#include "ranking/client/qv_ranin_sdk.h"
#include "ranking/leaderboards/leaderboard_links.h"
#include "ranking/leaderboards/player_rank_manager.h"
#include "ranking/leaderboards/ui_player_world_rank_dialog.h"
#include "ranking/sample/ranking_sample_scene.h"
#include "ranking/sample/ranklist_sample.h"
#include "support/drive_run.h"
#include "support/frame_loop.h"

using namespace larder::ranking;
using larder::testing::RunFramesUntil;

namespace {

// larder-ranking on a free port, stopped with the fixture.
class StandIn {
 public:
  StandIn() {
    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const char* argv[] = {LARDER_RANKING_BIN, "--port", "0", nullptr};
    if (posix_spawn(&pid_, LARDER_RANKING_BIN, &actions, nullptr, const_cast<char* const*>(argv), environ) != 0) {
      pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    FILE* lines = fdopen(out[0], "r");
    char line[256] = {};
    if (lines && std::fgets(line, sizeof line, lines))
      std::sscanf(line, "larder-ranking listening on 127.0.0.1:%d", &port_);
    if (lines) std::fclose(lines);
  }
  ~StandIn() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      int status = 0;
      waitpid(pid_, &status, 0);
    }
  }
  StandIn(const StandIn&) = delete;
  StandIn& operator=(const StandIn&) = delete;
  int Port() const { return port_; }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
};

class ListView : public engine::Component, public WorldRankView {
 public:
  void SetLoading(bool) override {}
  void ShowOwnRow(const UIPlayerWorldRankSlot& row) override { own = row; }
  void ShowRows(const std::vector<UIPlayerWorldRankSlot>& shown) override { rows = shown; }
  UIPlayerWorldRankSlot own;
  std::vector<UIPlayerWorldRankSlot> rows;
};

// One game: a data folder, its device id, a world with the leaderboards on.
struct Game {
  Game(const std::string& folder, const std::string& url, std::string playerName) {
    std::string error;
    EXPECT_TRUE(dir.Open(folder, error)) << error;
    id = engine::DeviceId(dir);
    LeaderboardLinks& links = LeaderboardLinks::Of(world);
    links.userName = [name = std::move(playerName)](const std::string&) { return name; };
    InstallLeaderboards(world, {.serviceUrl = url, .deviceId = id});
    world.Tick(1.0 / 60);
  }
  engine::DataDir dir;
  std::string id;
  engine::World world;
};

class RoundTripTest : public ::testing::Test {
 protected:
  std::string Folder(const std::string& name) {
    const auto path =
        std::filesystem::temp_directory_path() / ("larder-ranking-test-" + std::to_string(getpid()) + "-" + name);
    std::filesystem::remove_all(path);
    folders.push_back(path);
    return path.string();
  }
  void TearDown() override {
    for (const auto& f : folders) std::filesystem::remove_all(f);
  }
  StandIn standIn;
  std::vector<std::filesystem::path> folders;
};

// Both tabs of the dialog as this game sees them: name and score of each row, in order.
std::pair<std::vector<std::string>, std::vector<std::string>> ReadBoards(Game& game) {
  engine::Node& node = game.world.SceneRoot().AddChild("dialog");
  auto& view = node.Add<ListView>();
  auto& dialog = node.Add<UIPlayerWorldRankDialog>();
  dialog.view = view;
  std::vector<std::string> lists[2];
  for (int tab = 0; tab < 2; ++tab) {
    if (tab == 1) dialog.UpdateStarRank();
    game.world.Tick(1.0 / 60);
    EXPECT_TRUE(RunFramesUntil(game.world, [&] { return !dialog.Loading(); }, 5).held);
    for (const UIPlayerWorldRankSlot& row : view.rows) lists[tab].push_back(row.userName + ":" + row.userScore);
  }
  game.world.Destroy(node);
  game.world.Tick(1.0 / 60);
  return {lists[0], lists[1]};
}

TEST_F(RoundTripTest, TwoGamesSeeEachOtherInBothLists) {
  ASSERT_GT(standIn.Port(), 0) << "larder-ranking did not start";
  const std::string folderA = Folder("a"), folderB = Folder("b");
  std::string idA, idB;
  {
    Game a(folderA, standIn.Url(), "Ann");
    idA = a.id;
    PlayerRankManager::AddLevelScore(12);  // level 11 won
    PlayerRankManager::AddTotalStar(30);
    PlayerRankManager::AddLevelScore(9);  // a lower one later does not replace the best
    RunFramesUntil(a.world, [] { return false; }, 0.3);
  }
  {
    Game b(folderB, standIn.Url(), "Ben");
    idB = b.id;
    PlayerRankManager::AddLevelScore(20);
    PlayerRankManager::AddTotalStar(7);
    RunFramesUntil(b.world, [] { return false; }, 0.3);
    const auto [levels, stars] = ReadBoards(b);
    // Ben sees Ann: the rows carry the names each game submitted (his own row shows his local profile).
    EXPECT_EQ(levels, (std::vector<std::string>{"Ben:20", "Ann:12"}));
    EXPECT_EQ(stars, (std::vector<std::string>{"Ann:30", "Ben:7"}));
  }
  Game a(folderA, standIn.Url(), "Ann");
  EXPECT_EQ(a.id, idA) << "the data folder keeps the device id";
  EXPECT_NE(idA, idB);
  const auto [levels, stars] = ReadBoards(a);
  EXPECT_EQ(levels, (std::vector<std::string>{"Ben:20", "Ann:12"}));
  EXPECT_EQ(stars, (std::vector<std::string>{"Ann:30", "Ben:7"}));
}

// One run of the drive on a script given as text; fails the test on a failed command and answers the replies
// of `state`.
std::vector<nlohmann::json> Drive(const std::string& folder, const std::string& url, const std::string& scene,
                                  const std::string& script) {
  const std::string path = folder + ".script";
  std::ofstream(path) << script;
  std::vector<std::string> args{std::string(LARDER_BUILD_DIR) + "/larder-drive", "--data-dir", folder, "--ranking-url",
                                url};
  if (!scene.empty()) args.insert(args.end(), {"--scene", scene});
  args.push_back(path);
  int code = -1;
  const auto replies = larder::testing::RunDrive(args, code);
  std::filesystem::remove(path);
  EXPECT_EQ(code, 0) << (replies.empty() ? "no reply" : replies.back().dump());
  std::vector<nlohmann::json> states;
  for (const auto& r : replies) {
    if (r.is_object() && r.contains("scene")) states.push_back(r);
  }
  return states;
}

// The visible texts of the dialog's rows, from the first place on: what lies between the tabs' labels and the
// close button's cross (none unless both tabs are labelled, whichever is chosen).
std::vector<std::string> RowTexts(const nlohmann::json& state) {
  std::vector<std::string> texts = state["texts"].get<std::vector<std::string>>();
  // Both tabs carry their labels; the rows follow the last of them.
  auto from = std::ranges::find(texts, "Stars");
  auto to = std::ranges::find(texts, "\u00d7");
  if (from == texts.end() || to == texts.end() || to < from) return {};
  return {from + 1, to};
}

TEST_F(RoundTripTest, TwoDrivenGamesWinALevelAndSeeEachOtherThroughTheTrophyButton) {
  ASSERT_GT(standIn.Port(), 0);
  const std::string url = standIn.Url();
  // Bo's name is markup the text engine would otherwise read as tags.
  const std::vector<std::pair<std::string, std::string>> players{{Folder("drive-a"), "Ann"},
                                                                 {Folder("drive-b"), "<b>Bo</b>"}};
  for (const auto& [folder, name] : players) {
    Drive(folder, url, "DialogSample",
          "wait 1\ntap settings\nuntil dialog 0003\nwait 1\ntap profile\nuntil dialog 0301\nwait 1\n"
          "tap name_clear\ntap name\ntype " +
              name + "\ntap ok\nwait 1\n");
    const auto won = Drive(folder, url, "", "until scene GameScene\nwait 2\nsolve\nwait 3\nstate\n");
    ASSERT_EQ(won.size(), 1u);
    ASSERT_TRUE(larder::testing::Shows(won[0], "Level complete!")) << won[0]["texts"].dump();
  }
  for (const auto& [folder, name] : players) {
    const auto boards = Drive(folder, url, "DialogSample",
                              "wait 1\ntap leaderboard\nuntil dialog 0800\nwait 2\nstate\ntap stars\nwait 2\nstate\n");
    ASSERT_EQ(boards.size(), 2u);
    // Each list row is place, name, score; then the own row. Both reached level 2 with 3 stars: Ann was first.
    const std::string own = name == "Ann" ? "1" : "2";
    EXPECT_EQ(RowTexts(boards[0]), (std::vector<std::string>{"1", "Ann", "2", "2", "<b>Bo</b>", "2", own, name, "1"}))
        << "the own row shows the level reached, one less than the level submitted";
    EXPECT_EQ(RowTexts(boards[1]), (std::vector<std::string>{"1", "Ann", "3", "2", "<b>Bo</b>", "3", own, name, "3"}));
    for (const auto& s : boards) EXPECT_TRUE(s["errors"].empty()) << s["errors"].dump();
  }
}

TEST_F(RoundTripTest, ALongEntryTravelsGzippedAndComesBackWhole) {
  ASSERT_GT(standIn.Port(), 0);
  engine::World world;
  auto& host = world.SceneRoot().AddChild("host").Add<ListView>();
  QvRaninSDK& client = QvRaninSDK::Of(world);
  client.SetUrls(QvRURLConfig::ForService(standIn.Url()));
  client.setTaskHost(&host);
  client.Init("larder.game", "long-one", "global");
  const std::string profile(3000, 'q');
  std::optional<int> committed;
  client.CommitRankingScore("longlist", {77}, profile, [&](bool, int code, const std::string&) { committed = code; });
  ASSERT_TRUE(RunFramesUntil(world, [&] { return committed.has_value(); }, 5).held);
  EXPECT_EQ(*committed, 2001) << "the stand-in answers a commit without a body";
  std::optional<std::vector<QvRankingInfo>> list;
  client.FetchRanking("longlist", 0, 99, [&](bool, int, const std::string&, const auto& got) { list = got; });
  ASSERT_TRUE(RunFramesUntil(world, [&] { return list.has_value(); }, 5).held);
  ASSERT_EQ(list->size(), 1u);
  EXPECT_EQ((*list)[0].extends_info, profile);
  EXPECT_EQ((*list)[0].scores, std::vector<int>{77});
}

TEST_F(RoundTripTest, TheStandInRefusesABadSignature) {
  ASSERT_GT(standIn.Port(), 0);
  engine::World world;
  std::optional<engine::HttpResponse> got;
  engine::HttpClient::Of(world).Post({.url = standIn.Url() + "/v1/r/fetch",
                                      .body = "body",
                                      .headers = {{"x-qmt-bid", "b"}, {"x-qmt-nid", "n"}, {"x-qmt-sn", "wrong"}}},
                                     [&](engine::HttpResponse& r) { got = r; });
  ASSERT_TRUE(RunFramesUntil(world, [&] { return got.has_value(); }, 5).held);
  EXPECT_EQ(got->status, 403);
}

TEST_F(RoundTripTest, TheSampleDriversCalls) {
  ASSERT_GT(standIn.Port(), 0);
  engine::World world;
  // The game's leaderboards are on and have set the game's identity: the sample's own client has none of it.
  InstallLeaderboards(world, {.serviceUrl = standIn.Url(), .deviceId = "device-1"});
  world.Tick(1.0 / 60);
  ASSERT_EQ(QvRaninSDK::Of(world).Transport().bundle_id, "larder.game");
  world.Instantiate(world.SceneRoot(), BuildRankingSample, "scene");
  RanklistSample* sample = world.FindObjectOfType<RanklistSample>();
  ASSERT_TRUE(sample);
  std::vector<std::string> lines;
  sample->onLine = [&lines, shown = sample->onLine](const std::string& line) {
    lines.push_back(line);
    shown(line);
  };
  const auto await = [&](size_t count) { return RunFramesUntil(world, [&] { return lines.size() >= count; }, 5).held; };
  world.Tick(1.0 / 60);

  sample->addActivity();
  ASSERT_TRUE(await(2));
  EXPECT_EQ(lines[1], "加入活动房间并提交活动分值数据失败201bundle_id不能为空");

  sample->init();
  sample->inputActivityId->SetText("a1");
  sample->inputUserid->SetText("u1");
  sample->inputRankingid->SetText("board");
  sample->queryActiySroce();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[4], "查询活动排行榜失败207room_id不能为空") << "no room joined yet";

  sample->addActivity();
  ASSERT_TRUE(await(7));
  EXPECT_EQ(lines[6], "加入活动房间并提交活动分值数据成功room-1");
  EXPECT_EQ(sample->roomid, "room-1");
  sample->queryActiySroce();
  ASSERT_TRUE(await(9));
  EXPECT_EQ(lines[8], "查询活动排行榜成功200");

  for (int k = 0; k < 3; ++k) sample->submitSroce();
  ASSERT_TRUE(await(12));
  sample->querySroce();
  ASSERT_TRUE(await(17));
  const std::string profile =
      R"({"country":"us","headPortraitId":8,"name":"test1111","featherCount":0,"level":128,"nameIndex":0,)"
      R"("headFramId":1,"teamIconId":"","teamName":""})";
  // The three submissions are in flight together, so equal scores may arrive, and rank, in any order.
  std::vector<std::string> got(lines.begin() + 13, lines.begin() + 16);
  std::sort(got.begin(), got.end());
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(got[static_cast<size_t>(k - 1)], "查询固定榜分值信息成功RankingInfo{user_id='testUser" +
                                                   std::to_string(k) + "', scores=[500, 0], extends_info='" + profile +
                                                   "'}");
  }
  EXPECT_EQ(lines[16], "查询固定榜分值信息成功");

  // The game's client was never touched.
  const QvRWebRequestMgr& game = QvRaninSDK::Of(world).Transport();
  EXPECT_EQ(game.bundle_id, "larder.game");
  EXPECT_EQ(game.userId, "device-1");
  EXPECT_EQ(game.userGeo, "global");
  EXPECT_EQ(game.taskHost.Get(), world.FindObjectOfType<PlayerRankManager>());
}

}  // namespace
