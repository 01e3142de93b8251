// The vibration player: one switch, stored in the preferences, and a 50 ms buzz for each cleared triple unless
// it is off. The buzz goes to the first rumble device there is; without one it is a no-op. A persistent manager;
// the first live instance serves every caller.
#pragma once

#include "engine/component.h"
#include "framework/core/singleton.h"

namespace larder {

class ShockTools : public engine::Component, public Singleton<ShockTools> {
 public:
  static constexpr const char* KeyMuteSound = "Mute.Shock";
  bool muteShock = false;

  static void Play();
  void PlayShock();
  void Vibrate(int milliseconds);
  void SetShockMute(bool isMute);
  static bool IsMute();
  void Load();
  void Save();

 protected:
  void OnCreate() override;
  void OnQuit() override { Save(); }
  void OnDestroy() override { ReleaseIns(*this); }
};

}  // namespace larder
