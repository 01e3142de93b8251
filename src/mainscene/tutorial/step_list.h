// What both home tutorials do alike: the UI anchors and the pointer data, the step after the current one that is
// still to run, and the end of a step on the screen that marks it.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/ref.h"

namespace larder {

// The UI anchors a step could point at. Scene bindings name them; no step of this game's tutorials uses one.
enum class GuideUIPointer {
  None = 0,
  CloseButton = 1,
  ShopButton = 2,
  CarBox = 3,
  DisplayButton = 5,
  CarButtonDown = 6,
  CarButtonUp = 7,
  OKButton = 8,
  MissionButton = 9,
  MissionCompleteButton = 10,
  MissionGoButton = 11,
  SaveButton = 12,
  EditorButton = 13,
  QuickBuild = 15,
  CarButtonAuto = 16,
  MinigameShowButton = 17,
  MinigameSelectCar = 18,
  MinigameStartButton = 19
};

// What the running step points at: a UI key (the form the steps use) or an anchor.
struct GuideData {
  std::string attrid;
  GuideUIPointer uiPointer = GuideUIPointer::None;
  bool hasUIPointer = false;

  void SetAttrid(const std::string& id);
  void SetUIPointer(GuideUIPointer p);
  void ClearUIPointer() { hasUIPointer = false; }
  bool HasUIPointer() const { return hasUIPointer; }
};

// The first step after `current` that is neither passed nor finished; without a current step, the first step of
// the list whatever its flags; null when there is none.
template <class Step>
Step* NextOpenStep(const std::vector<engine::Ref<Step>>& steps, Step* current) {
  if (!current) return steps.empty() ? nullptr : steps.front().Get();
  auto it = std::find_if(steps.begin(), steps.end(), [current](const auto& s) { return s.Get() == current; });
  if (it == steps.end()) return nullptr;
  for (++it; it != steps.end(); ++it) {
    if (*it && !(*it)->isPass && !(*it)->isFinish) return it->Get();
  }
  return nullptr;
}

// The step `id` has ended: the first marker of it hides the mask, runs its end action and hides itself.
template <class Config>
void EndMarkedStep(const std::vector<engine::Ref<Config>>& configs, engine::Node* mask, const std::string& id) {
  for (const auto& config : configs) {
    if (!config || config->guideid != id) continue;
    if (mask) mask->SetActive(false);
    if (config->OnFinishEvent) config->OnFinishEvent();
    config->Host().SetActive(false);
    return;
  }
}

}  // namespace larder
