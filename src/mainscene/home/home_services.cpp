/*
 * Keeps the home scene's timers, random draws and sign-in icon going. TimeLogic checks its list on
 * each update and fires what has expired, while SignIconLogic and DialogPopLogic tick through a
 * repeating action that holds only a checked reference to its owner.
 */
#include "mainscene/home/home_services.h"

#include <cmath>

#include "data/records/timers/timer_clip.h"
#include "engine/world.h"
#include "framework/extensions/game_extensions.h"

namespace larder {

// An id already in the list is not replaced. With two timers of one id, GetTimerClip and
// RemoveTimer both act on the one added first.
void TimeLogic::AddTimer(const std::string& id, int secs, std::function<void()> listener) {
  auto clip = std::make_shared<TimerClip>();
  clip->id = id;
  clip->AddListener(engine::Ref<engine::Node>(&Host()), std::move(listener));
  clip->SetDateTime(secs);
  timerClips.push_back(std::move(clip));
}

std::shared_ptr<TimerClip> TimeLogic::GetTimerClip(const std::string& id) const {
  for (const auto& clip : timerClips) {
    if (clip && clip->id == id) return clip;
  }
  return nullptr;
}

void TimeLogic::RemoveTimer(const std::string& id) {
  for (size_t i = 0; i < timerClips.size();) {
    if (!timerClips[i]) {
      timerClips.erase(timerClips.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (timerClips[i]->id == id) {
      timerClips.erase(timerClips.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
    ++i;
  }
}

void TimeLogic::OnUpdate() {
  for (size_t i = 0; i < timerClips.size();) {
    // This copy keeps the clip alive while its listener runs, after the list has let go of it. The
    // index stays put after an erase, because the next clip slides into the same place.
    std::shared_ptr<TimerClip> clip = timerClips[i];
    if (clip && !clip->IsExpired()) {
      ++i;
      continue;
    }
    // Off the list before the listener runs, so that a listener may add or remove timers.
    timerClips.erase(timerClips.begin() + static_cast<std::ptrdiff_t>(i));
    if (clip && clip->listener) clip->listener->Invoke();
  }
}

float RandomNumLogic::GetRandomFloat01() { return GetWorld().Rng().Value(); }

int RandomNumLogic::GetRandomFloat0100() {
  // std::nearbyint rounds halves to the even neighbour in the default rounding mode.
  return static_cast<int>(std::nearbyint(GetRandomFloat01() * 100.0f));
}

bool SignIconLogic::IsOpen() const { return GetWorld().Preferences().GetInt(kPref, 0) != 0; }

void SignIconLogic::UpdateUI() {
  if (showNode) showNode->SetActive(IsOpen());
}

void SignIconLogic::OnStart() {
  engine::Ref<SignIconLogic> self(this);
  GameExtensions::StartRepeatingAction(*this, 0, 1, [self] {
    if (self) self->UpdateUI();
  });
}

void DialogPopLogic::OnStart() {
  engine::Ref<DialogPopLogic> self(this);
  GameExtensions::StartRepeatingAction(*this, 0, 1, [self] {
    if (self) self->UpdateTime();
  });
}

}  // namespace larder
