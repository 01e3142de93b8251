#include "liveops/speed/speed_racing.h"

#include <memory>

#include "data/records/liveops/init_user_name_logic.h"
#include "data/records/liveops/speed_racing_record.h"
#include "data/records/progress/level_records.h"
#include "data/records/record_env.h"
#include "data/records/record_mgr.h"
#include "engine/canvas/image.h"
#include "engine/log.h"
#include "engine/world.h"
#include "framework/extensions/game_extensions.h"
#include "mainscene/home/home_shell.h"
#include "mainscene/home/main_scene_tasks.h"
#include "ui/buttons/ui_button.h"
#include "ui/kit/kit.h"
#include "ui/reward_dialogs/prize_dialog_multiple.h"
#include "ui/text/ui_clocks.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

// The level the player plays next, which unlocks the race.
int CurrentLevel() {
  RecordMgr* records = RecordMgr::Ins();
  return records && records->levelRecords ? records->levelRecords->GetCurrentLevelName() : 0;
}

std::shared_ptr<SpeedRacingRecord> Record() { return SpeedRacingRecord::GetIns(); }

template <typename T>
T* OpenWithClose(const char* nick, std::function<void()> onClose) {
  T* dialog = nick ? UIDialogMgr::Open<T>(nick) : nullptr;
  if (dialog && onClose) dialog->OnCloseFinishAction = std::move(onClose);
  return dialog;
}

class SpeedRacingSceneStartTask final : public MainSceneTask {
 public:
  float GetDelayStart() override { return 0.5f; }
  std::string GetSortAPUWJsonId() override { return "竞速活动"; }
  std::string TypeName() const override { return "SpeedRacingSceneStartTask"; }
  void OnStart() override {
    if (auto record = Record()) record->MarkAutoPopDialog();
    std::weak_ptr<MainSceneTask> self = weak_from_this();
    if (!SpeedRacingDialog::Open([self] {
          if (auto task = self.lock()) task->CallFinish();
        }))
      CallFinish();
  }
};

class SpeedRacingSceneSetpStartTask final : public MainSceneTask {
 public:
  float GetDelayStart() override { return 0.5f; }
  std::string GetSortAPUWJsonId() override { return "竞速活动"; }
  std::string TypeName() const override { return "SpeedRacingSceneSetpStartTask"; }
  void OnStart() override {
    std::weak_ptr<MainSceneTask> self = weak_from_this();
    if (!SpeedRacingStepDialog::Open([self] {
          if (auto task = self.lock()) task->CallFinish();
        }))
      CallFinish();
  }
};

std::vector<std::string> Avatars() {
  const InitUserNameLogic* names = InitUserNameLogic::Ins();
  return names ? names->avatars : std::vector<std::string>{};
}

}  // namespace

// The intro

SpeedRacingDialog* SpeedRacingDialog::Open(std::function<void()> onClose) {
  return OpenWithClose<SpeedRacingDialog>(kNickName, std::move(onClose));
}

void SpeedRacingDialog::OnInitUI() {
  auto record = Record();
  if (!record) return;
  auto one = record->GetSpeedRacingStepJson(1);
  auto two = record->GetSpeedRacingStepJson(2);
  if (itemCount1 && one) itemCount1->SetText(std::to_string(one->itemCount));
  if (itemCount2 && two) itemCount2->SetText(std::to_string(two->itemCount));
}

void SpeedRacingDialog::OnStartButtonClick() {
  auto record = Record();
  if (UIDialogMgr* dialogs = UIDialogMgr::Ins()) dialogs->CloseAllDialog();
  if (!record) return;
  if (record->currentTaskId == 0) record->BeginRace();
  if (record->IsAllComplete()) return;
  if (!record->IsCurrentStep()) {
    engine::Log::Error("??????? : 错误的参数 " + std::to_string(record->currentTaskId));
    return;
  }
  SpeedRacingStepDialog::Open();
}

// The steps

SpeedRacingStepDialog* SpeedRacingStepDialog::Open(std::function<void()> onClose) {
  auto record = Record();
  const int step = record ? record->currentTaskId : 0;
  return OpenWithClose<SpeedRacingStepDialog>(step == 2 ? "0732" : step == 1 ? "0731" : nullptr, std::move(onClose));
}

void SpeedRacingStepDialog::OnInitUI() {
  auto record = Record();
  if (!record) return;
  record->UpdateTask();
  auto step = record->GetSpeedRacingStepRecord(sid);
  if (step && !step->isStart) {
    NpcList carried = sid == 2 ? std::move(record->carriedRivals) : NpcList{};
    record->carriedRivals.clear();
    record->SetUpStep(sid, std::move(carried), GetWorld().Rng(), Avatars());
    // The rivals arrive one after another; the start waits for them.
    for (const auto& npc : step->npcs) npc->isWaiting = !npc->isUser && !npc->pba;
    if (startButton) startButton->Host().SetActive(false);
    engine::Ref<SpeedRacingStepDialog> self(this);
    for (size_t i = 0; i < step->npcs.size(); ++i) {
      GameExtensions::StartRealtimeDelayAction(*this, 0.5f + 0.4f * static_cast<float>(i), [self, step, i] {
        if (!self) return;
        step->npcs[i]->isWaiting = false;
        self->UpdateNpcState();
        if (i + 1 == step->npcs.size() && self->startButton) self->startButton->Host().SetActive(true);
      });
    }
  }
  if (dateTimeWidget) dateTimeWidget->SetDateTimeCountDown(record->GetActivityEndDateTime());
  if (userValue && step) userValue->SetText(std::to_string(step->ItemCount()));
  UpdateNpcState();
  if (step && step->IsComplete()) {
    if (startLabel) startLabel->SetText("tx2028");
    if (closeButton) closeButton->Host().SetActive(false);
  }
}

void SpeedRacingStepDialog::UpdateNpcState() {
  auto record = Record();
  auto step = record ? record->GetSpeedRacingStepRecord(sid) : nullptr;
  if (!step) return;
  RecordMgr* records = RecordMgr::Ins();
  step->UpdateRank();
  const int finish = std::max(1, step->ItemCount());
  for (size_t i = 0; i < lanes.size() && i < step->npcs.size(); ++i) {
    Npc& npc = *step->npcs[i];
    SpeedLane& lane = lanes[i];
    const int value = npc.isUser ? step->count : npc.GetUserStar(finish);
    const bool waiting = npc.isWaiting && !npc.pba;
    std::string avatar = npc.isUser ? (records ? records->GetUserAvatarSprite() : "")
                                    : (records ? records->GetAvatarSprite(npc.userIcon) : "");
    if (lane.name)
      lane.name->SetText(waiting                 ? std::string("tx2027")
                         : npc.isUser && records ? records->GetUserName("Player")
                                                 : npc.userName);
    if (lane.value) lane.value->SetText(std::to_string(value));
    if (lane.bar) kit::SetBar(*lane.bar, static_cast<float>(value) / static_cast<float>(finish));
    // A waiting rival shows an hourglass; the box is a gift for the three paid places.
    if (auto* image = lane.avatar ? lane.avatar->GetInChildren<engine::Image>() : nullptr)
      image->SetSprite(waiting || avatar.empty() ? std::string("hourglass") : avatar);
    if (auto* image = lane.box ? lane.box->GetInChildren<engine::Image>() : nullptr)
      image->SetSprite(npc.rank >= 1 && npc.rank <= 3 ? "gift" : "package");
  }
}

void SpeedRacingStepDialog::OnClickStartButton() {
  auto record = Record();
  auto step = record ? record->GetSpeedRacingStepRecord(sid) : nullptr;
  if (!step || !step->IsComplete()) {
    CloseDialog();
    if (MainTabMgr* tabs = MainTabMgr::Ins()) tabs->OnStartGameButtonClick();
    return;
  }
  // The reward is granted and the race moves on in one step; the pop-up only tells of it.
  SpeedRacingRecord::Settlement settled = record->SettleStep();
  CloseDialog();
  if (!settled.rewards.empty()) PrizeDialogMultiple::Open(settled.rewards, false, {});
}

// The entry

void SpeedRacingIcon::OnIconStart() {
  if (auto record = Record()) {
    engine::Ref<SpeedRacingIcon> self(this);
    record->GetOnStateChangeEvent().AddListener(*this, [self] {
      if (self) self->OnUpdateIconState();
    });
  }
}

void SpeedRacingIcon::OnUpdateIconState() {
  if (auto record = Record()) ShowCountdownTime(record->GetActivityEndDateTime());
}

void SpeedRacingIcon::OnButtonClick() {
  if (MainSceneTaskManager::Blocks()) return;
  auto record = Record();
  if (!record) return;
  if (record->currentTaskId == 0 || record->IsTimeOut()) {
    record->Clear();
    SpeedRacingDialog::Open();
    return;
  }
  SpeedRacingStepDialog::Open();
}

// The home logic

void SpeedRacingMainSceneLogic::OnStart() {
  if (iconObject) iconObject->Hide();
  auto record = Record();
  if (!record) return;
  const HomeOffer offer = record->OnHomeStart(CurrentLevel(), GetWorld().Rng());
  if (iconObject && offer.showEntry) {
    if (*offer.showEntry)
      iconObject->Show();
    else
      iconObject->Hide();
  }
  if (MainSceneTaskManager* queue = MainSceneTaskManager::Ins()) {
    if (offer.startPopUp) queue->AddTask(std::make_shared<SpeedRacingSceneStartTask>());
    if (offer.resultPopUp) queue->AddTask(std::make_shared<SpeedRacingSceneSetpStartTask>());
  }
  engine::Ref<SpeedRacingMainSceneLogic> self(this);
  record->GetOnStateChangeEvent().AddListener(*this, [self] {
    if (self) self->UpdateIconState(false);
  });
}

void SpeedRacingMainSceneLogic::UpdateIconState(bool addTask) {
  auto record = Record();
  if (!record || !iconObject) return;
  const HomeOffer offer = record->Refresh(addTask, GetWorld().Rng());
  if (!offer.showEntry) return;
  if (*offer.showEntry)
    iconObject->Show();
  else
    iconObject->Hide();
}

}  // namespace larder
