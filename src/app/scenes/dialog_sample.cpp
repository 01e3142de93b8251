/*
 * Builds a scene whose buttons open dialogs, some of them over sample data. The managers and the
 * scene's dialog list are set up first, since the button handlers reach them through static calls
 * when pressed. Two buttons replace links of the world with sample answers before opening their
 * dialog, and those answers stay in place afterwards. Rewards are handed to GrantRewards, and the
 * coin counter follows the records by itself through CoinsView.
 */
#include "app/scenes/dialog_sample.h"

#include <memory>

#include "app/dialog_lists.h"
#include "app/dialog_samples.h"
#include "app/scenes/coins_view.h"
#include "data/records/record_mgr.h"
#include "engine/canvas/shape.h"
#include "engine/world.h"
#include "framework/scenes/loading_scenes.h"
#include "level_ui/dialogs/level_flow.h"
#include "level_ui/dialogs/loss/loss_dialogs.h"
#include "level_ui/dialogs/ports.h"
#include "level_ui/dialogs/start/lv_start_dialog.h"
#include "level_ui/dialogs/win/win_dialogs.h"
#include "ranking/leaderboards/world_rank_view.h"
#include "ui/feedback/ui_prize_mgr.h"
#include "ui/kit/kit.h"
#include "ui/ports.h"
#include "ui/reward_dialogs/box_prize_dialog.h"
#include "ui/reward_dialogs/prize_dialog_multiple.h"
#include "ui/reward_dialogs/prize_single_dialog.h"
#include "ui/scene_ui.h"
#include "ui/settings/setting_dialog.h"
#include "ui/sound/sound_tables.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

using engine::Node;

// A video that is always there and completes a second after it was asked for.
class SampleVideo final : public RewardedVideoPort {
 public:
  explicit SampleVideo(engine::Component& host) : host_(&host) {}
  bool HasAD(std::string_view) override { return true; }
  // Completion waits on the host component's delay, counted in real time. If the host is already
  // gone there is nothing to run the delay, so the request fails at once, provided the caller gave
  // a failure callback.
  void ShowVideo(const std::string&, std::function<void()> onComplete, std::function<void()> onFail) override {
    if (engine::Component* host = host_.Get()) {
      host->Delay(1, std::move(onComplete), engine::TimeKind::Real);
    } else if (onFail) {
      onFail();
    }
  }

 private:
  engine::Ref<engine::Component> host_;
};

// The sample's music, as the home screen would start it.
class SampleMusic : public engine::Component {
 protected:
  void OnStart() override {
    if (SoundMgr* table = SoundMgr::Ins()) table->PlayMainBGM();
  }
};

// Coins fly from the middle of the screen to the counter that shows them.
void FlyCoins(const engine::Ref<engine::Node>& counter) {
  // Does nothing when the prize manager or the counter is gone, so a late callback can still call
  // it.
  UIPrizeMgr* prizes = UIPrizeMgr::Ins();
  engine::Node* target = counter.Get();
  if (!prizes || !target) return;
  prizes->PlayFlyPrize(10, UIPrizeMgr::FlyPrizeType::Gold, &prizes->Host(), nullptr, target->Find("icon"), target);
}

}  // namespace

void BuildDialogSample(Node& root, const std::vector<NamedTemplate>& managers) {
  AddPersistentGroup(root, managers);
  std::vector<DialogTemplate> dialogs = MainSceneDialogs();
  // Adds two kinds of level flow dialog to the home list by name prefix, so a template whose name
  // continues after the nickname matches too.
  for (auto& t : LevelFlowDialogs()) {
    if (t.name.starts_with(UILostWinRecordDialog::kNickName) || t.name.starts_with(SuccessDialog::kNickName)) {
      dialogs.push_back(t);
    }
  }
  SceneUi ui = AddSceneUi(root, dialogs);
  Node& screen = *ui.content;
  kit::Room(screen);

  Node& top = kit::Row(screen, 24);
  top.SetAnchors({0.5f, 1}, {0.5f, 1});
  top.SetAnchoredPosition({0, -80});
  Node& coins = kit::Pill(top, "coins", {.icon = "coin", .text = "0", .width = 320});
  coins.Add<CoinsView>().amount = coins.Find("amount")->GetInChildren<UITexts>();
  kit::IconButton(top, "settings", "gear", kit::Tone::Blue, 120, [] { SettingDialog::Open(); });
  screen.Add<SampleMusic>();
  // The handlers run after this function has returned, so they hold a checked reference to the
  // counter instead of a plain one.
  const engine::Ref<engine::Node> counter(&coins);

  Node& actions = kit::Column(screen, 40);
  kit::IconButton(actions, "prize_list", "gift", kit::Tone::Green, 200, [counter] {
    const auto rewards = SampleRewards();
    // The rewards are copied into the callback because it can outlive the handler's local list.
    PrizeDialogMultiple::OpenAd(rewards, "prize_double", "", true, [rewards, counter] {
      GrantRewards(rewards);
      FlyCoins(counter);
    });
  });
  kit::IconButton(actions, "prize_single", "coin", kit::Tone::Orange, 200, [] {
    const Tol reward{"tol_01", 300, 0};
    PrizeDialogSingle::Open(reward, [reward] { GrantRewards({reward}); });
  });
  kit::IconButton(actions, "prize_box", "trophy", kit::Tone::Purple, 200,
                  [] { BoxPrizeDialog::Open({{"tol_01", 200, 0}, {"tol_04", 1, 0}, {"tol_09", 1, 0}}, {}); });
  kit::IconButton(actions, "level_start", "hammer", kit::Tone::Blue, 200, [] { LvStartDialog::Open(); });
  kit::IconButton(actions, "streak_detail", "lightning", kit::Tone::Orange, 200,
                  [] { WinningStreakDetailDialog::Open(); });
  // The streak's loss page, for a sample streak of two wins.
  engine::World* world = &root.GetWorld();
  kit::IconButton(actions, "streak_loss", "broken_heart", kit::Tone::Red, 200, [world] {
    LevelFlowLinks& links = LevelFlowLinks::Of(*world);
    links.streakUnlocked = [] { return true; };
    links.streakWins = [] { return 2; };
    UILostWinRecordDialog::Open("tol_04");
  });
  // The win dialog over a sample weekly ranking.
  kit::IconButton(actions, "win_sample", "star", kit::Tone::Green, 200, [world] {
    WeeklyRankLinks& rank = LevelFlowLinks::Of(*world).weeklyRank;
    // Both callbacks share this place, and a new press starts again at 40. Climbing takes 9 places
    // at a time and stops at 1: 40, 31, 22, 13, 4, 1.
    auto place = std::make_shared<int>(40);
    rank.rank = [place] { return *place; };
    rank.climb = [place] { *place = std::max(1, *place - 9); };
    rank.playerAt = [](int r) { return WeeklyRankEntry{"Player " + std::to_string(r), "fox"}; };
    // The end is worked out at each call as 277200 seconds ahead, 3 days and 5 hours, so it moves
    // along with the clock.
    rank.weekEnd = [world] { return engine::LocalTime{world->Clock().Now().seconds + 3 * 86400 + 5 * 3600}; };
    SuccessDialog::Open();
  });
  // The home screen's trophy button, there with --ranking-url only.
  ranking::AddLeaderboardButton(actions, 200);

  UiPorts& ports = UiPorts::Of(root.GetWorld());
  if (!ports.video) {
    // A video that is already connected is kept. The port hands out a raw pointer, so the lambda's
    // own copy of the shared pointer is what keeps the sample video alive.
    auto video = std::make_shared<SampleVideo>(*ui.dialogs);
    ports.video = [video] { return video.get(); };
  }
}

}  // namespace larder
