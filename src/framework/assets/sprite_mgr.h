// A list of sprites found by exact name, which it puts on images: goal icons by element id. Set up with its
// scene; the newest instance is Ins.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/image.h"
#include "framework/core/singleton.h"

namespace larder {

class SpriteMgr : public engine::Component, public Singleton<SpriteMgr> {
 public:
  std::vector<std::string> resSprites;

  static SpriteMgr* GetEdiorIns(engine::World& world) { return FindActiveIns(world); }

  const std::string* GetSpriteByName(std::string_view name) const;
  // Keeps the old sprite (and warns) for an unknown name; unless lockSize, the image then takes the native size
  // of the sprite it shows, found or not.
  void RefreshImageByName(engine::Image& img, std::string_view spritename, bool lockSize) const;
  void Clear() { resSprites.clear(); }

 protected:
  void OnCreate() override { ClaimIns(*this, SingletonRule::LastWins); }
  void OnDestroy() override { ReleaseIns(*this); }
};

}  // namespace larder
