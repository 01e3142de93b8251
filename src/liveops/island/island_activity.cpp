/*
 * Runs the island race at home and in its dialogs, over one record that the handlers fetch through
 * IslandRecord when they need it. The record's state-change event refreshes the home entry and the
 * icon, and a click on the icon leads to the cool-down, the start dialog or the map. The map shows
 * the matching count once per race, then hops the avatars from the island last shown to the
 * current one, and after the final win opens the reward dialog, which pays the share. Openers hand
 * their continuation to a static callback of the dialog type, stored before the dialog opens and
 * run through RunOnce.
 */
#include "liveops/island/island_activity.h"

#include <algorithm>

#include "data/records/liveops/activity_json.h"
#include "data/records/liveops/island_activity_record.h"
#include "data/records/progress/level_records.h"
#include "data/records/record_mgr.h"
#include "engine/canvas/image.h"
#include "engine/random.h"
#include "engine/world.h"
#include "framework/extensions/game_extensions.h"
#include "framework/scenes/scene_names.h"
#include "gameplay/level/game_logic.h"
#include "level_ui/dialogs/ports.h"
#include "liveops/race_home.h"
#include "liveops/treasure/treasure_hunter.h"
#include "mainscene/home/main_scene_tasks.h"
#include "ui/kit/kit.h"
#include "ui/text/ui_text_base.h"

namespace larder {

// The pointer is borrowed from the record manager, and is null while there is no manager.
IslandActivityRecord* IslandRecord() {
  RecordMgr* records = RecordMgr::Ins();
  return records ? records->islandRecord.get() : nullptr;
}

// Offsets are measured from the middle of the area: a size of 200 by 100 gives x from -100 to 100
// and y from -50 to 50.
glm::vec2 RandomSpot(engine::Random& rng, glm::vec2 size) {
  return {rng.Range(-size.x / 2, size.x / 2), rng.Range(-size.y / 2, size.y / 2)};
}

// On an island of 200 by 100 the player gets (0, 30), and a rival gets x from -84 to 84 and y from
// 12 to 50.
glm::vec2 CrowdSpot(engine::Random& rng, glm::vec2 islandSize, bool player) {
  // The crowd stands on the upper half of the island, clear of its number at the bottom edge; the player stands
  // in the middle of it, in front.
  if (player) return {0, islandSize.y * 0.3f};
  return {rng.Range(-islandSize.x * 0.42f, islandSize.x * 0.42f), rng.Range(islandSize.y * 0.12f, islandSize.y * 0.5f)};
}

// A quadratic Bezier curve: t = 0 gives a and t = 1 gives b, while the control point only pulls
// the path. From (0, 0) to (200, 0) with control (100, 140), the middle of the hop is (100, 70),
// half the control's height.
glm::vec2 HopPoint(glm::vec2 a, glm::vec2 control, glm::vec2 b, float t) {
  const float u = 1 - t;
  return u * u * a + 2 * u * t * control + t * t * b;
}

// The markers.

CubicBezier IslandActivityPos::GetBezierCurve() {
  // The child is looked up on first use and kept; while none is found, callers get a default curve
  // and the search is repeated on the next call.
  if (!bezierCurveTools) bezierCurveTools = Host().GetInChildren<BezierCurveTools>();
  return bezierCurveTools ? bezierCurveTools->GetBezierCurve() : CubicBezier{};
}

IslandActivityPos* IslandPosOf(const std::vector<engine::Ref<IslandActivityPos>>& markers, int level) {
  for (const auto& marker : markers) {
    if (marker && marker->level == level) return marker.Get();
  }
  return nullptr;
}

// The counting panel.

void IslandActivityMatching::StartMatch(std::function<void()> onDone) {
  Host().SetActive(true);
  count_ = 0;
  if (texts) texts->SetText("0 / 100");
  NextStep(std::move(onDone));
}

// Each step schedules the next one and moves the callback along, so a single copy travels down the
// chain. A step adds at least 5, so 20 additions are enough. The test for 100 comes one step
// later, which leaves "100 / 100" on screen for a tenth of a second before the callback runs.
void IslandActivityMatching::NextStep(std::function<void()> onDone) {
  engine::Ref<IslandActivityMatching> self(this);
  GameExtensions::StartDelayAction(*this, 0.1f, [self, onDone = std::move(onDone)]() mutable {
    if (!self) return;
    if (self->count_ >= 100) {
      GameExtensions::RunOnce(onDone);
      self->Host().SetActive(false);
      return;
    }
    self->count_ = std::min(100, self->count_ + self->GetWorld().Rng().Range(5, 15));
    if (self->texts) self->texts->SetText(std::to_string(self->count_) + " / 100");
    self->NextStep(std::move(onDone));
  });
}

namespace {

constexpr const char* kApuw = "海岛";

void SetShown(engine::Node* node, bool shown) {
  if (node) node->SetActive(shown);
}

// An avatar made for a racer under `parent` at `at`.
IslandActivityUser& MakeAvatar(engine::Node& parent, const std::shared_ptr<Npc>& npc, glm::vec2 at) {
  engine::Node& avatar =
      kit::Avatar(parent, npc->userIcon.empty() ? "smiling_face" : npc->userIcon, npc->isUser ? 96 : 72);
  avatar.SetAnchoredPosition(at);
  auto& user = avatar.Add<IslandActivityUser>();
  user.UpdateUI(npc);
  if (npc->isUser) kit::Badge(avatar, "tx2204", kit::Tone::Green);
  return user;
}

}  // namespace

// An avatar.

void IslandActivityUser::UpdateUI(const std::shared_ptr<Npc>& entry) {
  // The avatar shares the racer object instead of copying it, so a flag set through the avatar is
  // set on the entry that was handed in.
  npc = entry;
  if (engine::Node* icon = Host().Find("icon")) {
    if (auto* image = icon->Get<engine::Image>())
      image->SetSprite(entry->userIcon.empty() ? "smiling_face" : entry->userIcon);
  }
}

void IslandActivityUser::MoveTo(float delay, glm::vec2 target, std::function<void()> onComplete) {
  engine::Ref<IslandActivityUser> self(this);
  GameExtensions::StartDelayAction(*this, delay, [self, target, onComplete = std::move(onComplete)]() mutable {
    if (!self) return;
    // The start point is read when the delay ends, not when MoveTo is called, so a change of place
    // during the wait does not make the avatar jump back. The control point sits 140 above the
    // midpoint, which lifts the arc 70 above the straight line.
    self->from = self->Host().AnchoredPosition();
    self->to = target;
    self->control = (self->from + target) * 0.5f + glm::vec2{0, 140};
    self->moveTiming = 0;
    self->isMoving = true;
    self->OnMoveCompleteAction = std::move(onComplete);
  });
}

void IslandActivityUser::OnUpdate() {
  if (!isMoving) return;
  // Progress is capped at 1, so the last frame lands exactly on the target. A hop lasts 1 /
  // moveSpeed seconds: a speed of 2 gives half a second.
  moveTiming = std::min(moveTiming + GetWorld().Time().DeltaTime() * moveSpeed, 1.0f);
  Host().SetAnchoredPosition(HopPoint(from, control, to, moveTiming));
  if (moveTiming < 1) return;
  // Cleared before the callback, because the callback may start the next movement, as PlayWater
  // does; clearing it afterwards would stop that one at once.
  isMoving = false;
  GameExtensions::RunOnce(OnMoveCompleteAction);
}

void IslandActivityUser::PlayWater() {
  // Down into the waves, then gone.
  from = Host().AnchoredPosition();
  to = from + glm::vec2{0, -60};
  // With the control point on the start, the curve becomes from + t * t * (to - from), so the
  // sinking gathers speed: halfway through the time the avatar is only 15 of the 60 units down.
  control = from;
  moveTiming = 0;
  isMoving = true;
  engine::Ref<engine::Node> node(&Host());
  OnMoveCompleteAction = [node] {
    if (node) node->GetWorld().Destroy(*node);
  };
}

// The home logic.

void IslandActivityLogic::OnStart() {
  // Hidden until the record says otherwise, so without a record the entry stays hidden.
  if (iconObject) iconObject->Hide();
  IslandActivityRecord* record = IslandRecord();
  if (!record) return;
  RecordMgr* records = RecordMgr::Ins();
  record->CheckUnlock(records && records->levelRecords ? records->levelRecords->GetCurrentLevelName() : 1);
  record->CheckStart();
  // Called directly because the listener is added only below and would not hear changes made by
  // the two checks above.
  UpdateIcon();
  engine::Ref<IslandActivityLogic> self(this);
  record->GetOnStateChangeEvent().AddListener(*this, [self] {
    if (self) self->UpdateIcon();
  });
}

void IslandActivityLogic::UpdateIcon() {
  IslandActivityRecord* record = IslandRecord();
  if (!record) return;
  const HomeOffer offer = record->Refresh();
  // An unset showEntry leaves the icon as it is; only a set value shows or hides it.
  if (iconObject && offer.showEntry) {
    if (*offer.showEntry) {
      iconObject->Show();
    } else {
      iconObject->Hide();
    }
  }
  if (offer.startPopUp) {
    // The dialog is queued, not opened here, and takes the queue's finish as its close callback,
    // so the next task waits until it is closed. MarkAutoPop is called when the task's turn comes,
    // not when it is queued.
    QueueRaceTask(std::make_shared<RaceTask>("IslandStartTask", kApuw, [](std::function<void()> finish) {
      if (IslandActivityRecord* r = IslandRecord()) r->MarkAutoPop();
      IslandActivityStartDialog::Open(std::move(finish));
    }));
  }
  // A run with every win is owed its share, also after a restart between the last win and the payout.
  if (offer.resultPopUp) {
    QueueRaceTask(std::make_shared<RaceTask>("IslandRewardTask", kApuw, [](std::function<void()> finish) {
      IslandActivityRecord* r = IslandRecord();
      // Checked again when the task runs, because the share may have been paid through the map in
      // the meantime. Finish must still be called here, or the queue would wait for a dialog that
      // never opens.
      if (!r || !r->IsRewardDue()) {
        finish();
        return;
      }
      IslandActivityRewardDialog::Open(std::move(finish));
    }));
  }
}

// The icon.

void IslandActivityIcon::OnStart() {
  UpdateTimeEnd();
  IslandActivityRecord* record = IslandRecord();
  if (!record) return;
  engine::Ref<IslandActivityIcon> self(this);
  record->GetOnStateChangeEvent().AddListener(*this, [self] {
    if (self) self->UpdateTimeEnd();
  });
}

void IslandActivityIcon::OnEnable() {
  engine::Ref<IslandActivityIcon> self(this);
  // Started from OnEnable, so the countdown resumes when a hidden icon is switched on again.
  GameExtensions::StartRepeatingAction(*this, 1, 1, [self] {
    if (self) self->Tick();
  });
}

void IslandActivityIcon::UpdateTimeEnd() {
  IslandActivityRecord* record = IslandRecord();
  if (!record || !timeText) return;
  // The order of the cases matters: the cool-down is tested first, so a finished race still
  // cooling down shows that countdown instead of hiding. An ended race also sets isEndActivity,
  // which makes Show do nothing; the closed-schedule case hides the icon without that latch, so
  // Show can bring it back.
  if (record->IsCD()) {
    endTime = record->GetCDTime();
  } else if (record->isEnd) {
    Host().SetActive(false);
    isEndActivity = true;
    return;
  } else if (!record->isStart && !record->ShouldShowIcon()) {
    // Outside the schedule (a cool-down that ran out on a closed day) there is nothing to join.
    ShowIconTime(timeText.Get(), false);
    Host().SetActive(false);
    return;
  } else {
    isEndActivity = false;
    endTime = record->GetEndDateTime();
  }
  ShowIconTime(timeText.Get(), true);
  timeText->SetText(ActivityCountdown::IconText(std::max(0.0, SecondsUntil(endTime))));
}

void IslandActivityIcon::Tick() {
  if (!isUpdateTiming || !timeText) return;
  const double left = SecondsUntil(endTime);
  if (left >= 0) {
    timeText->SetText(ActivityCountdown::IconText(left));
    return;
  }
  // CheckEnd comes first because UpdateTimeEnd reads the record's flags to choose the next end
  // time or hide the icon. Exactly zero seconds left still counts as running.
  if (IslandActivityRecord* record = IslandRecord()) record->CheckEnd(GetWorld().Rng());
  UpdateTimeEnd();
}

void IslandActivityIcon::Show() {
  if (!isEndActivity) Host().SetActive(true);
}

void IslandActivityIcon::Hide() { Host().SetActive(false); }

void IslandActivityIcon::OnButtonClick() {
  IslandActivityRecord* record = IslandRecord();
  if (!record || MainSceneTaskManager::Blocks()) return;
  if (record->IsCD()) {
    IslandActivityCDDialog::Open();
  } else if (!record->isStart) {
    if (record->ShouldShowIcon()) {
      IslandActivityStartDialog::Open();
    } else {
      // There is nothing to join, so the click re-evaluates the icon, whose cases for an ended
      // race or a closed schedule switch it off.
      UpdateTimeEnd();
    }
  } else {
    IslandActivityLevelDialog::Open([] {});
  }
}

// The start dialog.

void IslandActivityStartDialog::Open(std::function<void()> onClose) {
  // The callback is static, so opening again before the dialog has closed replaces the one still
  // waiting.
  OnCloseAction = std::move(onClose);
  UIDialogMgr::Open<IslandActivityStartDialog>(kNickName);
}

void IslandActivityStartDialog::OnInitUI() {
  IslandActivityRecord* record = IslandRecord();
  if (!record) return;
  endTime = record->GetEndDateTime();
  if (rewardText) rewardText->SetText(record->Pool());
  engine::Ref<IslandActivityStartDialog> self(this);
  // The zero delay fills in the countdown at once instead of leaving it blank for the first
  // second.
  GameExtensions::StartRepeatingAction(*this, 0, 1, [self] {
    if (self && self->time) self->time->SetText(DialogCountdown(self->endTime));
  });
}

void IslandActivityStartDialog::OnClickButton() {
  IslandActivityRecord* record = IslandRecord();
  if (!record) return;
  // The schedule may have closed while the dialog stood open: a race is joined only inside it.
  if (record->isStart || !record->ShouldShowIcon()) return CloseDialog();
  // The race has to be started before the map opens, since the map reads its racers and levels
  // from the record. A tap after it has started only closes the dialog, so the rivals are not
  // drawn twice.
  record->StartStarRichList(NewRivals(IslandActivityRecord::kRivals));
  CloseDialog();
  IslandActivityLevelDialog::OpenCreate();
}

void IslandActivityStartDialog::OnDialogClosing() { GameExtensions::RunOnce(OnCloseAction); }

// The progress map.

void IslandActivityLevelDialog::Open(std::function<void()> onClose) {
  _OnCloseAction = std::move(onClose);
  UIDialogMgr::Open<IslandActivityLevelDialog>(kNickName);
}

void IslandActivityLevelDialog::OpenCreate() {
  // Cleared so that closing this map does not run a callback left by an earlier opener.
  _OnCloseAction = {};
  UIDialogMgr::Open<IslandActivityLevelDialog>(kNickName);
}

void IslandActivityLevelDialog::OnInitUI() {
  IslandActivityRecord* record = IslandRecord();
  if (!record) return;
  if (rewardText) rewardText->SetText(record->Pool());
  SetShown(clickToNext.Get(), false);
  SetShown(wining.Get(), false);
  engine::Ref<IslandActivityLevelDialog> self(this);
  // Once the match has been shown, the avatars are placed on the last shown island right away and
  // get a quarter of a second there before they hop. Otherwise they are created only when the
  // count is over.
  if (record->isShowMatch) {
    ShowUser(record->lastRank);
    GameExtensions::StartDelayAction(*this, 0.25f, [self] {
      if (self) self->UpdateRankList(false);
    });
    return;
  }
  // Marked before the count opens, so leaving in the middle of it does not bring it back on the
  // next visit.
  record->MarkMatch();
  IslandActivityMatchingDialog::Open([self] {
    if (self) self->UpdateRankList(true);
  });
}

// Places at most kShown avatars as children of the island, so their spots are relative to it. A
// level without a marker gets no avatars. The record is used unchecked: callers must have made
// sure that it exists.
void IslandActivityLevelDialog::ShowUser(int level) {
  users.clear();
  IslandActivityPos* marker = IslandPosOf(sucPos, level);
  if (!marker) return;
  engine::Node& island = marker->Host();
  NpcList entries = IslandRecord()->GetRankList();
  engine::Random& rng = GetWorld().Rng();
  const glm::vec2 size = island.GetRectTransform().sizeDelta;
  for (size_t i = 0; i < entries.size() && i < static_cast<size_t>(kShown); ++i) {
    users.emplace_back(&MakeAvatar(island, entries[i], CrowdSpot(rng, size, entries[i]->isUser)));
  }
  KeepPlayerInFront();
}

// Later siblings are drawn on top. This has to be repeated after the avatars change parent, since
// each one moved to the map lands over those before it.
void IslandActivityLevelDialog::KeepPlayerInFront() {
  for (auto& ref : users) {
    if (ref && ref->npc && ref->npc->isUser) ref->Host().SetAsLastSibling();
  }
}

void IslandActivityLevelDialog::ShowClickNext(float delay) {
  engine::Ref<IslandActivityLevelDialog> self(this);
  GameExtensions::StartDelayAction(*this, delay, [self] {
    if (!self) return;
    // The flag and the hint are switched on together: OnClickNext ignores taps until the flag is
    // set.
    self->isShowClickNext = true;
    SetShown(self->clickToNext.Get(), true);
  });
}

void IslandActivityLevelDialog::UpdateRankList(bool createUser) {
  IslandActivityRecord* record = IslandRecord();
  if (!record) return;
  if (createUser) ShowUser(record->lastRank);
  // One is added for the player, who is not among the rivals in npcs.
  if (npcs) npcs->SetText(static_cast<int>(record->npcs.size()) + 1);
  if (levels) levels->SetText(record->userLevel);
  SetShown(wining.Get(), record->userLevel >= IslandActivityRecord::kWins);
  // Equal levels mean there is no hop to show. With lastRank 2 and userLevel 3, the avatars stand
  // on island 2 and hop to the level 3 marker of sucPos, or of failPos when they drop out.
  if (record->lastRank == record->userLevel) {
    ShowClickNext(0.5f);
    // A run whose last win was shown but not paid (a restart in between) is paid now.
    if (record->IsRewardDue()) {
      engine::Ref<IslandActivityLevelDialog> self(this);
      IslandActivityRewardDialog::Open([self] {
        if (self) self->CloseDialog();
      });
    }
    return;
  }
  const int level = record->userLevel;
  IslandActivityPos* targetPos = IslandPosOf(sucPos, level);
  IslandActivityPos* sinkPos = IslandPosOf(failPos, level);
  engine::Node* target = targetPos ? &targetPos->Host() : nullptr;
  engine::Node* sink = sinkPos ? &sinkPos->Host() : nullptr;
  engine::Random& rng = GetWorld().Rng();
  float delay = 0.1f;
  for (auto& ref : users) {
    IslandActivityUser* user = ref.Get();
    if (!user || !target || !map) continue;
    // The hop is drawn in the map's space, so the avatar moves to the map first.
    const glm::vec2 here = user->Host().Parent()->AnchoredPosition() + user->Host().AnchoredPosition();
    // The position had to be worked out while the island was still the parent: an avatar at (10,
    // 20) on an island at (300, 200) is placed at (310, 220) on the map, so it does not visibly
    // jump.
    user->Host().SetParent(map.Get(), false);
    user->Host().SetAnchoredPosition(here);
    const glm::vec2 spot = CrowdSpot(rng, target->GetRectTransform().sizeDelta, user->npc->isUser);
    // The player never drops out on the map: a loss is what ends the player's run.
    const bool drops = !user->npc->isUser && sink && rng.Range(1, 10) <= 2;
    if (drops) {
      // Marked at once and not on landing, so the mark is already on the racer when
      // AdvanceShownLevel runs after the loop.
      user->npc->isDel = true;
      engine::Ref<IslandActivityUser> moving(user);
      user->MoveTo(delay, sink->AnchoredPosition() + spot * 0.5f, [moving] {
        if (moving) moving->PlayWater();
      });
    } else {
      user->MoveTo(delay, target->AnchoredPosition() + spot, {});
    }
    // The hops start a tenth of a second apart. With ten avatars the last one sets off at 1.0, the
    // delay ends at 1.1 and the hint to go on appears at 1.6.
    delay += 0.1f;
  }
  KeepPlayerInFront();
  // The record moves on only after the hops are set up from the old difference between the levels;
  // the racer count is then read again, because this call may change it.
  record->AdvanceShownLevel(rng);
  if (npcs) npcs->SetText(static_cast<int>(record->npcs.size()) + 1);
  ShowClickNext(delay + 0.5f);
  // After the last win the reward opens half a second before the hint, and closing it closes the
  // map as well.
  if (record->userLevel >= IslandActivityRecord::kWins) {
    engine::Ref<IslandActivityLevelDialog> self(this);
    GameExtensions::StartDelayAction(*this, delay, [self] {
      IslandActivityRewardDialog::Open([self] {
        if (self) self->CloseDialog();
      });
    });
  }
}

void IslandActivityLevelDialog::OnClickNext() {
  if (!isShowClickNext) return;
  // Cleared first, so a second tap does not close the dialog again.
  isShowClickNext = false;
  CloseDialog();
}

void IslandActivityLevelDialog::ShowInfo() { IslandActivityInfoDialog::Open(); }

void IslandActivityLevelDialog::OnDialogClosing() { GameExtensions::RunOnce(_OnCloseAction); }

// The cool-down.

void IslandActivityCDDialog::Open() { UIDialogMgr::Open<IslandActivityCDDialog>(kNickName); }

void IslandActivityCDDialog::OnInitUI() {
  IslandActivityRecord* record = IslandRecord();
  if (!record) return;
  endTime = record->GetCDTime();
  if (rewardText) rewardText->SetText(record->Pool());
  isUpdateTiming = true;
  // The first tick fills in the text at once; the repeating ones start a second later.
  Tick();
  engine::Ref<IslandActivityCDDialog> self(this);
  GameExtensions::StartRepeatingAction(*this, 1, 1, [self] {
    if (self) self->Tick();
  });
}

void IslandActivityCDDialog::Tick() {
  if (!isUpdateTiming) return;
  const double left = SecondsUntil(endTime);
  if (left >= 0) {
    if (time) time->SetText(ActivityCountdown::DialogText(left));
    return;
  }
  // Switched off before closing, so a tick that still arrives does not close the dialog twice.
  isUpdateTiming = false;
  CloseDialog();
}

// The matching count.

void IslandActivityMatchingDialog::Open(std::function<void()> onComplete) {
  _OnCompleteAction = std::move(onComplete);
  UIDialogMgr::Open<IslandActivityMatchingDialog>(kNickName);
}

void IslandActivityMatchingDialog::OnInitUI() {
  IslandActivityRecord* record = IslandRecord();
  if (!record) {
    // Nothing to count: the button stands as it is, and closes.
    isProgressOver = true;
    return;
  }
  if (rewardText) rewardText->SetText(record->Pool());
  SetShown(clickStart.Get(), false);
  // Arrive removes racers from this list as they appear, so it is the dialog's own and not the
  // record's.
  npcs = record->GetRankList();
  if (progressText) progressText->SetText("0%");
  count = 0;
  counting = false;
  untilStep = 1.1f;
}

// The search runs on real time, a step each frame: a screen that holds the game's time (a lesson) must not
// freeze it, and a dialog switched off and on again goes on counting where it stood, so it always ends with its
// button.
void IslandActivityMatchingDialog::OnUpdate() {
  if (isProgressOver) return;
  // The first step comes after 1.1 seconds and the others a tenth of a second apart, each adding
  // at least 5. The slowest count therefore takes 20 steps, reaches 100 at about 3.0 seconds and
  // ends at about 3.2, after the last pause of 0.2.
  untilStep -= GetWorld().Time().UnscaledDeltaTime();
  if (untilStep > 0) return;
  if (count >= 100) {
    // The map fills once, when the count is over; closing only closes.
    isProgressOver = true;
    GameExtensions::RunOnce(_OnCompleteAction);
    SetShown(clickStart.Get(), true);
    return;
  }
  // The first step brings two racers, one here and one in Step.
  if (!counting) {
    counting = true;
    Arrive();
  }
  Step();
}

void IslandActivityMatchingDialog::Step() {
  count += GetWorld().Rng().Range(5, 12);
  if (progressText) progressText->SetText(std::to_string(std::min(count, 100)) + "%");
  Arrive();
  if (count < 100) {
    untilStep = 0.1f;
    return;
  }
  // The sum may overshoot, such as 97 + 9 = 106, so the text is capped above and the count is
  // settled here; the next pass of OnUpdate then finishes.
  count = 100;
  untilStep = 0.2f;
}

void IslandActivityMatchingDialog::Arrive() {
  // The racers may run out before the count does; the later steps then only move the percentage.
  if (npcs.empty() || !userRect) return;
  std::shared_ptr<Npc> npc = npcs.front();
  npcs.erase(npcs.begin());
  MakeAvatar(*userRect, npc, RandomSpot(GetWorld().Rng(), userRect->GetRectTransform().sizeDelta * 0.85f));
}

void IslandActivityMatchingDialog::OnClickClose() {
  if (!isProgressOver) return;
  CloseDialog();
  // Usually already spent when the count ended. Without a record no count runs, and this is where
  // the opener gets its callback.
  GameExtensions::RunOnce(_OnCompleteAction);
}

// The information page.

void IslandActivityInfoDialog::Open() { UIDialogMgr::Open<IslandActivityInfoDialog>(kNickName); }

void IslandActivityInfoDialog::OnInitUI() {
  if (IslandActivityRecord* record = IslandRecord(); record && rewardText) rewardText->SetText(record->Pool());
}

// The reward.

void IslandActivityRewardDialog::Open(std::function<void()> onComplete) {
  // Stored before opening, because OnInitUI runs it straight away when no reward is due.
  _OnCompleteAction = std::move(onComplete);
  UIDialogMgr::Open<IslandActivityRewardDialog>(kNickName);
}

void IslandActivityRewardDialog::OnInitUI() {
  IslandActivityRecord* record = IslandRecord();
  // Only a run won to its last island has a treasure to share.
  if (!record || !record->IsRewardDue()) {
    CloseDialog();
    // The opener may be a queued home task, which would stay unfinished if this early exit skipped
    // the callback.
    GameExtensions::RunOnce(_OnCompleteAction);
    return;
  }
  SetShown(clickCloseObject.Get(), false);
  const NpcList entries = UpdateNumbers(*record);
  for (const auto& entry : entries) {
    if (entry->isUser && user) {
      MakeAvatar(*user, entry, {0, 0});
      break;
    }
  }
  if (userRect) {
    engine::Random& rng = GetWorld().Rng();
    int shown = 0;
    for (const auto& entry : entries) {
      if (entry->isUser) continue;
      // At most five rivals are shown; the player was placed apart and is skipped above without
      // using up a place.
      if (shown++ >= 5) break;
      MakeAvatar(*userRect, entry, RandomSpot(rng, userRect->GetRectTransform().sizeDelta * 0.8f));
    }
  }
  engine::Ref<IslandActivityRewardDialog> self(this);
  GameExtensions::StartDelayAction(*this, 1, [self] {
    if (!self) return;
    // Clicks are ignored for the first second, so a tap meant for the previous screen does not
    // dismiss the reward unseen.
    self->isProgressOver = true;
    SetShown(self->clickCloseObject.Get(), true);
  });
}

NpcList IslandActivityRewardDialog::UpdateNumbers(IslandActivityRecord& record) {
  // The racers and the pool are read before TakeReward, which completes the run. This list
  // includes the player, so its size is shown without adding one.
  NpcList entries = record.GetRankList();
  if (rewardText) rewardText->SetText(record.Pool());
  if (userCountText) userCountText->SetText(static_cast<int>(entries.size()));
  // Paid and the run completed in one step, before anything is shown.
  const int share = record.TakeReward();
  if (goldText) goldText->SetText(share);
  return entries;
}

void IslandActivityRewardDialog::OnClickClose() {
  if (!isProgressOver) return;
  CloseDialog();
  GameExtensions::RunOnce(_OnCompleteAction);
}

// The exit page.

void IslandActivityExitDialog::Open(const std::string& toolId) {
  UIDialogMgr::Open<IslandActivityExitDialog>(kNickName, {toolId});
}

void IslandActivityExitDialog::UpdateUI() {
  if (IslandActivityRecord* record = IslandRecord(); record && stepText) stepText->SetText(record->userLevel);
}

void IslandActivityExitDialog::ShowNextPage() {
  // Fetched before CloseDialog, because the world is still needed after the dialog has been told
  // to close.
  engine::World& world = GetWorld();
  CloseDialog();
  if (IslandActivityRecord* record = IslandRecord()) record->OnLost();
  if (RecordMgr* records = RecordMgr::Ins()) records->lifeRecords->SpendLife(1);
  LevelFlowLinks& links = LevelFlowLinks::Of(world);
  if (links.endStreak) links.endStreak();
  // The level's loss handler tells the treasure hunter, once per level.
  if (GameLogic* logic = GameLogic::Ins()) logic->OnGameLostAction();
  // Leaving comes last, after the loss has been recorded and the level's own handler, reached
  // through GameLogic, has run.
  LeaveLevel(false);
}

}  // namespace larder
