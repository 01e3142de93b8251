/*
 * Runs what follows a won level: a short effect, then the win dialog with its flying stars, star
 * lottery, weekly ranking and victory bar, and the ways out of it. The dialog opens with the star
 * total and rank from before the win, then lets the stars land, and the last landing releases the
 * flow and starts the rank's scroll. Continue leads through a possible chest, an interstitial and
 * the island progress to home, the next level or the start dialog; close goes home after the chest
 * and the interstitial. The state of these steps lives in a shared `WinFlow`, because videos, ads
 * and chests can finish after the dialog has gone. For the same reason delayed callbacks hold a
 * Ref to their component and test it before use.
 */
#include "level_ui/dialogs/win/win_dialogs.h"

#include <algorithm>

#include "data/config/rows/small_rows.h"
#include "data/config/rows/wheel_rows.h"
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
#include "ui/reward_dialogs/box_prize_dialog.h"
#include "ui/sound/sound_tables.h"
#include "ui/text/ui_clocks.h"
#include "ui/text/ui_numbers.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

// An unset node is skipped, so callers can pass optional parts without testing them.
void Show(const engine::Ref<engine::Node>& node, bool on) {
  if (node) node->SetActive(on);
}

}  // namespace

// SuccessEffectDialog

SuccessEffectDialog* SuccessEffectDialog::Open() { return UIDialogMgr::Open<SuccessEffectDialog>(kNickName); }

// The stage pops up from a fifth of its size, and the dialog then moves on by itself after
// `autoClose` seconds, with no tap needed.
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
    // A task level gets no win dialog: it goes straight back to the main scene.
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
  // Until SuccessDialog sets the real star count, the lottery shows a multiple of 5 on whatever
  // `starCount` holds.
  finalStarCount = LotteryStars(starCount, 5);
  multiple = 5;
  UpdateUI();
}

// Keeps `multiple` and `finalStarCount` in step. SuccessDialog calls it with the current multiple
// right after SetStarCount, which works out the product again for the new count.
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
    // While running, the cell under `index_` is lit. At rest its value must also match the
    // multiple, so a multiple set from outside, such as the 5 at the start, does not light a cell
    // of another value. `cells` and `values` are read by the same index, so `values` must be at
    // least as long.
    const bool lit = running_ ? static_cast<int>(i) == index_ : values[i] == multiple && static_cast<int>(i) == index_;
    cell->SetLocalScale(glm::vec3(lit ? 1.15f : 1.0f));
    if (engine::Node* glow = cell->Find("lit")) glow->SetActive(lit);
  }
}

void SuccessLottery::PlayStartAction() {
  running_ = true;
  // Starting from zero gives the first cell its full `stepSeconds` before the light moves.
  timing_ = 0;
}

void SuccessLottery::OnUpdate() {
  if (!running_ || values.empty()) return;
  timing_ += GetWorld().Time().DeltaTime();
  if (timing_ < stepSeconds) return;
  // Time beyond the step is dropped, so a long frame moves the light by one cell at most.
  timing_ = 0;
  const int last = static_cast<int>(values.size()) - 1;
  // The light bounces without stopping twice on an end cell: with five values it runs 3, 4, 3, 2,
  // 1, 0, 1. With a single value the direction flips at each step and the clamp holds the index at
  // 0.
  if (index_ + direction_ < 0 || index_ + direction_ > last) direction_ = -direction_;
  index_ = std::clamp(index_ + direction_, 0, last);
  SetMultiple(values[static_cast<size_t>(index_)]);
}

// UIVictoryProgress

void UIVictoryProgress::UpdateUI(bool updateProgress) {
  // The source is optional and is tested before the call, since calling an empty std::function
  // throws. With no source, or no wheel from it, the whole bar is hidden.
  auto& source = LevelFlowLinks::Of(GetWorld()).victoryProgress;
  const auto wheel = source ? source() : std::nullopt;
  Host().SetActive(wheel.has_value());
  if (!wheel || !bar) return;
  const int target = std::max(1, wheel->target);
  // With `updateProgress` false the bar shows the state before this win: count 3 of 5 reads "2/
  // 5", and with true "3/ 5". A count of 0 stays at 0.
  const int shown = std::max(0, wheel->count - (updateProgress ? 0 : 1));
  kit::SetBar(*bar, std::clamp(static_cast<float>(shown) / target, 0.0f, 1.0f),
              std::to_string(shown) + "/ " + std::to_string(target));
}

// Only records the start and end values; OnUpdate does the moving. For count 5 of 5 the bar goes
// from 0.8 to 1. The end value is left unclamped, and OnUpdate limits what is drawn.
void UIVictoryProgress::PlayeProgressAnimation() {
  auto& source = LevelFlowLinks::Of(GetWorld()).victoryProgress;
  const auto wheel = source ? source() : std::nullopt;
  if (!wheel || !bar) return;
  const int target = std::max(1, wheel->target);
  progress =
      ProgressEffect{.startValue = std::clamp(static_cast<float>(std::max(0, wheel->count - 1)) / target, 0.0f, 1.0f),
                     .targetValue = static_cast<float>(wheel->count) / target};
}

void UIVictoryProgress::OnUpdate() {
  if (!progress || !bar) return;
  ProgressEffect& effect = *progress;
  effect.timing += GetWorld().Time().DeltaTime();
  // The animation takes one second, so the seconds passed serve directly as the share of the way.
  const float t = std::clamp(effect.timing, 0.0f, 1.0f);
  kit::SetBar(*bar, std::clamp(effect.startValue + t * (effect.targetValue - effect.startValue), 0.0f, 1.0f));
  if (effect.timing < 1) return;
  // Must be read before the reset below: `effect` refers into `progress` and is dead once that is
  // cleared.
  const bool full = effect.targetValue >= 1;
  progress.reset();
  // The moving bar was drawn without a label; this final redraw sets the exact value together with
  // its "count/ target" text.
  UpdateUI(true);
  if (full) PlayeBoxAnimation();
}

void UIVictoryProgress::PlayeBoxAnimation() {
  // Two yoyo loops go up to 1.25 and back, so the box ends at the size it started with.
  if (box) engine::TweenScale(*box, 1.25f, 0.25f).SetLoops(2, engine::LoopType::Yoyo);
}

// SuccessCountPrize

void SuccessCountPrize::SetUpData() {
  // Takes the current wheel's row from the records. It has to be called again whenever the wheel
  // changes, as CheckRecPrize does, or the bar would still measure against the old goal.
  RecordMgr* records = RecordMgr::Ins();
  victoryJson = records ? records->victoryRecords->GetCurJson() : nullptr;
  UpdateUI();
}

void SuccessCountPrize::UpdateUI() {
  RecordMgr* records = RecordMgr::Ins();
  if (!records || !victoryJson) return;
  const int count = records->victoryRecords->victoryCount;
  // The floor of 1 only guards the division; the label prints the row's own `mu`.
  const int mu = std::max(1, victoryJson->mu);
  if (progressText) progressText->SetText(std::to_string(count) + "/ " + std::to_string(victoryJson->mu));
  if (progressui) kit::SetBar(*progressui, std::clamp(static_cast<float>(count) / mu, 0.0f, 1.0f));
}

// Opens the prize box if the goal is reached, and otherwise runs `finishAction` at once. Either
// way the caller's next step hangs on `finishAction`, so a path that leaves it out would stop the
// flow.
void SuccessCountPrize::CheckRecPrize(const std::function<void()>& finishAction) {
  RecordMgr* records = RecordMgr::Ins();
  if (!records || !victoryJson || records->victoryRecords->victoryCount < victoryJson->mu) {
    if (finishAction) finishAction();
    return;
  }
  engine::Ref<SuccessCountPrize> self(this);
  BoxPrizeDialog::Open(victoryJson->tol, [self, finishAction] {
    // The next wheel is generated before SetUpData, which then reads the new goal. The records
    // advance even if this component has gone by the time the box closes.
    if (RecordMgr* r = RecordMgr::Ins()) r->victoryRecords->GenNextWheelData();
    if (SuccessCountPrize* prize = self.Get()) prize->SetUpData();
    if (finishAction) finishAction();
  });
}

// StarPlayerItem

void StarPlayerItem::SetUpData(const StarRankRecords::RankVal& rankval) {
  rankidx = rankval.rankidx;
  playerid = rankval.playerid;
  UpdateUI();
}

// The highlight goes by rank, not by `playerid`, and is false without records.
bool StarPlayerItem::IsMe() const {
  RecordMgr* records = RecordMgr::Ins();
  return records && records->starRankRecords->myrankidx == rankidx;
}

void StarPlayerItem::UpdateUI() {
  if (root) root->SetActive(true);
  if (myyellowbg) myyellowbg->SetActive(IsMe());
  if (randidxText) randidxText->SetText(std::to_string(rankidx));
  if (!playerNameText) return;
  if (playerid == "my") {
    playerNameText->SetText(playerid);
    return;
  }
  // An id without a row, or a missing JsonMgr, gives an empty name rather than the text of the
  // previous player.
  const PlayerJson* player = JsonMgr::Ins() ? JsonMgr::Ins()->FindById<PlayerJson>(playerid) : nullptr;
  playerNameText->SetText(player ? player->na : "");
}

// SuccessDialogStarSlot

void SuccessDialogStarSlot::SetStar(int stars) {
  if (starNum) starNum->SetNum(stars);
}

// StarPlayerRank

float StarPlayerRank::RowY(int row) const { return -row * rowHeight; }

// Rebuilds the strip around `rank`: the old rows are destroyed, new ones made from ScrollRowRanks,
// the content centred on the player and the player's own row redrawn. On opening, SuccessDialog
// passes the rank held before the climb, so that PlayMoveSlotEffect has somewhere to scroll from.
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
    // Anchor and pivot both sit at the top centre, so RowY is the distance of the row's top edge
    // below the content's top. ContentY relies on this.
    row.SetAnchors({0.5f, 1}, {0.5f, 1});
    row.SetPivot({0.5f, 1});
    row.SetAnchoredPosition({0, RowY(static_cast<int>(i))});
    rows.emplace_back(&row);
  }
  SetPlayerPos(GetMyRankSlot(rank));
  ShowPlayer(rank);
}

// A negative row, meaning the rank is not among the rows, leaves the content where it is.
void StarPlayerRank::SetPlayerPos(int row) {
  // The content scrolls so that the row stands in the middle of the viewport, under the player's row.
  if (row >= 0 && content) content->SetAnchoredPosition({0, ContentY(row)});
}

// With rows 100 high and a view of 300, row 4 gives 400 + 50 - 150 = 300. Its centre lies 450
// below the content's top, so moving the content up by 300 brings it to 150, the middle of the
// view.
float StarPlayerRank::ContentY(int row) const { return -RowY(row) + rowHeight * 0.5f - viewHeight * 0.5f; }

// The player's row lives in `playerSlot`, not in the scrolling content, so it stands still while
// the others pass. It is replaced as a whole for each new rank and drawn 10 wider than the rest.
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

// SuccessDialogEffect

void SuccessDialogEffect::PlayButtonEffect() {
  if (button) engine::TweenScale(*button, 1.1f, 0.2f).SetLoops(2, engine::LoopType::Yoyo);
}

// Shows a climb by scrolling the content under the player's fixed row until the new rank's place
// is in the middle. `strip` must already hold rows that reach `rank`.
void SuccessDialogEffect::PlayMoveSlotEffect(StarPlayerRank& strip, int rank,
                                             const std::function<void()>& OnFinishAction) {
  const int row = strip.GetMyRankSlot(rank);
  // With no row to go to, the finish still runs, since the victory bar and the button's bounce
  // wait for it.
  if (row < 0 || !strip.content) {
    if (OnFinishAction) OnFinishAction();
    return;
  }
  if (strip.playerSlot) engine::TweenScale(*strip.playerSlot, 1.08f, 0.2f).SetLoops(2, engine::LoopType::Yoyo);
  engine::Ref<StarPlayerRank> self(&strip);
  engine::TweenAnchored(*strip.content, {0, strip.ContentY(row)}, 0.8f)
      .SetEase(engine::Ease::InOutSine)
      .OnComplete([self, rank, OnFinishAction] {
        // The rank's number changes only on arrival, so the old one stands during the scroll. The
        // finish runs even if the strip has gone.
        if (self) self->ShowPlayer(rank);
        if (OnFinishAction) OnFinishAction();
      });
}

void SuccessDialogEffect::PlayStarEffect(glm::vec2 offset, float delay, const std::function<void()>& OnFinishAction) {
  engine::Node* folder = effectFolder.Get();
  engine::Node* from = starPos.Get();
  engine::Node* to = starEndEffectPos.Get();
  // With a part missing no star is made, but the landing is still reported, so a caller that
  // counts landings can finish.
  if (!folder || !from || !to) {
    if (OnFinishAction) OnFinishAction();
    return;
  }
  engine::Random& rng = GetWorld().Rng();
  engine::Node& star = folder->AddUiChild("flying_star");
  star.SetSize({90, 90});
  kit::Icon(star, "star", 90);
  // Start and end are turned into the folder's own space, because the two nodes may sit under
  // other parents. The start is scattered: an offset of {100, 100} spreads it by up to 100 either
  // way on both axes.
  const glm::vec3 start = folder->InverseTransformPoint(from->WorldPosition()) +
                          glm::vec3(rng.Range(-offset.x, offset.x), rng.Range(-offset.y, offset.y), 0);
  const glm::vec3 end = folder->InverseTransformPoint(to->WorldPosition());
  star.SetLocalPosition(start);
  star.SetLocalScale(glm::vec3(0));
  engine::Ref<engine::Node> starRef(&star);
  engine::TweenScale(star, 1.0f, 0.25f).SetDelay(delay).SetEase(engine::Ease::OutBack);
  // The pop takes 0.25 s and the flight starts at 0.3 s, so a star lands 0.85 s after its delay; a
  // tenth star, delayed by 0.9 s, lands at 1.75 s.
  engine::TweenPosition(star, end, 0.55f)
      .SetDelay(delay + 0.3f)
      .SetEase(engine::Ease::InQuad)
      .OnComplete([starRef, OnFinishAction] {
        if (engine::Node* s = starRef.Get()) s->GetWorld().Destroy(*s);
        if (OnFinishAction) OnFinishAction();
      });
}

// SuccessDialog

SuccessDialog* SuccessDialog::Open() { return UIDialogMgr::Open<SuccessDialog>(kNickName); }

void SuccessDialog::OnInitParam(const UiParams& /*uiParams*/) {
  // The ranking shows only with a weekly rank to climb; decided before the window is laid out.
  Show(rankPanel, LevelFlowLinks::Of(GetWorld()).weeklyRank.Connected());
  // Settled here along with the ranking, so a hidden bar does not count in the window's layout.
  if (victoryProgress) {
    auto& source = LevelFlowLinks::Of(GetWorld()).victoryProgress;
    victoryProgress->Host().SetActive(source && source().has_value());
  }
}

// Sets everything to how it stood before the win, then starts the stars and the lottery after
// short delays. The real star count must be taken off the total before ShownWinStars replaces it
// further down.
void SuccessDialog::OnInitUI() {
  engine::World& world = GetWorld();
  LevelFlowLinks& links = LevelFlowLinks::Of(world);
  GameRunningData* running = GameRunningData::Ins();
  starCount = running ? running->starRealCount : 0;
  if (RecordMgr* records = RecordMgr::Ins()) shownTotal_ = records->starRecords->starCount;
  // The record already holds this win's stars, so they are taken off for the start: with 120
  // recorded and 8 won, the label begins at 112 and the stars bring it back to 120.
  if (totalStars) totalStars->SetText(std::to_string(shownTotal_ - starCount));
  shownTotal_ -= starCount;

  const bool ranked = links.weeklyRank.Connected();
  // The rank is read here before climb() is called below, so the strip opens at the old place.
  if (ranked && starPlayerRank) starPlayerRank->InitPlayerRank(links.weeklyRank.rank());
  if (ranked && timeString && links.weeklyRank.weekEnd) timeString->SetTargetDate(links.weeklyRank.weekEnd(), 1);

  UpdateUI();
  // From here on `starCount` is the number to show, not the one earned. The total still ends
  // right, because PlayStarEffect takes its rise from the record.
  starCount = ShownWinStars(starCount);
  if (starSlot) starSlot->SetStar(starCount);
  if (SuccessLottery* lottery = successLottery.Get()) {
    lottery->SetStarCount(starCount);
    lottery->SetMultiple(lottery->GetMultiple());
  }
  engine::Ref<SuccessDialog> self(this);
  GameExtensions::StartDelayAction(*this, 0.2f, [self] {
    SuccessDialog* d = self.Get();
    if (!d) return;
    LevelFlowLinks& l = LevelFlowLinks::Of(d->GetWorld());
    // The climb comes before the flight: when the last star lands, rank() must already give the
    // new place for the strip to scroll to.
    if (l.weeklyRank.Connected()) l.weeklyRank.climb();
    d->PlayStarEffect(d->starCount, [self] {
      SuccessDialog* dialog = self.Get();
      if (!dialog) return;
      // These run only after the stars have landed and any scroll of the ranking is over.
      if (dialog->victoryProgress) dialog->victoryProgress->PlayeProgressAnimation();
      if (dialog->effect) dialog->effect->PlayButtonEffect();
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
  // The reverse of this dialog's own button: if closing is offered here, the flag is set, and
  // DoNextButtonStep passes it on so that the start dialog hides its close button. The flag is
  // never cleared here.
  if (!hide) flow->hideCloseButton = true;
  Show(closeButton, !hide);
}

// A video can be tapped before this delayed start. OnAdClick has then already read the extra
// stars, and a lottery started now would move away from the multiple they were based on.
void SuccessDialog::OnAnimatorSceneInComplete() {
  if (SuccessLottery* lottery = successLottery.Get(); lottery && !flow->isClickAD && !flow->isPlayAd) {
    lottery->PlayStartAction();
  }
}

void SuccessDialog::PlayStarEffect(int count, const std::function<void()>& finish) {
  // At least one star flies, even for a count of 0, and at most ten: 25 stars are shown as 10.
  const int k = std::clamp(count, 1, 10);
  // Shared by all the flights' callbacks, so that the end is found by counting landings.
  auto landed = std::make_shared<int>(0);
  engine::Ref<SuccessDialog> self(this);
  // The total counts up to what the record holds as the stars land.
  RecordMgr* records = RecordMgr::Ins();
  const int target = records ? records->starRecords->starCount : shownTotal_;
  // Without records the target equals the shown total and the rise is 0; a record below the shown
  // total also gives 0, so the label does not count down.
  const int rise = std::max(0, target - shownTotal_);
  const int perStar = rise / k;
  // Ends the animation state in the flow and allows the video again unless `isPlayAd` is set. Then
  // `finish` either follows the ranking's scroll or runs at once when there is no ranking.
  auto onLast = [self, finish] {
    SuccessDialog* d = self.Get();
    if (!d) return;
    d->flow->isPlayAnimation = false;
    d->flow->isADClickable = !d->flow->isPlayAd;
    PlayLevelSound(&GameSoundData::gameWinStar);
    LevelFlowLinks& links = LevelFlowLinks::Of(d->GetWorld());
    if (d->starPlayerRank && d->effect && links.weeklyRank.Connected()) {
      d->effect->PlayMoveSlotEffect(*d->starPlayerRank, links.weeklyRank.rank(), finish);
    } else if (finish) {
      finish();
    }
  };
  SuccessDialogEffect* flights = effect.Get();
  if (!flights || !flights->effectFolder || !flights->starPos || !flights->starEndEffectPos) {
    onLast();
    return;
  }
  for (int i = 0; i < k; ++i) {
    const bool last = i == k - 1;
    // The last star launched carries what the division leaves over: a rise of 23 over 10 stars
    // gives 2 for each of nine and 23 - 18 = 5 for the last, so the sum is exact.
    const int gain = last ? rise - perStar * (k - 1) : perStar;
    flights->PlayStarEffect({100, 100}, i * 0.1f, [self, landed, k, last, gain, onLast] {
      SuccessDialog* d = self.Get();
      if (!d) return;
      // The total is kept in the member, so the flight after a paid video goes on from where the
      // first one ended.
      d->shownTotal_ += gain;
      if (d->totalStars) d->totalStars->SetText(std::to_string(d->shownTotal_));
      ++*landed;
      // The last star's sound is played by `onLast`, so it is left out here to avoid playing it
      // twice.
      if (!last) PlayLevelSound(&GameSoundData::gameWinStar);
      if (*landed == k) onLast();
    });
  }
}

// Rebuilds the strip at the current rank at once, without the scroll.
void SuccessDialog::UpdatePlayerScore() {
  LevelFlowLinks& links = LevelFlowLinks::Of(GetWorld());
  if (starPlayerRank && links.weeklyRank.Connected()) starPlayerRank->InitPlayerRank(links.weeklyRank.rank());
}

void SuccessDialog::OnAdClick() {
  engine::World& world = GetWorld();
  // The flow decides whether the tap counts; nothing has been changed in the dialog if it refuses.
  if (!flow->TakeVideo(HasVideo(world, kVideoPlacement))) return;
  SuccessLottery* lottery = successLottery.Get();
  // The lottery is paused before its extra stars are read, so the multiple left on show is the one
  // that is paid.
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
    // Must come before PlayStarEffect, which takes its target from the record: added later, the
    // rise would be 0 and the total would not move.
    if (RecordMgr* records = RecordMgr::Ins()) records->starRecords->AddStar(extra);
    SuccessDialog* d = self.Get();
    if (!d) return;
    d->starCount = extra;
    if (d->starSlot) d->starSlot->SetStar(extra);
    LevelFlowLinks& links = LevelFlowLinks::Of(d->GetWorld());
    if (links.weeklyRank.Connected()) links.weeklyRank.climb();
    d->PlayStarEffect(extra, [self] {
      SuccessDialog* dialog = self.Get();
      if (!dialog) return;
      // After the stars the dialog continues by itself; `force` tells TakeContinue that this is
      // not a tap.
      GameExtensions::StartDelayAction(*dialog, 1.0f, [self] {
        if (SuccessDialog* s = self.Get()) s->OnContinueClick(true);
      });
    });
  });
}

// Closes the dialogs first and then goes on through the victory chest and the interstitial to
// DoNextButtonStep. The later steps hold the world and the shared flow instead of `this`, since
// they run after the dialog has been closed.
void SuccessDialog::OnContinueClick(bool force) {
  if (!flow->TakeContinue(force)) return;
  engine::World& world = GetWorld();
  CloseEveryDialog();
  std::shared_ptr<WinFlow> shared = flow;
  engine::World* w = &world;
  auto next = [w, shared] { ShowInterstitialThen(kVideoPlacement, [w, shared] { DoNextButtonStep(*w, shared); }); };
  // If the chest opens, it takes over `next`; otherwise `next` is run here, so the flow is carried
  // on by one side only.
  if (!TryShowVictoryDialog(world, next)) next();
}

// The same road as OnContinueClick, but its end is always the main scene: no island progress,
// start dialog or next level.
void SuccessDialog::OnClickClose() {
  if (!flow->TakeClose()) return;
  engine::World& world = GetWorld();
  CloseEveryDialog();
  engine::World* w = &world;
  auto next = [w] { ShowInterstitialThen(kVideoPlacement, [w] { GoToScene(*w, kMainScene); }); };
  if (!TryShowVictoryDialog(world, next)) next();
}

// True means the chest has opened and will run `next` itself. `next` is taken by value, so the
// caller still holds its own copy to run when the answer is false or no chest is linked.
bool SuccessDialog::TryShowVictoryDialog(engine::World& world, std::function<void()> next) {
  auto& open = LevelFlowLinks::Of(world).openFullVictoryChest;
  return open && open(std::move(next));
}

// May run twice for one win. The first pass opens the island progress and returns; its callback
// sets `isCloseIsLand` and calls again, and the second pass goes through to the choice of scene.
void SuccessDialog::DoNextButtonStep(engine::World& world, const std::shared_ptr<WinFlow>& flow) {
  LevelFlowLinks& links = LevelFlowLinks::Of(world);
  // Testing `isShowIsland` as well keeps the second pass in this branch even if the island has
  // stopped being active meanwhile.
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
    // A call that arrives while the island progress is still open stops here, so the scene does
    // not change under it.
    if (!flow->isCloseIsLand) return;
  }
  if (!flow->TakeNextStep()) return;
  // Reasons to go home come first, then the direct start of the level, and the start dialog only
  // when neither applies.
  if (HasMainMission(world, *flow) || IsLightningChallengeEnd(world)) {
    GoToScene(world, kMainScene);
    return;
  }
  // A level with a guide, or a player without an unlocked tool, skips the start dialog.
  if (HasGuide(world) || !HasUnlockTool()) {
    GoToScene(world, kGameScene);
    return;
  }
  engine::World* w = &world;
  // The dialogs before this one belong to the win, so the start dialog is given its own action:
  // begin loads the game scene anew.
  LvStartDialog::Open([w] { GoToScene(*w, kGameScene); }, flow->hideCloseButton);
}

namespace {

// A reason found to go home, told to the log.
bool CallsHome(std::string_view reason) {
  // Always returns true, so it can stand last in an && chain and log only when all the conditions
  // before it hold.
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
    // An activity counts only at the very level it starts on, not at later ones, and one that
    // starts at level 1 does not call home.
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
  // All three are needed: a race still running, or one that ended without rewards, does not call
  // the player home.
  return hunter->IsOpen() && hunter->isEnd && hunter->hasRewards &&
         CallsHome("RecordMgr.Ins.treasureHunterRecord.hasRewards");
}

}  // namespace

// Asks the reasons in turn and stops at the first yes. It is called when the win dialog opens and
// again on continue; apart from `backToMain`, each reason is judged afresh, so the second answer
// can differ from the first.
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

// More than a question: CheckEnd brings the challenge up to date first, and the settlement is
// judged on the result. DoNextButtonStep reaches it only when HasMainMission has said no.
bool SuccessDialog::IsLightningChallengeEnd(engine::World& world) {
  RecordMgr* records = RecordMgr::Ins();
  if (!records) return false;
  records->lightningChallenge->CheckEnd(world.Rng());
  return records->lightningChallenge->ShouldShowSettlement();
}

// The guide is looked up for the level the config now stands at; without a config the answer is
// no.
bool SuccessDialog::HasGuide(engine::World& world) {
  GameDataConfig* config = GameDataConfig::Ins();
  return config && GameGuides::Of(world).GetGameGuide(world, config->GetLevelInt()) != nullptr;
}

bool SuccessDialog::HasUnlockTool() { return FailTipDialog::HasUnlockTool(); }

}  // namespace larder
