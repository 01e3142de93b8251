// A short picture story: a chain of full-screen frames (StoryConfig) shown one after another with a transition
// (a white or black curtain, or a slide from the right or from above). A frame moves on by itself after a wait,
// or offers two buttons that each lead to a frame of their own, so a story may branch. The last frame ends with
// the scene's screen wipe. One PlotStory per scene that tells a story; the frames are its scene's pages.
#pragma once

#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/routine.h"
#include "framework/core/singleton.h"

namespace larder {

class StoryConfig : public engine::Component {
 public:
  enum class StoryAutoType { Auto = 0, Manual = 1 };
  enum class StoryTransitionType { None = 0, White = 1, Black = 2, Right = 3, Up = 4 };

  StoryAutoType autoType = StoryAutoType::Auto;
  float waittime = 2;
  StoryTransitionType transitionType = StoryTransitionType::None;
  engine::Ref<StoryConfig> nextConfig, manualConfig1, manualConfig2;

  void PlayEffect();
  void OnManualClick1();
  void OnManualClick2();
  bool IsAuto() const { return autoType == StoryAutoType::Auto; }
  bool IsManual() const { return autoType == StoryAutoType::Manual; }
};

class PlotStory : public engine::Component, public Singleton<PlotStory> {
 public:
  engine::Ref<StoryConfig> firststory;
  engine::Ref<engine::Node> curtain;
  std::vector<engine::Ref<StoryConfig>> storyList;
  engine::Ref<StoryConfig> prestory;
  // The scene's screen wipe: plays over `seconds` after `delay`.
  std::function<void(float seconds, float delay)> playTransition;
  bool ended = false;

  void StartShowStory();
  void ShowStroy(StoryConfig* storyconfig);
  void Collects();

 protected:
  void OnCreate() override { ClaimIns(*this, SingletonRule::LastWins); }
  void OnStart() override { HideAll(); }
  void OnDestroy() override { ReleaseIns(*this); }

 private:
  void HideAll();
  engine::Routine Show(engine::Ref<StoryConfig> config);
};

}  // namespace larder
