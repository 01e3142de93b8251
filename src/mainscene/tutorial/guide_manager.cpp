/*
 * Moves tutorials along a chain of calls: an action that ends asks its step to end, the step asks
 * its group, and the group asks the manager for the next one. The next item starts inside the same
 * call, so state is written before anything starts and currentGroup is read again afterwards.
 * OnAwake has to come first, since it claims the instance, loads the records and sorts the groups.
 * Normal groups wait for a DoNextGuide call, while request groups start from OnUpdate when no
 * group is current.
 */
#include "mainscene/tutorial/guide_manager.h"

#include <algorithm>

#include "data/records/aux/daily_records.h"
#include "data/records/record_env.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "framework/extensions/common_extensions.h"
#include "framework/extensions/game_extensions.h"
#include "mainscene/tutorial/step_list.h"

namespace larder {
namespace {

constexpr const char* kAllDone = "GuideManager.DoNext : 所有想到已经执行完毕";

GuideManager* Manager() { return GuideManager::Ins(); }

}  // namespace

// The step is stored before OnActionStart because an action may end itself there, and CallFinish
// needs guideClip to report it.
void GuideClipAdapter::CallStart(GuideClip& clip) {
  guideClip = &clip;
  isStart = true;
  OnActionStart();
}

void GuideClipAdapter::CallFinish() {
  isFinish = true;
  if (GuideClip* clip = guideClip.Get()) clip->CallFinish();
}

// Does not report to the step, unlike CallFinish. OnFinish can run twice for one action, from
// GuideClip::CallFinish and again when DoNextGuideClip leaves the step, so overrides must bear the
// repeat.
void GuideClipAdapter::ForceFinish() {
  isFinish = true;
  OnFinish();
}

void GuideClip::LoadAdapters() {
  if (isLoadAdapters) return;
  isLoadAdapters = true;
  adapters.clear();
  for (const auto& c : Host().Components()) {
    if (auto* a = dynamic_cast<GuideClipAdapter*>(c.get())) adapters.emplace_back(a);
  }
}

// A step without actions has nobody to call CallFinish and stays open until DoNextGuide moves the
// group on.
void GuideClip::OnStepStart() {
  if (pauseGame) {
    engine::Log::Warning("PauseGame {}", Host().Path());
    GetWorld().Time().SetTimeScale(0);
  }
  LoadAdapters();
  if (isDebug) engine::Log::Warning("IsDebugging...");
  if (GuideManager* mgr = Manager()) mgr->CallOnGuideStartEvent(guideID);
  // An action may end its step inside its start; the next step then starts within this call.
  engine::Ref<GuideClip> self(this);
  // The loop walks a copy because a start may destroy the step; self tells whether it still
  // exists. If the step was closed meanwhile, by a listener or an action, the remaining actions
  // are not started.
  const auto list = adapters;
  for (auto& a : list) {
    if (!self || isFinish) return;
    if (a) a->CallStart(*this);
  }
}

void GuideClip::DoMouseClick(const std::string& key) {
  for (auto& a : adapters) {
    if (a && !a->isFinish) a->OnMouseClick(key);
  }
}

// With two actions, the first end returns at the loop below and the second closes the step.
// isFinish is set before the event and DoNextGuideClip, so a renewed call from there returns at
// once.
void GuideClip::CallFinish() {
  if (isFinish) return;
  for (auto& a : adapters) {
    if (a && !a->isFinish) return;
  }
  if (resumeGame) {
    engine::Log::Warning("ResumeGame {}", Host().Path());
    GetWorld().Time().SetTimeScale(1);
  }
  for (auto& a : adapters) {
    if (a) a->OnFinish();
  }
  isFinish = true;
  if (isDebug) engine::Log::Warning("IsDebugging...");
  if (GuideManager* mgr = Manager()) mgr->CallOnGuideCompleteEvent(guideID);
  if (GuideGroup* group = guideGroup.Get()) group->DoNextGuideClip();
}

// Runs only the actions' clean-up: no complete event and no move to the next step.
void GuideClip::ForceFinish() {
  for (auto& a : adapters) {
    if (a) a->ForceFinish();
  }
  isFinish = true;
}

// isFinish stays false here, which is why a skipped group is told by isSkip and not by IsFinish.
void GuideClip::OnPass() {
  isPass = true;
  LoadAdapters();
  for (auto& a : adapters) {
    if (a) a->OnPass();
  }
  if (GuideManager* mgr = Manager()) mgr->CallOnGuidePassEvent(guideID);
}

void GuideClip::OnGuideEvent(GuideEvent e) {
  for (auto& a : adapters) {
    if (!a || !a->isStart || a->isFinish) continue;
    if (e == GuideEvent::NextGuide) {
      ForceFinish();
      return;
    }
    a->OnGuideEvent(e);
  }
}

void GuideGroup::OnInit(GuideRecords& records) {
  for (auto& clip : clips) {
    if (!clip) continue;
    clip->guideGroup = this;
    clip->Host().SetActive(false);
  }
  if (records.HasRecords(guideID)) isSkip = true;
  GuideManager* mgr = Manager();
  if (isSkip || !mgr || !mgr->activeOnStart) {
    for (auto& clip : clips) {
      if (clip) clip->OnPass();
    }
  }
}

void GuideGroup::OnGroupStart() {
  isStart = true;
  GuideManager* mgr = Manager();
  // Recorded at its start, a group is skipped on the next load even if the player leaves halfway.
  // With completeRecord the entry waits for CallFinish, so a broken-off group can play again.
  if (mgr && !completeRecord && !manualRecord) mgr->AddRecords(*this);
  if (mgr) mgr->CallOnGuideStartEvent(guideID);
  if (startDelay > 0) {
    engine::Ref<GuideGroup> self(this);
    GameExtensions::StartRealtimeDelayAction(*this, startDelay, [self] {
      if (self) self->DoNextGuideClip();
    });
  } else {
    DoNextGuideClip();
  }
}

void GuideGroup::DoNextGuideClip() {
  if (isFinish || !isStart) return;
  GuideClip* cur = currentClip.Get();
  if (cur) {
    cur->Host().SetActive(false);
    cur->ForceFinish();
  }
  GuideClip* next = GetNextGuideClip();
  if (!next) {
    CallFinish();
    return;
  }
  // Set before OnStepStart, because listeners of the start event ask for the current id and a step
  // that ends at once calls back into this method.
  currentClip = next;
  next->Host().SetActive(true);
  next->OnStepStart();
}

// Null steps count as ended and an empty list passes, but one open step keeps the group running.
// isFinish has to be set before DoNextGuide, which otherwise would not move on by that flag.
void GuideGroup::CallFinish() {
  if (!std::all_of(clips.begin(), clips.end(), [](const auto& c) { return !c || c->isFinish; })) return;
  for (auto& r : requests) {
    if (r) r->OnFinish();
  }
  GuideManager* mgr = Manager();
  if (mgr && completeRecord && !manualRecord) mgr->AddRecords(*this);
  isFinish = true;
  if (mgr) {
    mgr->CallOnGuideCompleteEvent(guideID);
    mgr->DoNextGuide();
  }
}

void GuideGroup::DoMouseClick(const std::string& key) {
  GuideClip* clip = currentClip.Get();
  if (!clip) return;
  // The step's isStart is set here, not in OnStepStart, so IsStartGuide counts an open step as
  // started only after a click has reached it.
  clip->isStart = !clip->isFinish;
  if (!clip->isFinish) clip->DoMouseClick(key);
}

// Also stores a positive result in isFinish, so asking can change the group. A group without steps
// counts as finished.
bool GuideGroup::IsFinish() {
  const bool all = std::all_of(clips.begin(), clips.end(), [](const auto& c) { return !c || c->isFinish; });
  if (all) isFinish = true;
  return all;
}

void GuideGroup::InitRequest() {
  for (auto& r : requests) {
    if (r) r->OnInit(*this);
  }
}

GuideClip* GuideGroup::GetNextGuideClip() const { return NextOpenStep(clips, currentClip.Get()); }

bool GuideGroup::PassRquire() const {
  for (const auto& r : requests) {
    // A null condition blocks the group, while an empty list of conditions passes.
    if (!r || !r->IsPassRequest()) return false;
  }
  return true;
}

std::string GuideGroup::GetCurrentGuideID() const {
  GuideClip* clip = currentClip.Get();
  return clip && !clip->isFinish ? clip->guideID : "";
}

void GuideData::SetAttrid(const std::string& id) {
  attrid = id;
  hasUIPointer = true;
  engine::Log::Info("GuideData.SetAttrid : {}", id);
}

void GuideData::SetUIPointer(GuideUIPointer p) {
  uiPointer = p;
  hasUIPointer = true;
  engine::Log::Info("GuideData.SetUIPointer : {}", static_cast<int>(p));
}

void GuideManager::OnAwake() {
  if (awake_) return;
  awake_ = true;
  // Claimed before the groups are set up, because GuideGroup::OnInit reaches the manager through
  // Ins() and passes all its steps when it finds none.
  ClaimIns(*this, SingletonRule::LastWins);
  if (worldPointer) worldPointer->SetActive(false);
  guideRecords = LoadRecord<GuideRecords>();
  normalGuides.clear();
  requestGuides.clear();
  for (auto& group : guideGroups) {
    if (!group) continue;
    group->OnInit(*guideRecords);
    (group->requestGuideGroup ? requestGuides : normalGuides).push_back(group);
    group->Host().SetActive(false);
  }
  if (activeOnStart) hasNormalGuide = true;
}

void GuideManager::OnStart() {
  OnAwake();
  if (!activeOnStart) hasNormalGuide = false;
}

void GuideManager::OnUpdate() {
  if (!activeOnStart || requestGuides.empty() || currentGroup) return;
  for (size_t i = 0; i < requestGuides.size();) {
    GuideGroup* group = requestGuides[i].Get();
    if (!group || group->IsFinish() || group->isSkip) {
      // The index stays put after an erase, since the next entry moves into its place: with entry
      // 1 of three removed, the old entry 2 is looked at as entry 1.
      requestGuides.erase(requestGuides.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (!group->isStart && group->PassRquire()) {
      StartGuideGroup(group);
      return;
    }
    ++i;
  }
}

void GuideManager::ClearFlags() {
  hasNormalGuide = false;
  hasRequestGuide = false;
}

// A group still running is hidden but not finished or reset. The new group becomes current before
// OnGroupStart, which may finish it and pick a successor; hence the fresh read of currentGroup at
// the end.
void GuideManager::StartGuideGroup(GuideGroup* group) {
  if (GuideGroup* running = currentGroup.Get()) running->Host().SetActive(false);
  currentGroup = group;
  if (!group || group->IsFinish()) {
    ClearFlags();
    engine::Log::Warning(kAllDone);
    return;
  }
  if (!group->requestGuideGroup) hasNormalGuide = true;
  group->Host().SetActive(true);
  group->OnGroupStart();
  if (GuideGroup* now = currentGroup.Get(); now && now->requestGuideGroup) hasRequestGuide = true;
}

void GuideManager::StartGuideGroup(const std::string& id) {
  for (auto& group : guideGroups) {
    if (group && CommonExtensions::Is(group->guideID, id)) {
      StartGuideGroup(group.Get());
      return;
    }
  }
}

GuideGroup* GuideManager::FindNormal(size_t from) const {
  for (size_t i = from; i < normalGuides.size(); ++i) {
    GuideGroup* g = normalGuides[i].Get();
    if (g && !g->isStart && !g->isFinish && !g->isSkip && !g->manualGuideGroup) return g;
  }
  return nullptr;
}

// Does one of three things: starts the first normal group, advances an open group by a step, or
// leaves a finished group for the next one. isFirstTime turns true with the first search, so that
// search is made once.
void GuideManager::DoNextGuide() {
  if (!activeOnStart) return;
  GuideGroup* toStart = nullptr;
  GuideGroup* group = currentGroup.Get();
  if (!group) {
    if (!isFirstTime) {
      isFirstTime = true;
      toStart = FindNormal(0);
      currentGroup = toStart;
    }
  } else if (group->IsFinish()) {
    if (group->Host().ActiveSelf()) {
      group->Host().SetActive(false);
      OnGuideCompleteEvent.Invoke(group->guideID);
    }
    auto it =
        std::find_if(normalGuides.begin(), normalGuides.end(), [group](const auto& g) { return g.Get() == group; });
    // After group 0 of three, with group 1 skipped, from is 1 and FindNormal returns group 2. A
    // request group is not in this list, so the search starts at 0 and can pick up normal groups
    // not yet played.
    const size_t from = it == normalGuides.end() ? 0 : static_cast<size_t>(it - normalGuides.begin()) + 1;
    toStart = FindNormal(from);
    currentGroup = toStart;
  } else {
    group->DoNextGuideClip();
    return;
  }
  GuideGroup* now = currentGroup.Get();
  if (!now || now->IsFinish()) {
    // OnUpdate starts request groups only while currentGroup is empty.
    currentGroup.Reset();
    ClearFlags();
    engine::Log::Warning(kAllDone);
    return;
  }
  if (toStart) {
    // Set before the start, because the group may finish within OnGroupStart and clear the flag;
    // set afterwards, it could stay true with nothing running.
    hasNormalGuide = true;
    toStart->Host().SetActive(true);
    toStart->OnGroupStart();
    if (GuideGroup* cur = currentGroup.Get(); cur && cur->requestGuideGroup) hasRequestGuide = true;
  }
}

bool GuideManager::TryGuide(const std::string& name) {
  if (!activeOnStart) return false;
  GuideGroup* group = currentGroup.Get();
  // For a running group the answer does not depend on name. Further down, name is compared with
  // the node's name, not with guideID.
  if (group && group->isStart && !group->IsFinish() && group->PassRquire()) return true;
  if (group || requestGuides.empty()) return false;
  for (auto& g : requestGuides) {
    if (g && CommonExtensions::Is(g->Host().Name(), name) && !g->isStart && g->PassRquire()) {
      StartGuideGroup(g.Get());
      return true;
    }
  }
  return false;
}

void GuideManager::DoMouseClick(const std::string& key) {
  GuideGroup* group = currentGroup.Get();
  if (group && group->isStart && !group->IsFinish()) group->DoMouseClick(key);
}

void GuideManager::CallGuideEvent(GuideEvent e) {
  GuideGroup* group = currentGroup.Get();
  if (!group) return;
  if (GuideClip* clip = group->currentClip.Get()) clip->OnGuideEvent(e);
}

std::string GuideManager::GetCurrentGuideID() const {
  GuideGroup* group = currentGroup.Get();
  if (!group || group->IsFinish()) return "";
  return group->GetCurrentGuideID();
}

bool GuideManager::IsPassRequestGuide() const {
  GuideGroup* group = currentGroup.Get();
  if (group && (group->isSkip || group->isFinish)) return false;
  if (!group || group->IsFinish()) return true;
  if (group->requestGuideGroup && !group->isStart) return group->PassRquire();
  return true;
}

// The lookup is cached, misses included, so an id unknown at the first call stays false; the state
// itself is read anew each time. A group wins over a step with the same id.
bool GuideManager::IsStartGuide(const std::string& id) {
  if (id.empty()) return false;
  auto it = guidePacks_.find(id);
  if (it == guidePacks_.end()) {
    GuidePack pack;
    for (auto& group : guideGroups) {
      if (!group) continue;
      if (group->guideID == id) {
        pack.group = group;
        break;
      }
      for (auto& clip : group->clips) {
        if (clip && clip->guideID == id) pack.clip = clip;
      }
    }
    it = guidePacks_.emplace(id, pack).first;
  }
  return it->second.IsStarted();
}

// Finished, skipped and passed count as started too, so a recorded tutorial answers true.
bool GuideManager::GuidePack::IsStarted() const {
  if (GuideGroup* g = group.Get()) return g->isStart || g->isFinish || g->isSkip;
  if (GuideClip* c = clip.Get()) return c->isStart || c->isFinish || c->isPass;
  return false;
}

void GuideManager::Logging(const std::string& title, const std::string& message) {
  engine::Log::Warning(">>>{} {}", title, message);
}

void GuideManager::OnBuild() {
  activeOnStart = true;
  for (auto& group : guideGroups) {
    if (group) group->isSkip = false;
  }
}

void GuideManager::ShowWorldPointer(glm::vec3 position) {
  if (!worldPointer) return;
  worldPointer->SetWorldPosition(position);
  worldPointer->SetActive(true);
}

void GuideManager::ClearPointer() {
  if (worldPointer) worldPointer->SetActive(false);
}

void GuideManager::CheckPass(const std::function<void(GuideClip&)>& action) {
  for (auto& group : guideGroups) {
    if (!group) continue;
    for (auto& clip : group->clips) {
      if (clip && clip->isPass) action(*clip);
    }
  }
}

void GuideManager::AddRecords(const GuideGroup& group) {
  if (!guideRecords) return;
  guideRecords->AddRecords(group.guideID);
  // A developer scene without a data folder keeps the record in memory only.
  if (RecordEnv::Store()) guideRecords->Save();
}

void GuideManager::CallOnGuideStartEvent(const std::string& id) {
  Logging("CallOnGuideStartEvent", id);
  OnGuideStartEvent.Invoke(id);
}

void GuideManager::CallOnGuidePassEvent(const std::string& id) {
  Logging("CallOnGuidePassEvent", id);
  OnGuidePassEvent.Invoke(id);
}

void GuideManager::CallOnGuideCompleteEvent(const std::string& id) {
  Logging("CallOnGuideCompleteEvent", id);
  OnGuideCompleteEvent.Invoke(id);
}

// Touches the preference only while a completeRecord group is under way: 1 on pause or quit, 0 on
// resume. It is saved at once, as a paused app may be ended without another call.
void GuideManager::StoreClearRecord(int value) {
  GuideGroup* group = currentGroup.Get();
  if (!group || !group->completeRecord || !group->isStart || group->isFinish) return;
  GetWorld().Preferences().SetInt(kClearRecord, value);
  GetWorld().Preferences().Save();
}

void GuideManager::OnPause(bool paused) { StoreClearRecord(paused ? 1 : 0); }

void GuideManager::OnQuit() { StoreClearRecord(1); }

bool CheckMinigameUIRequest::IsPassRequest() {
  GuideManager* mgr = GuideManager::Ins();
  return mgr && mgr->IsShowMinigameButton();
}

}  // namespace larder
