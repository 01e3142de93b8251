#include "level_ui/dialogs/win/win_dialogs.h"

#include <algorithm>

#include "data/config/tables/table_manager.h"
#include "data/records/liveops/activity_json.h"
#include "data/records/record_mgr.h"
#include "engine/anim/node_tweens.h"
#include "engine/canvas/image.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/world.h"
#include "framework/extensions/common_extensions.h"
#include "framework/extensions/game_extensions.h"
#include "framework/scenes/scene_names.h"
#include "gameplay/level/game_logic.h"
#include "gameplay/level/game_running_data.h"
#include "gameplay/level/global_events.h"
#include "level_ui/dialogs/flow_common.h"
#include "level_ui/dialogs/loss/loss_dialogs.h"
#include "level_ui/dialogs/ports.h"
#include "level_ui/dialogs/start/lv_start_dialog.h"
#include "level_ui/tutorial/game_guide.h"
#include "ui/buttons/ui_ad_button_block_adapter.h"
#include "ui/buttons/ui_button.h"
#include "ui/dialogs/ui_dialog.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/kit/kit.h"
#include "ui/sound/sound_tables.h"
#include "ui/text/ui_clocks.h"
#include "ui/text/ui_numbers.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

void Show(const engine::Ref<engine::Node>& node, bool on) {
  if (node) node->SetActive(on);
}

}  // namespace

// SuccessEffectDialog

SuccessEffectDialog* SuccessEffectDialog::Open() { return UIDialogMgr::Open<SuccessEffectDialog>(kNickName); }

void SuccessEffectDialog::OnInitUI() {
  if (engine::Node* s = stage.Get()) {
    s->SetLocalScale(glm::vec3(0.2f));
    engine::TweenScale(*s, 1.0f, 0.6f).SetEase(engine::Ease::OutBack);
  }
  engine::Ref<SuccessEffectDialog> self(this);
  GameExtensions::StartDelayAction(*this, autoClose, [self] {
    SuccessEffectDialog* effect = self.Get();
    if (!effect) return;
    engine::World& world = effect->GetWorld();
    effect->Host().SetActive(true);
    GameRunningData* running = GameRunningData::Ins();
    if (running && running->isTaskLevel) {
      GoToScene(world, kMainScene);
      return;
    }
    effect->CloseDialog();
    SuccessDialog::Open();
  });
}

// SuccessLottery

void SuccessLottery::OnStart() {
  finalStarCount = LotteryStars(starCount, 5);
  multiple = 5;
  UpdateUI();
}

void SuccessLottery::SetMultiple(int val) {
  finalStarCount = LotteryStars(starCount, val);
  multiple = val;
  UpdateUI();
}

void SuccessLottery::UpdateUI() {
  if (multipleText) multipleText->SetText("x" + std::to_string(multiple));
  if (starnumText) starnumText->SetTranslateFormat("tx0842", finalStarCount);
  for (size_t i = 0; i < cells.size(); ++i) {
    engine::Node* cell = cells[i].Get();
    if (!cell) continue;
    const bool lit = running_ ? static_cast<int>(i) == index_ : values[i] == multiple && static_cast<int>(i) == index_;
    cell->SetLocalScale(glm::vec3(lit ? 1.15f : 1.0f));
    if (engine::Node* glow = cell->Find("lit")) glow->SetActive(lit);
  }
}

void SuccessLottery::PlayStartAction() {
  running_ = true;
  timing_ = 0;
}

void SuccessLottery::OnUpdate() {
  if (!running_ || values.empty()) return;
  timing_ += GetWorld().Time().DeltaTime();
  if (timing_ < stepSeconds) return;
  timing_ = 0;
  const int last = static_cast<int>(values.size()) - 1;
  if (index_ + direction_ < 0 || index_ + direction_ > last) direction_ = -direction_;
  index_ = std::clamp(index_ + direction_, 0, last);
  SetMultiple(values[static_cast<size_t>(index_)]);
}

// UIVictoryProgress

void UIVictoryProgress::UpdateUI(bool updateProgress) {
  auto& source = LevelFlowLinks::Of(GetWorld()).victoryProgress;
  const auto progress = source ? source() : std::nullopt;
  Host().SetActive(progress.has_value());
  if (!progress || !bar) return;
  const int target = std::max(1, progress->target);
  const int shown = std::max(0, progress->count - (updateProgress ? 0 : 1));
  kit::SetBar(*bar, std::clamp(static_cast<float>(shown) / target, 0.0f, 1.0f),
              std::to_string(shown) + "/ " + std::to_string(target));
  to_ = static_cast<float>(progress->count) / target;
}

void UIVictoryProgress::PlayeProgressAnimation() {
  auto& source = LevelFlowLinks::Of(GetWorld()).victoryProgress;
  const auto progress = source ? source() : std::nullopt;
  if (!progress || !bar) return;
  const int target = std::max(1, progress->target);
  from_ = std::clamp(static_cast<float>(std::max(0, progress->count - 1)) / target, 0.0f, 1.0f);
  to_ = static_cast<float>(progress->count) / target;
  timing_ = 0;
}

void UIVictoryProgress::OnUpdate() {
  if (timing_ < 0 || !bar) return;
  timing_ += GetWorld().Time().DeltaTime();
  const float t = std::clamp(timing_, 0.0f, 1.0f);
  kit::SetBar(*bar, std::clamp(from_ + t * (to_ - from_), 0.0f, 1.0f));
  if (timing_ < 1) return;
  timing_ = -1;
  UpdateUI(true);
  if (to_ >= 1 && box) engine::TweenScale(*box, 1.25f, 0.25f).SetLoops(2, engine::LoopType::Yoyo);
}

// StarPlayerRank

float StarPlayerRank::RowY(int row) const { return -row * rowHeight; }

void StarPlayerRank::InitPlayerRank(int rank) {
  const WeeklyRankLinks& links = LevelFlowLinks::Of(GetWorld()).weeklyRank;
  if (!links.Connected() || !content) return;
  for (auto& row : rows) {
    if (row) GetWorld().Destroy(*row);
  }
  rows.clear();
  // Enough rows for two of the longest climbs below the player and two places above.
  rowRanks = ScrollRowRanks(rank, 31);
  for (size_t i = 0; i < rowRanks.size(); ++i) {
    const WeeklyRankEntry entry = links.playerAt(rowRanks[i]);
    engine::Node& row = kit::RankRow(
        *content, {.rank = rowRanks[i], .avatar = entry.avatar, .name = entry.name, .scoreIcon = ""}, rowWidth);
    row.SetAnchors({0.5f, 1}, {0.5f, 1});
    row.SetPivot({0.5f, 1});
    row.SetAnchoredPosition({0, RowY(static_cast<int>(i))});
    rows.emplace_back(&row);
  }
  PlaceAt(GetMyRankSlot(rank));
  ShowPlayer(rank);
}

void StarPlayerRank::PlaceAt(int row) {
  // The content scrolls so that the row stands in the middle of the viewport, under the player's row.
  if (row >= 0 && content) content->SetAnchoredPosition({0, ContentY(row)});
}

float StarPlayerRank::ContentY(int row) const { return -RowY(row) + rowHeight * 0.5f - viewHeight * 0.5f; }

void StarPlayerRank::ShowPlayer(int rank) {
  engine::Node* slot = playerSlot.Get();
  RecordMgr* records = RecordMgr::Ins();
  if (!slot || !records) return;
  for (const auto& child : slot->Children()) GetWorld().Destroy(*child);
  kit::RankRow(*slot,
               {.rank = rank,
                .avatar = records->GetUserAvatarSprite(),
                .name = records->GetUserName("Player"),
                .mine = true,
                .scoreIcon = ""},
               rowWidth + 10);
}

void StarPlayerRank::MoveTo(int rank, const std::function<void()>& done) {
  const int row = GetMyRankSlot(rank);
  if (row < 0 || !content) {
    if (done) done();
    return;
  }
  if (playerSlot) engine::TweenScale(*playerSlot, 1.08f, 0.2f).SetLoops(2, engine::LoopType::Yoyo);
  engine::Ref<StarPlayerRank> self(this);
  engine::TweenAnchored(*content, {0, ContentY(row)}, 0.8f)
      .SetEase(engine::Ease::InOutSine)
      .OnComplete([self, rank, done] {
        if (self) self->ShowPlayer(rank);
        if (done) done();
      });
}

// SuccessDialog

SuccessDialog* SuccessDialog::Open() { return UIDialogMgr::Open<SuccessDialog>(kNickName); }

void SuccessDialog::OnInitParam(const UiParams& /*uiParams*/) {
  // The ranking shows only with a weekly rank to climb; decided before the window is laid out.
  Show(rankPanel, LevelFlowLinks::Of(GetWorld()).weeklyRank.Connected());
  if (victoryProgress) {
    auto& source = LevelFlowLinks::Of(GetWorld()).victoryProgress;
    victoryProgress->Host().SetActive(source && source().has_value());
  }
}

void SuccessDialog::OnInitUI() {
  engine::World& world = GetWorld();
  LevelFlowLinks& links = LevelFlowLinks::Of(world);
  GameRunningData* running = GameRunningData::Ins();
  starCount = running ? running->starRealCount : 0;
  if (RecordMgr* records = RecordMgr::Ins()) shownTotal_ = records->starRecords->starCount;
  if (totalStars) totalStars->SetText(std::to_string(shownTotal_ - starCount));
  shownTotal_ -= starCount;

  const bool ranked = links.weeklyRank.Connected();
  if (ranked && starPlayerRank) starPlayerRank->InitPlayerRank(links.weeklyRank.rank());
  if (ranked && timeString && links.weeklyRank.weekEnd) timeString->SetTargetDate(links.weeklyRank.weekEnd(), 1);

  UpdateUI();
  starCount = ShownWinStars(starCount);
  if (starSlot) starSlot->SetNum(starCount);
  if (SuccessLottery* lottery = successLottery.Get()) {
    lottery->starCount = starCount;
    lottery->SetMultiple(lottery->multiple);
  }
  engine::Ref<SuccessDialog> self(this);
  GameExtensions::StartDelayAction(*this, 0.2f, [self] {
    SuccessDialog* d = self.Get();
    if (!d) return;
    LevelFlowLinks& l = LevelFlowLinks::Of(d->GetWorld());
    if (l.weeklyRank.Connected()) l.weeklyRank.climb();
    d->PlayStarEffect(d->starCount, [self] {
      SuccessDialog* dialog = self.Get();
      if (!dialog) return;
      if (dialog->victoryProgress) dialog->victoryProgress->PlayeProgressAnimation();
      if (dialog->okButton)
        engine::TweenScale(dialog->okButton->Host(), 1.1f, 0.2f).SetLoops(2, engine::LoopType::Yoyo);
      LevelFlowLinks& lf = LevelFlowLinks::Of(dialog->GetWorld());
      if (dialog->piggyBankIcon && dialog->piggyBankIcon->ActiveSelf() && lf.playPiggyBank) lf.playPiggyBank();
    });
  });
  // The lottery starts once the dialog has come in.
  GameExtensions::StartDelayAction(*this, 0.45f, kit::Bind(*this, &SuccessDialog::OnAnimatorSceneInComplete));
  if (links.IslandActive() && links.islandWin) links.islandWin();
  Show(piggyBankIcon, links.piggyBankShows && links.piggyBankShows());
}

void SuccessDialog::UpdateUI() {
  engine::World& world = GetWorld();
  const bool hide = HasMainMission(world, *flow) || HasGuide(world);
  if (!hide) flow->hideCloseButton = true;
  Show(closeButton, !hide);
}

void SuccessDialog::OnAnimatorSceneInComplete() {
  if (SuccessLottery* lottery = successLottery.Get(); lottery && !flow->isClickAD && !flow->isPlayAd) {
    lottery->PlayStartAction();
  }
}

void SuccessDialog::PlayStarEffect(int count, const std::function<void()>& finish) {
  const int k = std::clamp(count, 1, 10);
  engine::Node* folder = effectFolder.Get();
  engine::Node* from = starPos.Get();
  engine::Node* to = starEndEffectPos.Get();
  auto landed = std::make_shared<int>(0);
  engine::Ref<SuccessDialog> self(this);
  // The total counts up to what the record holds as the stars land.
  RecordMgr* records = RecordMgr::Ins();
  const int target = records ? records->starRecords->starCount : shownTotal_;
  const int rise = std::max(0, target - shownTotal_);
  const int perStar = rise / k;
  auto onLast = [self, finish] {
    SuccessDialog* d = self.Get();
    if (!d) return;
    d->flow->isPlayAnimation = false;
    d->flow->isADClickable = !d->flow->isPlayAd;
    PlayLevelSound(&GameSoundData::gameWinStar);
    LevelFlowLinks& links = LevelFlowLinks::Of(d->GetWorld());
    if (d->starPlayerRank && links.weeklyRank.Connected()) {
      d->starPlayerRank->MoveTo(links.weeklyRank.rank(), finish);
    } else if (finish) {
      finish();
    }
  };
  if (!folder || !from || !to) {
    onLast();
    return;
  }
  engine::Random& rng = GetWorld().Rng();
  for (int i = 0; i < k; ++i) {
    engine::Node& star = folder->AddUiChild("flying_star");
    star.SetSize({90, 90});
    kit::Icon(star, "star", 90);
    const glm::vec3 start = folder->InverseTransformPoint(from->WorldPosition()) +
                            glm::vec3(rng.Range(-100.0f, 100.0f), rng.Range(-100.0f, 100.0f), 0);
    const glm::vec3 end = folder->InverseTransformPoint(to->WorldPosition());
    star.SetLocalPosition(start);
    star.SetLocalScale(glm::vec3(0));
    engine::Ref<engine::Node> starRef(&star);
    const bool last = i == k - 1;
    const int gain = last ? rise - perStar * (k - 1) : perStar;
    engine::TweenScale(star, 1.0f, 0.25f).SetDelay(i * 0.1f).SetEase(engine::Ease::OutBack);
    engine::TweenPosition(star, end, 0.55f)
        .SetDelay(i * 0.1f + 0.3f)
        .SetEase(engine::Ease::InQuad)
        .OnComplete([self, starRef, landed, k, last, gain, onLast] {
          if (engine::Node* s = starRef.Get()) s->GetWorld().Destroy(*s);
          SuccessDialog* d = self.Get();
          if (!d) return;
          d->shownTotal_ += gain;
          if (d->totalStars) d->totalStars->SetText(std::to_string(d->shownTotal_));
          ++*landed;
          if (!last) PlayLevelSound(&GameSoundData::gameWinStar);
          if (*landed == k) onLast();
        });
  }
}

void SuccessDialog::OnAdClick() {
  engine::World& world = GetWorld();
  if (!flow->TakeVideo(HasVideo(world, kVideoPlacement))) return;
  SuccessLottery* lottery = successLottery.Get();
  if (lottery) lottery->PlayPauseAction();
  // What the video pays is fixed now; it is paid even if this dialog has gone when the video ends.
  const int extra = lottery ? lottery->GetExternAddStarNum() : 0;
  std::shared_ptr<WinFlow> shared = flow;
  engine::Ref<SuccessDialog> self(this);
  PlayVideo(world, adapter ? adapter->eventPage : std::string(kVideoPlacement), [self, shared, extra](bool paid) {
    if (!paid) {
      shared->VideoFailed();
      return;
    }
    if (GameRunningData* running = GameRunningData::Ins()) running->isShowInterstitialAD = true;
    shared->VideoPaid();
    if (RecordMgr* records = RecordMgr::Ins()) records->starRecords->AddStar(extra);
    SuccessDialog* d = self.Get();
    if (!d) return;
    d->starCount = extra;
    if (d->starSlot) d->starSlot->SetNum(extra);
    LevelFlowLinks& links = LevelFlowLinks::Of(d->GetWorld());
    if (links.weeklyRank.Connected()) links.weeklyRank.climb();
    d->PlayStarEffect(extra, [self] {
      SuccessDialog* dialog = self.Get();
      if (!dialog) return;
      GameExtensions::StartDelayAction(*dialog, 1.0f, [self] {
        if (SuccessDialog* s = self.Get()) s->OnContinueClick(true);
      });
    });
  });
}

void SuccessDialog::OnContinueClick(bool force) {
  if (!flow->TakeContinue(force)) return;
  engine::World& world = GetWorld();
  CloseEveryDialog();
  std::shared_ptr<WinFlow> shared = flow;
  engine::World* w = &world;
  auto next = [w, shared] { ShowInterstitialThen(kVideoPlacement, [w, shared] { DoNextButtonStep(*w, shared); }); };
  if (!TryShowVictoryDialog(world, next)) next();
}

void SuccessDialog::OnClickClose() {
  if (!flow->TakeClose()) return;
  engine::World& world = GetWorld();
  CloseEveryDialog();
  engine::World* w = &world;
  auto next = [w] { ShowInterstitialThen(kVideoPlacement, [w] { GoToScene(*w, kMainScene); }); };
  if (!TryShowVictoryDialog(world, next)) next();
}

bool SuccessDialog::TryShowVictoryDialog(engine::World& world, std::function<void()> next) {
  auto& open = LevelFlowLinks::Of(world).openFullVictoryChest;
  return open && open(std::move(next));
}

void SuccessDialog::DoNextButtonStep(engine::World& world, const std::shared_ptr<WinFlow>& flow) {
  LevelFlowLinks& links = LevelFlowLinks::Of(world);
  if (links.IslandActive() || flow->isShowIsland) {
    if (!flow->isShowIsland) {
      flow->isShowIsland = true;
      if (links.openIslandProgress) {
        engine::World* w = &world;
        links.openIslandProgress([w, flow] {
          flow->isCloseIsLand = true;
          DoNextButtonStep(*w, flow);
        });
        return;
      }
      flow->isCloseIsLand = true;
    }
    if (!flow->isCloseIsLand) return;
  }
  if (!flow->TakeNextStep()) return;
  if (HasMainMission(world, *flow) || IsLightningChallengeEnd(world)) {
    GoToScene(world, kMainScene);
    return;
  }
  if (HasGuide(world) || !HasUnlockTool()) {
    GoToScene(world, kGameScene);
    return;
  }
  engine::World* w = &world;
  LvStartDialog::Open([w] { GoToScene(*w, kGameScene); }, flow->hideCloseButton);
}

namespace {

// A reason found to go home, told to the log.
bool CallsHome(std::string_view reason) {
  engine::Log::Warning("SuccessDialog -> {}", reason);
  return true;
}

// An activity that starts at the next level and calls the player home for it.
bool ActivityStartCallsHome() {
  GameDataConfig* config = GameDataConfig::Ins();
  auto* rows = MainRows<ActivityJson>();
  if (!config || !rows) return false;
  const int level = config->GetLevelInt();
  for (const auto& row : *rows) {
    if (row->stlv == level && row->stlv >= 2 && row->IsBackToMain() && row->IsOpen()) {
      return CallsHome("activityJsons open : " + row->id);
    }
  }
  return false;
}

// A star goal reached: the home screen's star bar closes it and shows its reward. The stars count towards the
// goal from the first level on, so a goal filled before the bar opens calls the player home too.
bool StarWheelCallsHome() {
  RecordMgr* records = RecordMgr::Ins();
  return records && records->starRecords->GetStarWheel().IsFull() && CallsHome("StarWheel.IsFull()");
}

// A finished treasure race holds its rewards at home.
bool RaceResultsCallHome() {
  RecordMgr* records = RecordMgr::Ins();
  if (!records) return false;
  const auto& hunter = records->treasureHunterRecord;
  return hunter->IsOpen() && hunter->isEnd && hunter->hasRewards &&
         CallsHome("RecordMgr.Ins.treasureHunterRecord.hasRewards");
}

}  // namespace

bool SuccessDialog::HasMainMission(engine::World& world, WinFlow& flow) {
  if (flow.backToMain) return true;
  if (ActivityStartCallsHome()) return true;
  if (StarWheelCallsHome()) return true;
  // The activities' own reasons; the first start of one makes every later ask answer yes.
  auto& calls = LevelFlowLinks::Of(world).homeCalls;
  if (calls && calls()) {
    flow.backToMain = true;
    return true;
  }
  if (RaceResultsCallHome()) return true;
  if (GlobalEvents* hub = GlobalEvents::Ins(); hub && hub->NeedBackToMainScene()) return true;
  GameRunningData* running = GameRunningData::Ins();
  return running && running->isTaskLevel;
}

bool SuccessDialog::IsLightningChallengeEnd(engine::World& world) {
  RecordMgr* records = RecordMgr::Ins();
  if (!records) return false;
  records->lightningChallenge->CheckEnd(world.Rng());
  return records->lightningChallenge->ShouldShowSettlement();
}

bool SuccessDialog::HasGuide(engine::World& world) {
  GameDataConfig* config = GameDataConfig::Ins();
  return config && GameGuides::Of(world).GetGameGuide(world, config->GetLevelInt()) != nullptr;
}

bool SuccessDialog::HasUnlockTool() { return FailTipDialog::HasUnlockTool(); }

}  // namespace larder
