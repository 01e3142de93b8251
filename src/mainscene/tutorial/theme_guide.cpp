/*
 * Runs the decoration lessons: the manager picks a group, the group goes through its clips, and a
 * clip starts and ends its adapters. OnAwake loads the record and passes the groups already in it;
 * CheckActiveGuide or StartGuideGroup then sets currentGroup, and DoNextGuide ends the showing
 * clip and shows the next one until the group finishes and is recorded. Presses go through
 * DoMouseClick to the showing clip's adapters, whose CallFinish is just a hook, so DoMouseClick by
 * itself moves no step on.
 */
#include "mainscene/tutorial/theme_guide.h"

#include <algorithm>

#include "data/config/decoration/decoration_rows.h"
#include "data/config/rows/tool_json.h"
#include "data/config/tables/id_query_mgr.h"
#include "data/records/aux/daily_records.h"
#include "data/records/record_env.h"
#include "data/records/record_mgr.h"
#include "engine/log.h"
#include "engine/world.h"
#include "framework/extensions/common_extensions.h"
#include "framework/extensions/game_extensions.h"
#include "mainscene/tutorial/step_list.h"
#include "mainscene/tutorial/theme_guide_ui.h"

namespace larder {
namespace {

void SetTimeScale(engine::Component& host, float scale, const std::string& what) {
  engine::Log::Warning("{} {}", what, host.Host().Path());
  host.GetWorld().Time().SetTimeScale(scale);
}

}  // namespace

void ThemeGuideClipAdapter::CallStart(ThemeGuideClip& clip) {
  guideClip = &clip;
  OnActionStart();
}

void ThemeGuideClip::OnInit() {
  isStart = isFinish = isPass = false;
  Host().SetActive(false);
  for (auto& a : adapters) {
    if (a && &a->Host() != &Host()) a->Host().SetActive(false);
  }
}

// Collects the actions on the step's own node, once. If there are any, they replace the list
// already in adapters; if there are none, that list stays, so actions on other nodes still run.
void ThemeGuideClip::LoadAdapters() {
  if (isLoadAdapters) return;
  isLoadAdapters = true;
  std::vector<engine::Ref<ThemeGuideClipAdapter>> own;
  for (const auto& c : Host().Components()) {
    if (auto* a = dynamic_cast<ThemeGuideClipAdapter*>(c.get())) own.emplace_back(a);
  }
  if (!own.empty()) adapters = std::move(own);
}

void ThemeGuideClip::CallShow() {
  if (pauseGame) SetTimeScale(*this, 0, "PauseGame");
  LoadAdapters();
  if (OnGuideStartEvent) OnGuideStartEvent();
  ThemeGuideManager* mgr = ThemeGuideManager::Ins();
  if (mgr) mgr->CallOnGuideStartEvent(guideID);
  for (auto& a : adapters) {
    if (a) a->CallStart(*this);
  }
  // What is recorded is the whole group, not this step, so leaving before the last step still
  // counts as done.
  if (record && mgr && guideGroup) mgr->AddRecords(*guideGroup);
}

void ThemeGuideClip::CallFinish() {
  if (resumeGame) SetTimeScale(*this, 1, "ResumeGame");
  for (auto& a : adapters) {
    if (a) a->CallFinish();
  }
  if (OnGuideCompleteEvent) OnGuideCompleteEvent();
  ThemeGuideManager* mgr = ThemeGuideManager::Ins();
  if (mgr) mgr->HideVisuals();
  // Set before the manager's event, so a listener that asks GetCurrentGuideID no longer gets this
  // step. HideVisuals has to come before the group shows the next step, or it would hide that
  // step's text.
  isFinish = true;
  if (mgr) mgr->CallOnGuideCompleteEvent(guideID);
}

// Marks a step as skipped without showing it; isFinish stays false, which is why HasFinish also
// looks at the group's isSkip.
void ThemeGuideClip::CallPass() {
  isPass = true;
  LoadAdapters();
  for (auto& a : adapters) {
    if (a) a->CallPass();
  }
  if (OnGuidePassEvent) OnGuidePassEvent();
  if (ThemeGuideManager* mgr = ThemeGuideManager::Ins()) mgr->CallOnGuidePassEvent(guideID);
}

bool ThemeGuideTrigger::Free() const {
  ThemeGuideManager* mgr = ThemeGuideManager::Ins();
  if (!mgr || !guideGroup) return false;
  return !mgr->HasFinish(guideGroup->guideID) && !mgr->IsGuideRuning();
}

// Reads only records and configuration, no tutorial state, because ThemeGuideEventAdapter also
// asks it in the level scene.
bool ThemeGuideTrigger_G1::Condition() {
  RecordMgr* records = RecordMgr::Ins();
  IDQueryMgr* query = IDQueryMgr::Ins();
  if (!records || !query || !records->themeEleRecord || !records->themeEleRecord->IsThemeOpen()) return false;
  const ThemeJson* theme = query->Get<ThemeJson>("theme_01_01");
  const SubEleJson* sub = query->Get<SubEleJson>("subele_01");
  return theme && sub && theme->IsSubEleShowUpGrade("subele_01") && sub->GetCurLv() == 0 && sub->UpGradeEnable();
}

// A true answer is more than a check: with grant set, three of the booster have already been
// added. Whoever gets true has to start the group at once, as CheckActiveGuide does; the running
// group then makes Free false, so the grant does not repeat.
bool ThemeGuideTrigger_Tool::CheckActive() {
  RecordMgr* records = RecordMgr::Ins();
  ToolJson* tool = ToolJson::Find(toolId);
  if (!records || !tool || records->levelRecords->GetCurLevelId() != tool->lv || !Free()) return false;
  if (grant) records->resRecords->AddRes(Tol{tool->id, 3, 0});
  return true;
}

// Links the steps to the group, then decides whether it still has to be played. A group found in
// the record gets isSkip and passes its steps right away, as does any group when the tutorial is
// closed or has no manager, so their pass events fire during setup.
void ThemeGuideGroup::OnInit() {
  Host().SetActive(false);
  for (auto& clip : clips) {
    if (clip) {
      clip->guideGroup = this;
      clip->OnInit();
    }
  }
  ThemeGuideManager* mgr = ThemeGuideManager::Ins();
  if (mgr && mgr->guideRecords && mgr->guideRecords->HasRecords(guideID)) isSkip = true;
  if (isSkip || !mgr || !mgr->isOpen) {
    for (auto& clip : clips) {
      if (clip) clip->CallPass();
    }
  }
}

// Ends the showing step and shows the next open one. In a fresh group of three steps, the first
// call shows the first step, the next two move on to the second and third, and the fourth ends the
// third, finds none left and finishes the group.
void ThemeGuideGroup::DoNextGuideClip() {
  ThemeGuideClip* cur = currentClip.Get();
  if (cur) {
    cur->Host().SetActive(false);
    cur->CallFinish();
  }
  ThemeGuideClip* next = NextOpenStep(clips, cur);
  if (!next) {
    CallFinish();
    return;
  }
  currentClip = next;
  next->Host().SetActive(true);
  next->CallShow();
}

// Clearing currentClip lets a later start begin at the first step again. The group's completion
// goes out on the same event as its steps', so listeners tell them apart by id.
void ThemeGuideGroup::CallFinish() {
  currentClip.Reset();
  if (ThemeGuideManager* mgr = ThemeGuideManager::Ins()) {
    mgr->AddRecords(*this);
    mgr->CallOnGuideCompleteEvent(guideID);
  }
}

bool ThemeGuideGroup::AllFinished() const {
  return std::all_of(clips.begin(), clips.end(), [](const auto& c) { return !c || c->isFinish; });
}

bool ThemeGuideGroup::IsPass() const {
  return std::all_of(clips.begin(), clips.end(), [](const auto& c) { return !c || c->isPass; });
}

void ThemeGuideManager::Logging(const std::string& title, const std::string& message) {
  engine::Log::Info(">>>{} {}", title, message);
}

void ThemeGuideManager::OnBuild() {
  isOpen = true;
  for (auto& group : guideGroups) {
    if (group) group->isSkip = false;
  }
}

void ThemeGuideManager::OnAwake() {
  if (awake_) return;
  awake_ = true;
  // The instance has to be claimed and the record loaded before the groups' OnInit, which reaches
  // both through Ins(); without the instance a group would pass all its steps.
  ClaimIns(*this, SingletonRule::LastWins);
  HideVisuals();
  guideRecords = LoadRecord<ThemeGuideRecords>();
  for (auto& group : guideGroups) {
    if (group) group->OnInit();
  }
  currentGroup.Reset();
}

void ThemeGuideManager::HideVisuals() {
  if (guideFingerModel) guideFingerModel->SetActive(false);
  if (guideUIFinger) guideUIFinger->SetActive(false);
  if (guideDialog) guideDialog->Host().SetActive(false);
}

bool ThemeGuideManager::CheckGuide(const std::string& id) {
  if (!isOpen || IsGuideRuning()) return false;
  for (auto& group : guideGroups) {
    if (group && group->guideID == id && group->guideTrigger && group->guideTrigger->CheckActive()) return true;
  }
  return false;
}

bool ThemeGuideManager::CheckActiveGuide() {
  for (auto& group : guideGroups) {
    if (group && CheckGuide(group->guideID)) {
      StartGuideGroup(group->guideID);
      return true;
    }
  }
  return false;
}

void ThemeGuideManager::StartGuideGroup(const std::string& id) {
  for (auto& group : guideGroups) {
    if (!group || !CommonExtensions::Is(group->guideID, id)) continue;
    // A group still running is only hidden and replaced here, not ended or recorded as in
    // ForceCloseGuide. currentGroup must be set before DoNextGuide, which works on it.
    if (ThemeGuideGroup* running = currentGroup.Get()) running->Host().SetActive(false);
    currentGroup = group;
    group->Host().SetActive(true);
    DoNextGuide();
    return;
  }
}

void ThemeGuideManager::DoNextGuide() {
  ThemeGuideGroup* group = currentGroup.Get();
  if (!isOpen || !group) return;
  group->DoNextGuideClip();
  if (!group->AllFinished()) return;
  if (group->Host().ActiveSelf()) {
    group->Host().SetActive(false);
    OnGuideCompleteEvent.Invoke(group->guideID);
  }
  currentGroup.Reset();
  engine::Log::Info("guide finish");
}

void ThemeGuideManager::GoNextStep() {
  ThemeGuideManager* mgr = Ins();
  if (mgr && mgr->IsGuideRuning()) mgr->DoNextGuide();
}

bool ThemeGuideManager::IsGuideRuningNow() {
  ThemeGuideManager* mgr = Ins();
  return mgr && mgr->IsGuideRuning();
}

// Hides what is on screen but leaves currentGroup in place, so IsGuideRuning stays true,
// CheckGuide picks no other group, and GoNextStep carries on from the hidden step.
void ThemeGuideManager::ForceHide() {
  ThemeGuideManager* mgr = Ins();
  if (!mgr) return;
  mgr->HideVisuals();
  if (ThemeGuideGroup* group = mgr->currentGroup.Get(); group && group->currentClip) {
    group->currentClip->Host().SetActive(false);
  }
  mgr->OnGuideForceHideEvent.Invoke();
}

// Ends the group without going through its remaining steps: it is recorded and its completion
// announced, but the showing step's own CallFinish does not run.
void ThemeGuideManager::ForceCloseGuide() {
  ThemeGuideGroup* group = currentGroup.Get();
  if (!group) return;
  group->Host().SetActive(false);
  group->CallFinish();
  currentGroup.Reset();
}

void ThemeGuideManager::ThemeGuideCheckTask::OnStart() {
  ThemeGuideManager* mgr = ThemeGuideManager::Ins();
  if (!mgr || !mgr->CheckActiveGuide()) CallFinish();
}

bool ThemeGuideManager::HasFinish(const std::string& id) const {
  for (const auto& group : guideGroups) {
    if (group && group->guideID == id) return group->AllFinished() || group->isSkip;
  }
  return false;
}

// Gives the id of the showing step, not of its group, so IsRunGuideId expects a step id too.
std::string ThemeGuideManager::GetCurrentGuideID() const {
  ThemeGuideGroup* group = currentGroup.Get();
  if (!group || group->AllFinished()) return "";
  ThemeGuideClip* clip = group->currentClip.Get();
  return clip && !clip->isFinish ? clip->guideID : "";
}

void ThemeGuideManager::DoMouseClick(const std::string& key) {
  ThemeGuideGroup* group = currentGroup.Get();
  ThemeGuideClip* clip = group ? group->currentClip.Get() : nullptr;
  if (!clip) return;
  clip->isStart = !clip->isFinish;
  if (clip->isFinish) return;
  for (auto& a : clip->adapters) {
    if (a) a->OnMouseClick(key);
  }
}

void ThemeGuideManager::CallGuideEvent(ThemeGuideEvent /*e*/) {}

void ThemeGuideManager::ShowModelFinger(glm::vec3 position) {
  if (!guideFingerModel) return;
  guideFingerModel->SetWorldPosition(position);
  guideFingerModel->SetActive(true);
}

void ThemeGuideManager::ClearPointer() {
  if (guideFingerModel) guideFingerModel->SetActive(false);
}

void ThemeGuideManager::ShowUIFingerOnUI(engine::Node& node) {
  if (!guideUIFinger) return;
  guideUIFinger->SetActive(true);
  guideUIFinger->SetWorldPosition(node.WorldPosition());
}

void ThemeGuideManager::AddRecords(const ThemeGuideGroup& group) {
  if (!guideRecords) return;
  guideRecords->AddRecords(group.guideID);
  // A developer scene without a data folder keeps the record in memory only.
  if (RecordEnv::Store()) guideRecords->Save();
}

void ThemeGuideManager::CallOnGuideStartEvent(const std::string& id) {
  Logging("CallOnGuideStartEvent", id);
  OnGuideStartEvent.Invoke(id);
}

void ThemeGuideManager::CallOnGuidePassEvent(const std::string& id) {
  Logging("CallOnGuidePassEvent", id);
  OnGuidePassEvent.Invoke(id);
}

void ThemeGuideManager::CallOnGuideCompleteEvent(const std::string& id) {
  Logging("CallOnGuideCompleteEvent", id);
  OnGuideCompleteEvent.Invoke(id);
}

void ThemeGuideShowTextAdapter::OnActionStart() {
  clickable = false;
  isCallFinish = false;
  if (textKey.empty()) return;
  ThemeGuideManager* mgr = ThemeGuideManager::Ins();
  if (mgr && mgr->guideDialog) mgr->guideDialog->ShowDialogWithText(textKey);
  engine::Ref<ThemeGuideShowTextAdapter> self(this);
  // Presses count only after one second. The delay is the real-time one, since a step with
  // pauseGame has set the time scale to zero; the reference is tested because the action may be
  // gone by then.
  GameExtensions::StartRealtimeDelayAction(*this, 1, [self] {
    if (self) self->clickable = true;
  });
}

void ThemeGuideShowTextAdapter::OnMouseClick(const std::string& /*key*/) {
  if (!clickable || isCallFinish) return;
  isCallFinish = true;
  CallFinish();
}

void ThemeGuideShowUIAdapter::OnMouseClick(const std::string& /*key*/) {
  if (!finishOnClick || isCallFinish) return;
  // Set before the delay, so more presses during the wait do not queue a second finish.
  isCallFinish = true;
  if (delayTime <= 0) {
    CallFinish();
    return;
  }
  engine::Ref<ThemeGuideShowUIAdapter> self(this);
  GameExtensions::StartDelayAction(*this, delayTime, [self] {
    if (self) self->CallFinish();
  });
}

void ThemeGuideBlockUIAdapter::OnActionStart() {
  if (ThemeGuideManager* mgr = ThemeGuideManager::Ins()) mgr->SetBlockUI(blockUI);
  CallFinish();
}

void ThemeGuideSetToolNumAdapter::OnActionStart() {
  RecordMgr* records = RecordMgr::Ins();
  if (!records) return;
  // Only spaces are cut from both ends, so " tol_03 " is granted as "tol_03".
  std::string id = toolid;
  while (!id.empty() && id.front() == ' ') id.erase(id.begin());
  while (!id.empty() && id.back() == ' ') id.pop_back();
  records->resRecords->AddRes(Tol{id, 3, 0});
}

}  // namespace larder
