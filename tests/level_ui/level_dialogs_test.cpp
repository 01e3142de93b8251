// The level's dialogs against the player's real records, in a headless scene: the pre-level slots pick, unpick
// and buy, and a timed one's tick stands clear of its clock; the level-start dialog's stored action does not outlive
// its opening; the win dialog's video, with a weekly rank that climbs past its rows, pays once and still leaves by
// itself; its weekly strip shows places, not stars; the loss pages (whose video counter shows only with a count) cost
// one life and the streak whichever is left; a quit with nothing at stake costs nothing; an ended lightning run calls
// the player home after a win; the quit confirmation counts the key at stake; the HUD's booster hint reads in the
// player's language.
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/config/key_words.h"
#include "data/config/rows/tool_json.h"
#include "data/records/offers/pass/pass_records.h"
#include "data/records/record_mgr.h"
#include "data/records/timers/time_records.h"
#include "engine/anim/alpha_group.h"
#include "engine/canvas/label.h"
#include "gameplay/boosters/ui_game_item_logic.h"
#include "level_ui/dialogs/level_flow.h"
#include "level_ui/dialogs/loss/loss_dialogs.h"
#include "level_ui/dialogs/pause/interrupt_dialog.h"
#include "level_ui/dialogs/pause/pause_dialog.h"
#include "level_ui/dialogs/ports.h"
#include "level_ui/dialogs/start/lv_start_dialog.h"
#include "level_ui/dialogs/win/win_dialogs.h"
#include "level_ui/hud/buy_prop_dialog.h"
#include "level_ui/hud/level_hud.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/localisation/language_mgr.h"
#include "ui/ports.h"
#include "ui/scene_ui.h"
#include "ui/text/ui_text_base.h"
#include "ui_app.h"

namespace larder::testing {
namespace {

// Videos that pay when the test says so.
class HeldVideo final : public RewardedVideoPort {
 public:
  bool HasAD(std::string_view) override { return true; }
  void ShowVideo(const std::string&, std::function<void()> onComplete, std::function<void()> onFail) override {
    ++shown;
    paid = std::move(onComplete);
    failed = std::move(onFail);
  }
  void Pay() {
    auto done = std::move(paid);
    paid = nullptr;
    if (done) done();
  }
  int shown = 0;
  std::function<void()> paid, failed;
};

// The level's flow with the one-booster purchase that its slots open.
std::vector<DialogTemplate> Dialogs() {
  std::vector<DialogTemplate> list = LevelFlowDialogs();
  list.push_back(BuyPropDialogTemplate());
  return list;
}

class LevelDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalParamLogic::ClearUsePropList();
    app = std::make_unique<UiApp>(UiAppOptions{.dataDir = folder.Path(), .dialogs = Dialogs()});
    video = std::make_shared<HeldVideo>();
    UiPorts::Of(app->World()).video = [v = video] { return v.get(); };
  }
  void TearDown() override { GlobalParamLogic::ClearUsePropList(); }
  static std::vector<std::string> Open() { return UIDialogMgr::Ins()->OpenNicknames(); }
  static RecordMgr& Records() { return *RecordMgr::Ins(); }

  TempFolder folder;
  std::unique_ptr<UiApp> app;
  std::shared_ptr<HeldVideo> video;
};

TEST_F(LevelDialogsTest, PreLevelSlotsPickUnpickAndBuy) {
  ASSERT_TRUE(LvStartDialog::Open());
  app->Seconds(1);
  EXPECT_FALSE(app->Tap("slot_tol_04")) << "a locked slot offers nothing to tap";
  EXPECT_TRUE(GlobalParamLogic::useItemList.empty());

  ToolJson::Find("tol_04")->Unlock();
  Records().resRecords->AddRes("tol_04", 1, false);
  UIDialogMgr::Ins()->CloseAllDialog();
  app->Seconds(1);
  ASSERT_TRUE(LvStartDialog::Open());
  app->Seconds(1);
  ASSERT_TRUE(app->Tap("slot_tol_04"));
  app->Frames(2);
  EXPECT_EQ(GlobalParamLogic::useItemList, std::vector<std::string>{"tol_04"});
  ASSERT_TRUE(app->Tap("slot_tol_04"));
  app->Frames(2);
  EXPECT_TRUE(GlobalParamLogic::useItemList.empty()) << "a second tap unpicks";
  EXPECT_EQ(Records().resRecords->GetResNum("tol_04"), 1) << "picking spends nothing";

  Records().resRecords->SpendRes("tol_04", 1, nullptr, nullptr);
  app->Frames(2);
  ASSERT_TRUE(app->Tap("slot_tol_04"));
  app->Frames(2);
  ASSERT_THAT(Open(), ::testing::Contains("0035")) << "none held: the purchase is offered";
  Records().resRecords->AddCash(1000, false);
  ASSERT_TRUE(app->Tap("ok"));
  app->Seconds(1);
  EXPECT_EQ(Records().resRecords->GetResNum("tol_04"), 1);
  EXPECT_EQ(GlobalParamLogic::useItemList, std::vector<std::string>{"tol_04"}) << "the bought booster is picked";
}

// The one-booster dialog hands a booster paid with coins or watched for with a video to its owner once, and with
// no owner grants it itself; either way it counts as one purchase, which raises the next price.
TEST_F(LevelDialogsTest, ABoosterBoughtOrWatchedForCountsOnePurchase) {
  // The game's own ad logic, for a player who bought away the ads: a video's reward is paid at once.
  app.reset();
  app = std::make_unique<UiApp>(UiAppOptions{.dataDir = folder.Path(), .dialogs = Dialogs(), .platform = true});
  UiPorts::Of(app->World()).video = [v = video] { return v.get(); };
  Records().resRecords->AddRes(KeyWords::Tool_NoAD, 1, false);
  ToolJson* magnifier = ToolJson::Find("tol_06");
  ASSERT_NE(magnifier, nullptr);
  struct Road {
    const char* what;
    bool withOwner;
    bool coins;
  };
  for (const Road& road : {Road{"an owner, a video", true, false}, Road{"an owner, coins", true, true},
                           Road{"no owner, a video", false, false}, Road{"no owner, coins", false, true}}) {
    SCOPED_TRACE(road.what);
    int told = 0;
    const int held = Records().resRecords->GetResNum("tol_06");
    const int before = magnifier->GetPrice();
    auto owner = [&] { ++told; };
    ASSERT_TRUE(road.withOwner ? BuyPropDialog::OpenBuyItem("tol_06", owner) : BuyPropDialog::Open("tol_06", nullptr));
    app->Seconds(1);
    if (road.coins) Records().resRecords->AddCash(1000, false);
    ASSERT_TRUE(app->Tap(road.coins ? "ok" : "video"));
    app->Seconds(1);
    if (road.withOwner) {
      EXPECT_EQ(told, 1);
    } else {
      EXPECT_EQ(Records().resRecords->GetResNum("tol_06"), held + 1);
      EXPECT_EQ(magnifier->GetPrice(), before + 100);
    }
    UIDialogMgr::Ins()->CloseAllDialog();
    app->Seconds(1);
  }
}

// A booster in its unlimited-use time shows its clock at the tile's foot; once picked, its tick stands clear of
// that clock, in the same place as on a booster counted by number, whose count it covers.
TEST_F(LevelDialogsTest, ATimedBoostersTickStandsClearOfItsClock) {
  ToolJson::Find("tol_04")->Unlock();
  ToolJson::Find("tol_03")->Unlock();
  Records().resRecords->AddRes("tol_03", 2, false);
  Records().timeRecords->AddRecord("tol_04", 3600);
  GlobalParamLogic::AddToPropList("tol_03");
  ASSERT_TRUE(LvStartDialog::Open());
  app->Seconds(1);
  auto child = [&](const char* slotName, const char* name) -> const engine::Node* {
    const engine::Node* slot = app->Find(slotName);
    if (!slot) return nullptr;
    for (const auto& c : slot->Children()) {
      if (c->Name() == name) return c.get();
    }
    return nullptr;
  };
  const engine::Node* tick = child("slot_tol_04", "picked");
  const engine::Node* clock = child("slot_tol_04", "time");
  const engine::Node* ownedTick = child("slot_tol_03", "picked");
  ASSERT_TRUE(ownedTick && ownedTick->ActiveInHierarchy()) << "the owned booster picked before";
  EXPECT_EQ(ownedTick->AnchoredPosition(), tick->AnchoredPosition()) << "the two ticks stand in different places";
  EXPECT_FALSE(child("slot_tol_03", "count")->ActiveSelf()) << "the tick takes the count's corner";
  ASSERT_TRUE(tick && clock);
  ASSERT_TRUE(tick->ActiveInHierarchy()) << "a timed booster is picked by itself";
  ASSERT_TRUE(clock->ActiveInHierarchy());
  const auto a = tick->WorldCorners();
  const auto b = clock->WorldCorners();
  const bool apart = a[2].x <= b[0].x || b[2].x <= a[0].x || a[2].y <= b[0].y || b[2].y <= a[0].y;
  EXPECT_TRUE(apart) << "the tick lies on the clock";
}

// In a booster's lesson the "Use it!" button stands below the dialog's window, over none of its buttons, and
// neither those buttons nor the taught slot under its lifted tile are drawn.
TEST_F(LevelDialogsTest, TheLessonsButtonStandsClearOfTheDialogsButtons) {
  for (const char* id : {"tol_03", "tol_04", "tol_05"}) ToolJson::Find(id)->Unlock();
  ASSERT_TRUE(LvStartDialog::OpenGuideDialog([] {}, "tol_05"));
  app->Seconds(1);
  const engine::Node* state = app->Find("guide");
  ASSERT_TRUE(state && state->ActiveInHierarchy());
  const engine::Node* guide = nullptr;
  for (const auto& child : state->Children()) {
    if (child->Name() == "guide") guide = child.get();
  }
  ASSERT_TRUE(guide);
  const auto g = guide->WorldCorners();
  for (const char* name : {"video", "ok"}) {
    const engine::Node* button = app->Find(name);
    ASSERT_TRUE(button) << name;
    const auto b = button->WorldCorners();
    const bool apart = g[2].x <= b[0].x || b[2].x <= g[0].x || g[2].y <= b[0].y || b[2].y <= g[0].y;
    EXPECT_TRUE(apart) << "the lesson's button lies over " << name;
    EXPECT_EQ(engine::AlphaGroup::AlphaOf(*button), 0) << name << " shows behind the lesson's button";
  }
  const engine::Node* slot = app->Find("slot_tol_05");
  ASSERT_TRUE(slot);
  EXPECT_EQ(engine::AlphaGroup::AlphaOf(*slot), 0) << "the taught slot's badge shows behind its lifted tile";
  const engine::Node* close = app->Find("close");
  EXPECT_FALSE(close && close->ActiveInHierarchy()) << "the window's close shows under the lesson's dim";
}

// The plain level-start dialog forgets earlier picks, offers its video only while all three boosters are
// unlocked, and begins only with a life.
TEST_F(LevelDialogsTest, ThePlainLevelStartEmptiesThePicksAndShowsItsVideoOnlyWithEveryBooster) {
  GlobalParamLogic::AddToPropList("tol_03");
  ASSERT_TRUE(LvStartNoStreakDialog::Open());
  app->Seconds(1);
  EXPECT_TRUE(GlobalParamLogic::useItemList.empty());
  EXPECT_FALSE(app->Tap("video"));
  ASSERT_TRUE(app->Tap("ok"));
  app->Seconds(1);
  EXPECT_TRUE(Open().empty()) << "begin with a life leaves";

  for (const char* id : {"tol_03", "tol_04", "tol_05"}) ToolJson::Find(id)->Unlock();
  Records().lifeRecords->SpendLife(Records().lifeRecords->GetLifeNum());
  ASSERT_TRUE(LvStartNoStreakDialog::Open());
  app->Seconds(1);
  EXPECT_TRUE(app->Tap("video"));
  ASSERT_TRUE(app->Tap("ok"));
  app->Seconds(1);
  EXPECT_EQ(Open(), std::vector<std::string>{"0013"}) << "begin without a life stays";
  EXPECT_EQ(video->shown, 0);
}

TEST_F(LevelDialogsTest, TheWinScreensActionDoesNotOutliveItsOpening) {
  int ran = 0;
  Records().lifeRecords->SpendLife(4);
  ASSERT_FALSE(Records().lifeRecords->HasLife(1));
  ASSERT_TRUE(LvStartDialog::Open([&] { ++ran; }, true));
  app->Seconds(1);
  ASSERT_TRUE(app->Tap("ok"));
  app->Frames(2);
  EXPECT_EQ(ran, 1) << "the stored action needs no life";
  UIDialogMgr::Ins()->CloseAllDialog();
  app->Seconds(1);

  ASSERT_TRUE(LvStartDialog::Open([&] { ++ran; }, true));
  UIDialogMgr::Ins()->CloseAllDialog();
  app->Seconds(1);
  ASSERT_TRUE(LvStartDialog::Open());
  app->Seconds(1);
  EXPECT_TRUE(app->Find("close") && app->Find("close")->ActiveInHierarchy()) << "a plain open shows its close";
  ASSERT_TRUE(app->Tap("ok"));
  app->Frames(2);
  EXPECT_EQ(ran, 1) << "an action stored for an earlier opening does not run";
}

TEST_F(LevelDialogsTest, AVideoAfterAClimbPastTheRowsPaysOnceAndLeaves) {
  int rank = 600;
  auto& links = LevelFlowLinks::Of(app->World()).weeklyRank;
  links.rank = [&] { return rank; };
  // Far past what the rows of the strip cover.
  links.climb = [&] { rank -= 40; };
  links.playerAt = [](int r) { return WeeklyRankEntry{"Rival " + std::to_string(r), ""}; };
  const int before = Records().starRecords->starCount;
  SuccessDialog* dialog = SuccessDialog::Open();
  ASSERT_TRUE(dialog);
  app->Seconds(3);
  ASSERT_TRUE(app->Tap("video"));
  ASSERT_TRUE(app->Tap("video"));
  app->Frames(2);
  EXPECT_EQ(video->shown, 1) << "a double tap plays one video";
  const int extra = dialog->successLottery->GetExternAddStarNum();
  EXPECT_GT(extra, 0);
  video->Pay();
  app->Seconds(4);
  EXPECT_EQ(Records().starRecords->starCount, before + extra);
  EXPECT_EQ(rank, 520) << "the win and the video each climb once";
  EXPECT_TRUE(Open().empty()) << "the dialog leaves by itself";
}

// What a row of the weekly strip reads, in order.
std::vector<std::string> RowTexts(const engine::Node& row) {
  std::vector<std::string> out;
  for (engine::Label* label : row.GetAllInChildren<engine::Label>()) {
    if (!label->Text().empty()) out.push_back(label->Text());
  }
  return out;
}

TEST_F(LevelDialogsTest, TheWeeklyStripShowsEachPlayersPlaceAndNoStars) {
  auto& links = LevelFlowLinks::Of(app->World()).weeklyRank;
  int rank = 720;
  links.rank = [&] { return rank; };
  links.climb = [&] { rank -= 5; };
  links.playerAt = [](int r) { return WeeklyRankEntry{"Rival " + std::to_string(r), ""}; };
  Records().starRecords->AddStar(237);
  Records().SetUserName("Me", false);
  SuccessDialog* dialog = SuccessDialog::Open();
  ASSERT_TRUE(dialog && dialog->starPlayerRank);
  app->Seconds(3);
  const StarPlayerRank& strip = *dialog->starPlayerRank;
  ASSERT_FALSE(strip.rows.empty());
  for (size_t i = 0; i < strip.rows.size(); ++i) {
    const int place = strip.rowRanks[i];
    ASSERT_THAT(RowTexts(*strip.rows[i]),
                ::testing::ElementsAre(std::to_string(place), "Rival " + std::to_string(place)))
        << "a rival's row is its place and name, with no score beside it";
  }
  EXPECT_THAT(RowTexts(*strip.playerSlot), ::testing::ElementsAre("715", "Me"))
      << "the player's row shows the place reached, not the star total";
}

TEST_F(LevelDialogsTest, ALightningRunPastItsHourCallsThePlayerHomeAfterAWin) {
  EXPECT_FALSE(SuccessDialog::IsLightningChallengeEnd(app->World())) << "no run";
  LightningChallengeRecords& run = *Records().lightningChallenge;
  run.isStart = true;
  run.endTiming = "2000-01-01 00:00:00";
  EXPECT_TRUE(SuccessDialog::IsLightningChallengeEnd(app->World())) << "the run ends and its settlement waits";
  EXPECT_TRUE(run.isEnd);
}

TEST_F(LevelDialogsTest, LeavingFromAnyLossPageCostsOneLifeAndTheStreak) {
  ToolJson::Find("tol_04")->Unlock();
  const struct {
    const char* what;
    std::function<void()> open;
    std::vector<std::string> pages;
  } cases[] = {
      {"from the items page", [] { UILostItemDialog::Open("tol_04"); }, {"0021", "0022"}},
      {"from the streak page", [] { UILostWinRecordDialog::Open("tol_04"); }, {"0022"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int streakEnds = 0;
    LevelFlowLinks& links = LevelFlowLinks::Of(app->World());
    links.streakUnlocked = [] { return true; };
    links.streakWins = [&] { return streakEnds == 0 ? 2 : 0; };
    links.endStreak = [&] { ++streakEnds; };
    const int lives = Records().lifeRecords->GetLifeNum();
    c.open();
    for (const std::string& page : c.pages) {
      app->Seconds(1);
      ASSERT_EQ(Open(), std::vector<std::string>{page});
      ASSERT_TRUE(app->Tap("quit"));
    }
    app->Seconds(1);
    EXPECT_EQ(Open(), std::vector<std::string>{"0026"}) << "a booster was offered: the failure dialog follows";
    EXPECT_EQ(Records().lifeRecords->GetLifeNum(), lives - 1);
    EXPECT_EQ(streakEnds, 1);
    UIDialogMgr::Ins()->CloseAllDialog();
    app->Seconds(1);
  }
}

TEST_F(LevelDialogsTest, TheStreakPagesVideoCounterShowsOnlyWithACount) {
  // Both an offer whose video has a daily cap and one whose video has none.
  for (const char* tool : {"tol_04", "tol_06"}) {
    SCOPED_TRACE(tool);
    ToolJson::Find(tool)->Unlock();
    LevelFlowLinks& links = LevelFlowLinks::Of(app->World());
    links.streakUnlocked = [] { return true; };
    links.streakWins = [] { return 2; };
    UILostWinRecordDialog::Open(tool);
    app->Seconds(1);
    ASSERT_EQ(Open(), std::vector<std::string>{"0022"});
    const engine::Node* video = app->Find("video");
    ASSERT_TRUE(video);
    const engine::Node* pill = nullptr;
    for (const auto& child : video->Children()) {
      if (child->Name() == "today") pill = child.get();
    }
    ASSERT_TRUE(pill);
    const auto* label = pill->GetInChildren<engine::Label>(true);
    ASSERT_TRUE(label);
    EXPECT_EQ(pill->ActiveInHierarchy(), label->IsActiveAndEnabled() && !label->Text().empty())
        << "no dark pill stands empty beside the booster";
    UIDialogMgr::Ins()->CloseAllDialog();
    app->Seconds(1);
  }
}

TEST_F(LevelDialogsTest, EachFailureOffersItsOwnBoosterOnceItIsUnlocked) {
  const struct {
    FailReason reason;
    const char* toolId;
  } cases[] = {
      {FailReason::TimeOver, "tol_04"},       // the clock ran out: extra time
      {FailReason::NoSearch, "tol_09"},       // a stuck board: a shuffle
      {FailReason::NoDestroyItem, "tol_06"},  // a drop-down board with no triple: the magnifier
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.toolId);
    EXPECT_EQ(FailTipDialog::OfferFor(c.reason).toolId, c.toolId);
    ToolJson::Find(c.toolId)->Unlock();
    ASSERT_NE(FailTipDialog::Open(c.reason), nullptr);
    app->Seconds(1);
    EXPECT_EQ(Open(), std::vector<std::string>{"0025"});
    UIDialogMgr::Ins()->CloseAllDialog();
    app->Seconds(1);
  }
}

TEST_F(LevelDialogsTest, QuittingWithNothingAtStakeGoesHomeWithoutALife) {
  Records().resRecords->AddRes(Tol{"tol_02", 0, 3600});
  ASSERT_TRUE(Records().lifeRecords->IsUnlimitUseTime());
  const int lives = Records().resRecords->GetResNum("tol_02");
  ASSERT_TRUE(PauseDialog::Open());
  app->Seconds(1);
  ASSERT_TRUE(app->Tap("quit"));
  app->Seconds(1);
  EXPECT_TRUE(Open().empty()) << "no loss page: nothing is at stake";
  EXPECT_EQ(Records().resRecords->GetResNum("tol_02"), lives);
}

// Opened by its nickname alone (as the drive and the cheat panel do), the quit confirmation counts the pass's
// key a win would bring; without the pass, or with the numbers given, it shows what it is given.
TEST_F(LevelDialogsTest, TheQuitConfirmationShowsTheKeyAtStake) {
  auto keyCell = [this] {
    auto* dialog = app->World().FindObjectOfType<InterruptDialog>();
    return dialog && dialog->interruptItem1 ? dialog->interruptItem1.Get() : nullptr;
  };
  struct Case {
    bool pass;
    bool withNumbers;
    int keys;
  } cases[] = {{false, false, 0}, {true, false, 1}, {true, true, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "pass " << c.pass << ", numbers given " << c.withNumbers);
    if (c.pass) Records().passRecords->Unlock();
    if (c.withNumbers) {
      ASSERT_NE(InterruptDialog::Open(3, 2), nullptr);
    } else {
      ASSERT_NE(UIDialogMgr::Ins()->ShowDialogByNickName("0023"), nullptr);
    }
    app->Seconds(1);
    InterruptItem1* item = keyCell();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->keynum, c.keys);
    ASSERT_TRUE(item->keyNode);
    EXPECT_EQ(item->keyNode->ActiveSelf(), c.keys > 0);
    if (c.keys > 0) {
      const auto texts = app->Texts();
      EXPECT_NE(std::find(texts.begin(), texts.end(), "-" + std::to_string(c.keys)), texts.end());
    }
    UIDialogMgr::Ins()->CloseAllDialog();
    app->Seconds(1);
  }
}

// The level's HUD alone over the scene's UI, in a fresh player folder.
struct HudApp {
  TempFolder folder;
  engine::Ref<LevelHud> hud;
  UiApp app{UiAppOptions{.dataDir = folder.Path(), .scene = [this](engine::Node& root) {
                           AddSceneUi(root, {});
                           hud = &BuildLevelHud(root);
                         }}};
};

// The HUD's booster hint shows the booster's line, not its text id.
TEST(LevelHudTest, TheBoosterHintShowsItsLineInThePlayersLanguage) {
  HudApp h;
  h.app.Seconds(0.5f);
  ASSERT_TRUE(h.hud);
  h.hud->PlayBoosterHint("tol_06");
  h.app.Seconds(0.5f);
  const auto texts = h.app.Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Finds three alike and clears them for you."), texts.end());
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "tx0483"), texts.end());
}

// Every booster's line fits the suggestion over the tray in every language, the wand's long one too.
TEST(LevelHudTest, EveryBoosterLineFitsTheSuggestionInEveryLanguage) {
  HudApp h;
  h.app.Seconds(0.5f);
  ASSERT_TRUE(h.hud && h.hud->hintText && LanguageMgr::Ins());
  for (const char* language :
       {"English", "Italian", "French", "Portuguese", "CN", "CNT", "Korean", "Spanish", "German", "Japanese"}) {
    LanguageMgr::Ins()->ChangeLanguage(language);
    for (const char* booster : {"tol_06", "tol_07", "tol_08", "tol_09"}) {
      h.hud->PlayBoosterHint(booster);
      h.app.Seconds(0.1f);
      const engine::Label* label = h.hud->hintText->Mesh();
      ASSERT_NE(label, nullptr);
      EXPECT_TRUE(label->CurrentLayout().fits) << language << " " << booster << ": " << label->Text();
    }
  }
}

}  // namespace
}  // namespace larder::testing
