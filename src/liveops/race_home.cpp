/*
 * Opens and ends the races' queued pop-ups, builds and fills the parts of their strips and icons,
 * and runs their countdowns. A strip manager asks its race which view to show, and asks again on
 * each state change; the views then fetch the end time themselves and refresh their clocks once a
 * second. Remaining time is taken from the records' clock through SecondsUntil, so the dialogs and
 * strips agree on when a race is over. Callbacks that may run later hold weak or checked
 * references, because the view or task can be gone by then.
 */
#include "liveops/race_home.h"

#include "data/config/rows/tol_pack_json.h"
#include "data/records/liveops/activity_json.h"
#include "data/records/liveops/npc.h"
#include "data/records/record_env.h"
#include "engine/canvas/image.h"
#include "engine/canvas/shape.h"
#include "engine/log.h"
#include "framework/extensions/game_extensions.h"
#include "gameplay/level/game_logic.h"
#include "platform/ads/banner_ad.h"
#include "ui/kit/kit.h"
#include "ui/rewards/item_sprites.h"
#include "ui/rewards/ui_item_tol.h"
#include "ui/text/ui_clocks.h"
#include "ui/text/ui_text_base.h"

namespace larder {

void RaceTask::OnStart() {
  std::weak_ptr<MainSceneTask> weak = weak_from_this();
  // The finish handed to the dialog holds the task weakly, so a dialog that stays open does not
  // keep the task alive, and a late close after the task has gone does nothing.
  open_([weak] {
    if (auto task = weak.lock()) task->CallFinish();
  });
  // The wait runs on the level data holder, which outlives the home scene's objects.
  if (autoFinish_ > 0 && !isFinish) {
    if (GameDataConfig* host = GameDataConfig::Ins()) AutoFinish(*host, autoFinish_);
  }
}

// Without a queue the task is dropped. It is added before the queue runs, so that this very run
// can pick it.
void QueueRaceTask(std::shared_ptr<MainSceneTask> task) {
  MainSceneTaskManager* queue = MainSceneTaskManager::Ins();
  if (!queue) return;
  queue->AddTask(std::move(task));
  if (queue->Opened()) queue->DoLogic();
}

// Hands out the bare text of the clock, so the view can write its own countdown into it; null when
// the pill has no clock widget.
UITexts* StripClockText(engine::Node& parent, float width) {
  auto* clock = kit::Countdown(parent, "", kit::Tone::Blue, width).Get<UIDateTimeWidget>();
  return clock ? clock->dateTimeText.Get() : nullptr;
}

UITexts* BuildStripStandings(engine::Node& ranks, const std::string& caption, std::vector<StripRacerCell>& cells) {
  engine::Node& head = ranks.AddUiChild("head");
  head.Place({0.5f, 1}, {0, -10}, {600, 60});
  engine::Node& headRow = kit::Row(head, 16);
  kit::Caption(headRow, caption, {300, 50}, 36, kit::kInk);
  UITexts* time = StripClockText(headRow, 240);
  engine::Node& racers = ranks.AddUiChild("racers");
  racers.Place({0.5f, 0}, {0, 14}, {970, 170});
  engine::Node& racersRow = kit::Row(racers, 8);
  // Five cells of 186 take 930 of the 970 units, which leaves 40 for the gaps between them. The
  // cells are appended, so a vector that is not empty keeps its old entries in front.
  for (int i = 0; i < 5; ++i) cells.push_back(BuildStripRacerCell(racersRow, i, "star"));
  return time;
}

StripRacerCell BuildStripRacerCell(engine::Node& row, int index, const std::string& scoreIcon) {
  engine::Node& cell = kit::Panel(row, "racer" + std::to_string(index), {186, 170}, kit::kCreamDeep, 26);
  StripRacerCell parts;
  parts.root = &cell;
  engine::Node& avatar = kit::Avatar(cell, "smiling_face", 70);
  avatar.SetAnchoredPosition({-40, 38});
  parts.avatar = &avatar;
  engine::Node& rank = cell.AddUiChild("rank");
  rank.Place({0.5f, 0.5f}, {46, 40}, {60, 50});
  parts.userRank = &kit::Title(rank, "", 40, kit::kInk);
  engine::Node& name = cell.AddUiChild("name");
  name.Place({0.5f, 0.5f}, {0, -20}, {170, 36});
  parts.userName = &kit::Text(name, "", {.size = 28, .color = kit::kInk, .ellipsis = true, .literal = true});
  engine::Node& score = cell.AddUiChild("stars");
  score.Place({0.5f, 0.5f}, {0, -60}, {120, 40});
  engine::Node& scoreRow = kit::Row(score, 6);
  kit::Icon(scoreRow, scoreIcon, 36);
  parts.userStar = &kit::Text(scoreRow, "0", {.size = 32, .color = kit::kInk, .box = {60, 40}});
  // Added last so that it lies over the avatar, name and score. It takes no taps and starts
  // hidden; ShowStripRacer hides it again whenever a racer is shown.
  engine::Node& locked = cell.AddUiChild("locked");
  locked.Stretch();
  locked.Add<engine::Shape>(engine::ShapeStyle::Flat(kit::kCreamDeep, 26)).raycastTarget = false;
  kit::Icon(locked, "hourglass", 70);
  locked.SetActive(false);
  parts.lockedMark = &locked;
  return parts;
}

// Each part is tested on its own, so a cell that lacks some of them still shows the rest. The
// place comes from `racer.rank`, which the caller must have set, while the score is passed apart
// so that it can differ from the racer's stars.
void ShowStripRacer(StripRacerCell& cell, const Npc& racer, int score) {
  if (cell.lockedMark) cell.lockedMark->SetActive(false);
  if (cell.userName) cell.userName->SetText(racer.userName);
  if (cell.userStar) cell.userStar->SetText(score);
  if (cell.userRank) cell.userRank->SetText(racer.rank);
  // The picture is found by the child name "icon" inside the avatar; a racer without an icon gets
  // the same smiling face the cell was built with.
  if (engine::Node* icon = cell.avatar ? cell.avatar->Find("icon") : nullptr) {
    if (auto* image = icon->Get<engine::Image>())
      image->SetSprite(racer.userIcon.empty() ? "smiling_face" : racer.userIcon);
  }
}

UIButton& RaceIconLook(engine::Node& slot, const std::string& name, const std::string& sprite, const std::string& label,
                       engine::Ref<UITexts>& timeText, std::function<void()> onClick) {
  kit::ActivityIconParts parts = kit::ActivityIcon(slot, name, sprite, std::move(onClick));
  timeText = parts.time;
  // An empty label leaves the text the kit gave the pill.
  if (parts.time && !label.empty()) parts.time->SetText(label);
  return *parts.button;
}

void ShowIconTime(UITexts* timeText, bool shown) {
  if (!timeText) return;
  // The text's direct parent is taken to be the pill. Hiding only the text would leave an empty
  // pill behind.
  engine::Node* pill = timeText->Host().Parent();
  (pill ? *pill : timeText->Host()).SetActive(shown);
}

// Cells are added after those already there, so a caller that changes the pack must clear the
// parent first, as SetItemBox does.
void PackCells(engine::Node& parent, const std::string& packId, float size) {
  const TolPackJson* pack = TolPackJson::GetTolPackJson(packId);
  if (!pack) {
    engine::Log::Warning("no item pack {}", packId);
    return;
  }
  // The sprite set sits on the parent and is reused, so filling the same parent again does not add
  // a second one.
  auto* sprites = parent.Get<ItemSprites>();
  if (!sprites) {
    sprites = &parent.Add<ItemSprites>();
    sprites->itemSprites = GameItemSprites();
  }
  for (const Tol& tol : pack->tol) ItemCell(parent, sprites, size).UpdateUI(tol);
}

void RaceJoinView::OnStart() {
  std::optional<engine::LocalTime> end = RaceEnd();
  if (end) endTime = *end;
  RunDialogCountdown(*this, time.Get(), end);
}

void RunDialogCountdown(engine::Component& owner, UITexts* text, std::optional<engine::LocalTime> end) {
  if (!text) return;
  // The kit's clock pill holds the text a few levels down; without a pill the text goes alone.
  engine::Node* clock = &text->Host();
  // Climbs from the text towards the root and stops at the first node named "countdown". Renaming
  // the kit's clock node would make this hide the text alone.
  for (engine::Node* n = clock; n; n = n->Parent()) {
    if (n->Name() == "countdown") {
      clock = n;
      break;
    }
  }
  clock->SetActive(end.has_value());
  if (!end) return;
  engine::Ref<UITexts> label(text);
  // Starts at once and repeats every second. The end time is copied into the action, which
  // outlives this call, and the label is checked each time because it may be destroyed before the
  // owner.
  GameExtensions::StartRepeatingAction(owner, 0, 1, [label, at = *end] {
    if (label) label->SetText(DialogCountdown(at));
  });
}

// Without an end the view starts neither its clock nor its list.
void RaceStandingView::OnStart() {
  std::optional<engine::LocalTime> end = RaceEnd();
  if (!end) return;
  endTime = *end;
  engine::Ref<RaceStandingView> self(this);
  GameExtensions::StartRepeatingAction(*this, 0, 1, [self] {
    if (self) self->RefreshTime();
  });
  // FirstLook may be asked only once per start, because asking also marks the run as seen; a
  // second call would skip the entrance.
  if (FirstLook()) {
    UpdateProgressRankList();
  } else {
    UpdateRankList();
  }
}

// At zero or below the text becomes "00:00" and the whole view is hidden, not just its clock.
void RaceStandingView::RefreshTime() {
  const double left = SecondsUntil(endTime);
  if (time) time->SetText(left > 0 ? ActivityCountdown::DialogText(left) : "00:00");
  if (left <= 0) Host().SetActive(false);
}

void RaceStripManager::OnStart() {
  UpdateUI();
  if (GameObjectEvent<>* changed = StateEvent()) {
    engine::Ref<RaceStripManager> self(this);
    changed->AddListener(*this, [self] {
      if (self) self->UpdateUI();
    });
  }
}

// Hides both views before choosing, so View::None, or a wanted view that was not built, leaves the
// strip empty.
void RaceStripManager::UpdateUI() {
  if (allowToStartGame) allowToStartGame->Host().SetActive(false);
  if (allowToRankGame) allowToRankGame->Host().SetActive(false);
  const View view = Wanted();
  if (view == View::Standings && allowToRankGame) {
    allowToRankGame->Host().SetActive(true);
  } else if (view == View::Join && allowToStartGame) {
    allowToStartGame->Host().SetActive(true);
    engine::Ref<RaceStripManager> self(this);
    // The view runs this action after a join. It is set anew each time the join view shows, and is
    // skipped for a view that keeps none.
    if (std::function<void()>* action = allowToStartGame->StartAction()) {
      *action = [self] {
        if (!self) return;
        if (self->allowToStartGame) self->allowToStartGame->Host().SetActive(false);
        if (self->allowToRankGame) self->allowToRankGame->Host().SetActive(true);
      };
    }
  }
}

std::string DialogCountdown(const engine::LocalTime& end) {
  const double left = SecondsUntil(end);
  return left > 0 ? ActivityCountdown::DialogText(left) : "00:00";
}

bool BannerShowing() {
  BannerAd* banner = BannerAd::Ins();
  return banner && banner->isBannerShowing;
}

// Negative once the end has passed: with an end at 160 and the clock at 220 the result is -60,
// which the callers show as "00:00".
double SecondsUntil(const engine::LocalTime& end) { return end.seconds - RecordEnv::Now().seconds; }

}  // namespace larder
