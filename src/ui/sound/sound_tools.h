// Sound by name for the game's code: SoundTools plays an effect through the world's sound device, and SoundMgr is
// the scene's table of which sound each purpose uses. Either may be absent; then nothing sounds.
#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"

namespace larder {

class SoundTools : public engine::Component {
 public:
  static SoundTools* Ins() { return ins_.Get(); }
  // Plays `sounds` when the singleton exists and the name is not empty; the other arguments are for callers'
  // notes and are not used.
  static void Play(std::string_view sounds, std::string_view log = {}, const void* context = nullptr);
  void PlayNow(std::string_view name);

 protected:
  void OnCreate() override { ins_ = this; }

 private:
  static inline engine::Ref<SoundTools> ins_;
};

// The scene's sound names.
class SoundMgr : public engine::Component {
 public:
  static SoundMgr* Ins() { return ins_.Get(); }
  std::string btnClick = "btnClick";
  std::string popButton = "按钮出现";
  std::string dialogPop = "dialogPop";
  std::string resGet = "resGet";
  std::string star = "star";

 protected:
  void OnCreate() override { ins_ = this; }

 private:
  static inline engine::Ref<SoundMgr> ins_;
};

}  // namespace larder
