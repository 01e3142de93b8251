// The world leaderboards over a loopback peer that answers with lists made here: submissions, the rows the dialog
// shows (own row, styles, other players' text), debug fillers, tabs whose answers cross, and the service off.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/log.h"
#include "ranking/client/rankinglist.pb.h"
#include "ranking/client/sign_tools.h"
#include "ranking/leaderboards/leaderboard_links.h"
#include "ranking/leaderboards/player_rank_manager.h"
#include "ranking/leaderboards/score_ports.h"
#include "ranking/leaderboards/ui_player_world_rank_dialog.h"
#include "ranking/leaderboards/user_info.h"
#include "ranking/leaderboards/world_rank_view.h"
#include "support/frame_loop.h"
#include "support/loopback_server.h"
#include "wire_bytes.h"

using namespace larder::ranking;
using larder::testing::LoopbackServer;
using larder::testing::RunFramesUntil;

namespace {

constexpr const char* kBundle = "larder.game";

// One entry of a served board. The scores may be empty and the profile is free text, so a test can
// also serve entries that are incomplete or malformed.
struct Entry {
  std::string userId;
  std::vector<uint32_t> scores;
  std::string extendsInfo;
};

// Uses the client's own writer, so these profiles have the form that the client itself submits.
std::string Profile(const std::string& name, const std::string& icon, int val) {
  return UserInfo{name, icon, val}.ToJson();
}

// Stands in for the drawn view and keeps the last values it was given. It is a component so that
// it can sit on the dialog's node.
class FakeView : public engine::Component, public WorldRankView {
 public:
  void SetLoading(bool on) override { loading = on; }
  void ShowOwnRow(const UIPlayerWorldRankSlot& row) override { own = row; }
  void ShowRows(const std::vector<UIPlayerWorldRankSlot>& shown) override { rows = shown; }
  bool loading = false;
  UIPlayerWorldRankSlot own;
  std::vector<UIPlayerWorldRankSlot> rows;
};

class LeaderboardsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Answers each fetch with the board named in it, after that board's delay; records every commit.
    server.On("/v1/r/fetch", [this](const httplib::Request& req, httplib::Response& res) {
      std::string body = req.body;
      // Applying the same key twice gives back the original bytes, so one function both decodes
      // the request and encodes the answer. It has to run before the parsing.
      SignTools::simple_xor(body, kBundle);
      wire::FetchRankingReq ask;
      ask.ParseFromString(body);
      std::vector<Entry> entries;
      int delay = 0;
      {
        // The server answers on a thread of its own while the test fills the boards. The lock
        // covers just the copying, so a slow answer does not hold up Board during its delay.
        const std::lock_guard lock(mutex);
        // A board that was never set is created here empty and without delay, so tests need to set
        // up only the boards they look at.
        entries = boards[ask.ranking_id()];
        delay = delays[ask.ranking_id()];
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(delay));
      wire::FetchRankingResp resp;
      for (const Entry& e : entries) {
        auto* info = resp.add_userinfos();
        info->set_user_id(e.userId);
        for (uint32_t s : e.scores) info->add_scores(s);
        info->set_extends_info(e.extendsInfo);
      }
      std::string out = resp.SerializeAsString();
      SignTools::simple_xor(out, kBundle);
      res.set_content(out, "application/octet-stream");
    });
    LeaderboardLinks& links = LeaderboardLinks::Of(world);
    // Reads the member at the time of the call, so a test can rename the player halfway through.
    links.userName = [this](const std::string&) { return name; };
    // The level held. The dialog's own row shows the level reached, 58 - 1 = 57.
    links.currentLevelName = [] { return 58; };
    links.totalStars = [] { return 321; };
    links.isDebug = [this] { return debug; };
    links.randomUser = [] { return std::pair<std::string, std::string>("Rival", "avatar_7"); };
    links.rankingListShown = [this](std::string_view type, int rank) { shown.emplace_back(type, rank); };
    links.onProfileChanged = [this](const engine::Component& owner, std::function<void()> action) {
      // Keeps the node that the subscription was made for, so a test can check that it belongs to
      // the dialog.
      profileOwner = &owner.Host();
      profileChanged = std::move(action);
    };
  }

  void Install(bool on) {
    // An empty URL is how the service is switched off. The device id is the user id that the
    // server sees, so a board entry for "me" is the player's own.
    InstallLeaderboards(world, {.serviceUrl = on ? server.Url() : "", .deviceId = "me"});
    world.Tick(1.0 / 60);
  }
  // Opens the dialog (its first frame fetches the level tab).
  UIPlayerWorldRankDialog& Open() {
    engine::Node& node = world.SceneRoot().AddChild("dialog");
    view = &node.Add<FakeView>();
    auto& dialog = node.Add<UIPlayerWorldRankDialog>();
    // The view has to be connected before the next frame, because that frame starts the first
    // fetch.
    dialog.view = *view;
    world.Tick(1.0 / 60);
    return dialog;
  }
  bool Settle(UIPlayerWorldRankDialog& dialog) {
    // Gives up after five seconds and returns false, so an answer that never comes fails the test
    // instead of hanging it.
    return RunFramesUntil(world, [&] { return !dialog.Loading(); }, 5).held;
  }
  // Replaces the whole board along with its delay; a later call without a delay sets that back to
  // zero.
  void Board(const std::string& id, std::vector<Entry> entries, int delayMs = 0) {
    const std::lock_guard lock(mutex);
    boards[id] = std::move(entries);
    delays[id] = delayMs;
  }

  LoopbackServer server;
  engine::World world;
  std::mutex mutex;
  std::map<std::string, std::vector<Entry>> boards;
  std::map<std::string, int> delays;
  std::string name = "Newname";
  bool debug = false;
  std::vector<std::pair<std::string, int>> shown;
  engine::Ref<engine::Node> profileOwner;
  std::function<void()> profileChanged;
  FakeView* view = nullptr;
};

TEST_F(LeaderboardsTest, RowsShowPlacesStylesAndOtherPlayersTextPlainly) {
  Install(true);
  // The four entries cover the player with an outdated name, a hostile name and picture, an entry
  // with neither score nor readable profile, and one with two scores.
  Board("levellist", {
                         {"me", {59}, Profile("Oldname", "UserAvatar", 59)},
                         {"p2", {40}, Profile("<b>Evil\n2\u202e</b>", "../../etc/passwd", 40)},
                         {"p3", {}, "not json at all"},
                         {"p4", {12, 1}, Profile("Bob", "avatar_3", 12)},
                     });
  auto& dialog = Open();
  ASSERT_TRUE(Settle(dialog));
  const auto& rows = view->rows;
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0], (UIPlayerWorldRankSlot{0, "1", "Newname", "UserAvatar", "59", RankRowStyle::S1, false, true}))
      << "the own entry shows the local profile";
  // The line break and the character that reverses text direction are dropped, while the tags stay
  // as ordinary characters.
  EXPECT_EQ(rows[1].userName, "<b>Evil2</b>") << "one line, kept as text for a plain label";
  EXPECT_EQ(rows[1].userIcon, "") << "a picture name that is a path names no picture";
  EXPECT_EQ(rows[1].style, RankRowStyle::S2);
  EXPECT_EQ(rows[2], (UIPlayerWorldRankSlot{2, "3", "", "", "0", RankRowStyle::S3, false, true}))
      << "no score and no profile: shown with score 0, nameless";
  // Of the two scores, 12 and 1, the first is shown.
  EXPECT_EQ(rows[3], (UIPlayerWorldRankSlot{3, "4", "Bob", "avatar_3", "12", RankRowStyle::S4, false, true}));
  // The own row: place 1, and the level reached, which is one less than the level held (58).
  EXPECT_EQ(view->own, (UIPlayerWorldRankSlot{0, "1", "Newname", "UserAvatar", "57", RankRowStyle::S1, true, true}));
  // The reported rank counts from zero, so first place is 0 although its row reads "1".
  EXPECT_EQ(shown, (std::vector<std::pair<std::string, int>>{{"leve", 0}}));
  EXPECT_FALSE(view->loading);
}

TEST_F(LeaderboardsTest, StarTabWithThePlayerAbsentAndDebugFillers) {
  Install(true);
  std::vector<Entry> many;
  many.reserve(30);
  // Scores run from 900 down to 900 - 29 = 871, and no entry is the player's.
  for (int i = 0; i < 30; ++i) many.push_back({"p" + std::to_string(i), {static_cast<uint32_t>(900 - i)}, "{}"});
  Board("starlist", many);
  debug = true;
  auto& dialog = Open();
  // The dialog opens on the level tab, whose board was never set. Its empty answer is awaited
  // first so that it can't mix with the star tab's.
  ASSERT_TRUE(Settle(dialog));
  dialog.UpdateStarRank();
  ASSERT_TRUE(Settle(dialog));
  // In debug the 30 real entries are filled up to 100 places, so rows 30 to 99 are 70 made-up ones
  // with score 0.
  ASSERT_EQ(view->rows.size(), 100u);
  EXPECT_EQ(view->rows[29].rankNum, "30");
  EXPECT_EQ(view->rows[30],
            (UIPlayerWorldRankSlot{30, "31", "Rival", "avatar_7", "0", RankRowStyle::S4, false, false}));
  EXPECT_EQ(view->rows[99].rankNum, "100");
  // The player is on no row, so the place reads "99+" and the score comes from the local star
  // total of 321.
  EXPECT_EQ(view->own, (UIPlayerWorldRankSlot{UIPlayerWorldRankSlot::kAbsent, "99+", "Newname", "UserAvatar", "321",
                                              RankRowStyle::S4, true, false}));
  EXPECT_EQ(shown, (std::vector<std::pair<std::string, int>>{{"score", UIPlayerWorldRankSlot::kAbsent}}))
      << "the empty level board sent no event";
}

TEST_F(LeaderboardsTest, OnlyTheLastChosenTabFillsTheList) {
  Install(true);
  // The delay of 300 ms makes the first request the last to be answered.
  Board("levellist", {{"slow", {1}, "{}"}}, 300);
  Board("starlist", {{"fast", {2}, "{}"}});
  auto& dialog = Open();  // asks for the slow level board
  dialog.UpdateStarRank();
  // Loading must end with the star board's answer, without waiting for the level board.
  ASSERT_TRUE(Settle(dialog));
  ASSERT_EQ(view->rows.size(), 1u);
  // The condition never holds, so this runs frames for the full half second, longer than the 300
  // ms that the level answer takes.
  RunFramesUntil(world, [] { return false; }, 0.5);  // the level answer comes in meanwhile
  ASSERT_EQ(view->rows.size(), 1u);
  // The score tells the boards apart: 2 comes from the star board, 1 would be the level board's
  // late answer.
  EXPECT_EQ(view->rows[0].userScore, "2");
  EXPECT_FALSE(view->rows[0].levelList);
  EXPECT_FALSE(dialog.ShowingLevelList());
}

TEST_F(LeaderboardsTest, AProfileChangeRefetchesTheLevelTabAndAClosedDialogIgnoresItsAnswer) {
  Install(true);
  // The delay keeps the last fetch of this test unanswered long enough to close the dialog under
  // it. The board goes on serving the old name throughout, so the new one can only come from the
  // local profile.
  Board("levellist", {{"me", {3}, Profile("Oldname", "UserAvatar", 3)}}, 100);
  auto& dialog = Open();
  ASSERT_TRUE(Settle(dialog));
  dialog.UpdateStarRank();
  ASSERT_TRUE(Settle(dialog));
  ASSERT_TRUE(profileChanged);
  EXPECT_EQ(profileOwner.Get(), &dialog.Host());
  // The name changes before the callback runs, because the refetch reads the profile again.
  name = "Renamed";
  profileChanged();
  ASSERT_TRUE(Settle(dialog));
  EXPECT_TRUE(dialog.ShowingLevelList());
  EXPECT_EQ(view->own.userName, "Renamed");
  EXPECT_EQ(view->rows.at(0).userName, "Renamed");

  // Closed while a fetch is out: the answer finds nobody and nothing breaks.
  dialog.UpdateLevelRank();
  world.Destroy(dialog.Host());
  // The fourth request follows the first level fetch, the star fetch and the refetch after the
  // renaming. It may still be on its way when the node goes, so the test waits for it to arrive.
  RunFramesUntil(world, [&] { return server.Requests().size() == 4; }, 2);
  // Frames go on for 0.3 seconds, past the 100 ms delay, so that the answer comes in while the
  // dialog is already gone.
  RunFramesUntil(world, [] { return false; }, 0.3);
  EXPECT_EQ(server.Requests().size(), 4u);
}

TEST_F(LeaderboardsTest, SubmissionsCarryTheProfileAndReachTheirBoards) {
  Install(true);
  // The adapters are templates over the caller's own port type, so an interface declared inside
  // the test will do as long as it has the expected method.
  struct StarPort {
    virtual ~StarPort() = default;
    virtual void AddTotalStar(int totalStar) = 0;
  };
  struct LevelPort {
    virtual ~LevelPort() = default;
    virtual void AddLevelScore(int lv) = 0;
  };
  std::weak_ptr<StarPort> starHandle;
  std::weak_ptr<LevelPort> levelHandle;
  // The handles are weak and keep nothing alive. The returned values must be held until the calls
  // are made, or lock would give null.
  const auto keepStar = ConnectPort<StarTotalPort<StarPort>>(starHandle);
  const auto keepLevel = ConnectPort<LevelScorePort<LevelPort>>(levelHandle);
  starHandle.lock()->AddTotalStar(42);
  levelHandle.lock()->AddLevelScore(58);
  ASSERT_TRUE(RunFramesUntil(world, [&] { return server.Requests().size() == 2; }, 5).held);
  // Sorted by board, since the two submissions may arrive in either order.
  std::map<std::string, wire::RankingScoreCommitReq> sent;
  for (const auto& seen : server.Requests()) {
    std::string body = seen.body;
    SignTools::simple_xor(body, kBundle);
    wire::RankingScoreCommitReq req;
    ASSERT_TRUE(req.ParseFromString(body));
    sent[req.ranking_id()] = req;
  }
  const auto& stars = sent.at("starlist");
  EXPECT_EQ(stars.user_id(), "me");
  EXPECT_EQ(stars.user_geo(), "global");
  EXPECT_EQ(stars.bundle_id(), kBundle);
  ASSERT_EQ(stars.score_size(), 1);
  EXPECT_EQ(stars.score(0), 42u);
  // The profile repeats the submitted score as its own value, here 42.
  EXPECT_EQ(stars.extends_info(), R"({"name":"Newname","icon":"UserAvatar","val":42})");
  // The submitted level is passed on unchanged as 58; the step down by one belongs to the dialog's
  // own row.
  EXPECT_EQ(sent.at("levellist").score(0), 58u);
}

TEST_F(LeaderboardsTest, WithTheServiceOffNothingIsSentAndTheDialogShowsTheLocalRow) {
  Install(false);
  std::vector<std::string> lines;
  const int listener = engine::Log::AddListener(
      [&](engine::LogType, const std::string& message, const std::string&) { lines.push_back(message); });
  // The submission fails inside the client for want of a bundle id, and the logged line is the one
  // sign of it.
  PlayerRankManager::AddTotalStar(5);
  engine::Log::RemoveListener(listener);
  EXPECT_NE(std::ranges::find(lines, "提交固定榜分值信息失败 : bundle_id不能为空 code:201"), lines.end());

  auto& dialog = Open();
  // No answer is awaited because no fetch was started, so the dialog is already done after its
  // first frame.
  EXPECT_FALSE(dialog.Loading());
  EXPECT_TRUE(view->rows.empty());
  EXPECT_EQ(view->own.rankNum, "99+");
  EXPECT_EQ(view->own.userScore, "57");
  EXPECT_TRUE(shown.empty());
  // A request sent late would arrive within these frames, so the empty list afterwards means more
  // than it would straight away.
  RunFramesUntil(world, [] { return false; }, 0.2);
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(LeaderboardsTest, AHugeAnswerShowsTheHundredPlacesAskedForAndIsLoggedOnce) {
  using larder::testing::Packed;
  using larder::testing::Str;
  // In the page served below, an entry holds a user id and a score of 3 bytes each, and the outer
  // tag and length add 2, which makes the 8.
  Install(true);
  // 300,000 entries of eight bytes each: 2.4 MB, under the answer cap.
  server.On("/v1/r/fetch", LoopbackServer::Repeated(Str(1, Str(1, "p") + Packed(2, {7})), 300'000, kBundle));
  std::vector<std::string> lines;
  const int listener = engine::Log::AddListener([&](engine::LogType, const std::string& message, const std::string&) {
    // Keeps just the query's own lines, so other messages can't disturb the count.
    if (message.find("查询榜单数据") != std::string::npos) lines.push_back(message);
  });
  auto& dialog = Open();
  const bool settled = Settle(dialog);
  engine::Log::RemoveListener(listener);
  ASSERT_TRUE(settled);
  ASSERT_EQ(view->rows.size(), 100u);
  EXPECT_EQ(view->rows[99].rankNum, "100");
  EXPECT_EQ(view->rows[99].userScore, "7");
  // One line gives both the number received and the number kept. A line for each entry would make
  // 300,000 of them.
  EXPECT_EQ(lines, (std::vector<std::string>{" 查询榜单数据 返回结果 300000 items, 100 kept"}));
}

TEST_F(LeaderboardsTest, AnEntryThatIsNotUtf8ShowsNamelessAndTheListCarriesOn) {
  using larder::testing::Packed;
  using larder::testing::Str;
  Install(true);
  // The middle entry has a stray byte in its user id and a broken two-byte character in its name.
  // The id is written as two literals because a hex escape takes in all hex digits that follow, so
  // the 2 would otherwise become part of it.
  const std::string page = Str(1, Str(1, "p1") + Packed(2, {30}) + Str(3, Profile("Ann", "avatar_3", 30))) +
                           Str(1, Str(1,
                                      "p\xff"
                                      "2") +
                                      Packed(2, {20}) + Str(3, "{\"name\":\"\xc3\x28\",\"val\":20}")) +
                           Str(1, Str(1, "p3") + Packed(2, {10}) + Str(3, Profile("Cy", "avatar_5", 10)));
  server.On("/v1/r/fetch", LoopbackServer::Status(200, larder::testing::Xor(page, kBundle)));
  auto& dialog = Open();
  ASSERT_TRUE(Settle(dialog));
  ASSERT_EQ(view->rows.size(), 3u);
  EXPECT_EQ(view->rows[0].userName, "Ann");
  // The score is a field of its own, so 20 is still shown although the profile could not be used,
  // and the entry keeps its place between the other two.
  EXPECT_EQ(view->rows[1], (UIPlayerWorldRankSlot{1, "2", "", "", "20", RankRowStyle::S2, false, true}));
  EXPECT_EQ(view->rows[2].userName, "Cy");
  // None of the three entries is the player's, so the event reports the player as absent; unlike
  // an empty board, this list does send one.
  EXPECT_EQ(shown, (std::vector<std::pair<std::string, int>>{{"leve", UIPlayerWorldRankSlot::kAbsent}}));
}

TEST(RankRowsTest, NamesBecomeOneShortLineOfValidText) {
  // Tab, carriage return, line feed and delete are removed without a space in their place.
  EXPECT_EQ(RankRows::PlainName("a\tb\r\nc\x7f"), "abc");
  // Each invalid byte turns into its own replacement character, which is three bytes long in
  // UTF-8.
  EXPECT_EQ(RankRows::PlainName("bad \xff\xfe byte"), "bad \xEF\xBF\xBD\xEF\xBF\xBD byte");
  EXPECT_EQ(RankRows::PlainName("\xE5\x90\x8D\xE5\x89\x8D"), "\xE5\x90\x8D\xE5\x89\x8D") << "CJK kept";
  // Forty letters are cut down to the limit.
  EXPECT_EQ(RankRows::PlainName(std::string(40, 'x')), std::string(RankRows::kMaxNameLength, 'x'));
  EXPECT_EQ(RankRows::PlainName("\xC0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD") << "an overlong NUL is not a NUL";
  // Fields of the wrong type fall back to their defaults and the profile is still accepted; text
  // that is not an object, as in the next line, gives no profile at all.
  EXPECT_EQ(UserInfo::Parse(R"({"name":5,"val":"x"})")->name, "");
  EXPECT_FALSE(UserInfo::Parse("[1,2]"));
}

TEST_F(LeaderboardsTest, TheViewDrawsNamesAsPlainTextAndTheTrophyIsThereOnlyWithTheService) {
  engine::Node& canvas = world.SceneRoot().AddChild("canvas");
  canvas.Add<engine::Canvas>();
  EXPECT_EQ(AddLeaderboardButton(canvas), nullptr) << "no manager yet: no button";
  Install(false);
  EXPECT_EQ(AddLeaderboardButton(canvas), nullptr) << "the service off: no button";

  auto& widgets = canvas.Add<WorldRankWidgets>();
  widgets.list = &canvas.AddUiChild("list");
  widgets.myRankSlot = &canvas.AddUiChild("own");
  // Rows go straight to the widgets here, so the tags and the bad picture name arrive without
  // passing through the dialog.
  widgets.ShowRows({{0, "1", "<color=#f00>Eve</color>", "cat", "9", RankRowStyle::S1, false, true},
                    {1, "2", "Nia", "../x", "5", RankRowStyle::S2, false, true}});
  widgets.ShowOwnRow({UIPlayerWorldRankSlot::kAbsent, "99+", "Me", "UserAvatar", "1", RankRowStyle::S4, true, true});
  world.Tick(1.0 / 60);
  int names = 0;
  for (engine::Label* label : canvas.GetAllInChildren<engine::Label>(true)) {
    // Looks for two names, one from the list and the player's own; all other labels are passed
    // over.
    if (label->Text() != "<color=#f00>Eve</color>" && label->Text() != "Me") continue;
    ++names;
    EXPECT_FALSE(label->Style().richText) << "a player's name is never read as markup";
  }
  // Without this count the loop would also pass if no label with either name had been drawn.
  EXPECT_EQ(names, 2);
  EXPECT_EQ(widgets.list->Children().size(), 2u);
  EXPECT_EQ(WorldRankWidgets::AvatarPicture("cat"), "cat");
  EXPECT_EQ(WorldRankWidgets::AvatarPicture("UserAvatar"), "fox") << "the default avatar's picture";
  // The same name is accepted in a row, but it has no picture in the set.
  EXPECT_EQ(WorldRankWidgets::AvatarPicture("avatar_3"), "") << "a name outside the avatar set shows no picture";
}

TEST(LeaderboardButtonTest, TheTrophyIsThereWithTheService) {
  engine::World world;
  // No server is started in this test: a configured URL is enough for the button to appear.
  InstallLeaderboards(world, {.serviceUrl = "http://127.0.0.1:9", .deviceId = "me"});
  engine::Node& canvas = world.SceneRoot().AddChild("canvas");
  canvas.Add<engine::Canvas>();
  larder::UIButton* button = AddLeaderboardButton(canvas);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->Host().Name(), "leaderboard");
}

}  // namespace
