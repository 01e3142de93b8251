// InitUserNameLogic gives the player a generated name and avatar on the first start and generates the names and
// avatars of the races' rivals. The avatars are the scene's avatar set, named by sprite; the player's choice is
// kept by the record manager in the preferences. Lives with the persistent managers, so every scene has it; a
// later instance takes over.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "framework/core/singleton.h"
#include "framework/extensions/key_val.h"

namespace larder {

class InitUserNameLogic final : public engine::Component, public Singleton<InitUserNameLogic> {
 public:
  explicit InitUserNameLogic(std::vector<std::string> avatarSet) : avatars(std::move(avatarSet)) {}

  std::vector<std::string> avatars;

  // A generated name of a type from 1 to 6 and a random avatar of the set (of none without an instance).
  static KeyVal RandomUser();
  // "Player_" and a generated name, and a random avatar, stored for the player.
  void RandomName();
  // The avatar of that name, or "" when the set has none.
  std::string GetSprite(std::string_view spriteName) const;

 protected:
  void OnCreate() override { ClaimIns(*this, SingletonRule::LastWins); }
  void OnStart() override;
  void OnDestroy() override { ReleaseIns(*this); }
};

}  // namespace larder
