/*
 * Plays a picture story as a chain of coroutines. StartShowStory hides the frames in storyList and
 * passes the first one to ShowStroy, which starts Show for it. Show brings the frame on with its
 * transition, then either waits and calls ShowStroy for the next frame, or returns at a manual
 * frame, where a button's click handler starts the next run. A frame that moves on by itself but
 * has no successor sets ended and calls playTransition.
 */
#include "mainscene/home/plot_story.h"

#include "engine/anim/node_tweens.h"
#include "engine/canvas/shape.h"
#include "engine/log.h"
#include "engine/world.h"

namespace larder {

void StoryConfig::PlayEffect() {
  if (PlotStory* story = PlotStory::Ins()) story->ShowStroy(this);
}

void StoryConfig::OnManualClick1() {
  if (PlotStory* story = PlotStory::Ins()) story->ShowStroy(manualConfig1.Get());
}

void StoryConfig::OnManualClick2() {
  if (PlotStory* story = PlotStory::Ins()) story->ShowStroy(manualConfig2.Get());
}

void PlotStory::HideAll() {
  for (auto& frame : storyList) {
    if (frame) frame->Host().SetActive(false);
  }
}

void PlotStory::StartShowStory() {
  HideAll();
  ended = false;
  ShowStroy(firststory.Get());
}

void PlotStory::Collects() {
  // Emptied first, so that a second call does not list the same frames twice.
  storyList.clear();
  for (StoryConfig* frame : Host().GetAllInChildren<StoryConfig>(true)) storyList.emplace_back(frame);
}

void PlotStory::ShowStroy(StoryConfig* storyconfig) {
  // A manual button with no frame assigned arrives here with null: the click is logged and the
  // current frame stays.
  if (!storyconfig) {
    engine::Log::Error("storyconfig ==null");
    return;
  }
  Run(Show(storyconfig));
}

engine::Routine PlotStory::Show(engine::Ref<StoryConfig> config) {
  using Type = StoryConfig::StoryTransitionType;
  // The plain pointer is for use between waits. After a co_await the frame may be gone, so config
  // is tested again before frame is dereferenced.
  StoryConfig* frame = config.Get();
  if (!frame) co_return;
  auto hidePre = [this, frame] {
    if (StoryConfig* pre = prestory.Get(); pre && pre != frame) pre->Host().SetActive(false);
  };
  switch (frame->transitionType) {
    case Type::None:
      if (curtain) curtain->SetActive(false);
      hidePre();
      frame->Host().SetActive(true);
      break;
    case Type::White:
    case Type::Black: {
      // The frames change while the curtain is opaque. With a curtain and the default waittime of
      // 2, the next frame starts after about 0.3 + 0.3 + 2 = 2.6 seconds.
      if (curtain) {
        curtain->SetActive(true);
        if (auto* shape = curtain->Get<engine::Shape>()) {
          const engine::Color c =
              frame->transitionType == Type::White ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1};
          shape->style.top = shape->style.bottom = c;
        }
        co_await engine::TweenAlpha(*curtain, 1, 0.3f).From(0.0f);
      }
      hidePre();
      if (!config) co_return;
      frame->Host().SetActive(true);
      if (curtain) co_await engine::TweenAlpha(*curtain, 0, 0.3f);
      break;
    }
    case Type::Right:
    case Type::Up:
      if (curtain) curtain->SetActive(false);
      frame->Host().SetActive(true);
      frame->Host().SetLocalPosition(frame->transitionType == Type::Right ? glm::vec3{300, 0, 0}
                                                                          : glm::vec3{0, 300, 0});
      co_await engine::TweenPosition(frame->Host(), {0, 0, 0}, 0.2f).SetEase(engine::Ease::OutQuad);
      hidePre();
      break;
  }
  if (!config || frame->IsManual()) co_return;
  co_await engine::Seconds(frame->waittime);
  if (!config) co_return;
  if (StoryConfig* next = frame->nextConfig.Get()) {
    ShowStroy(next);
  } else {
    ended = true;
    if (playTransition) playTransition(2, 0);
  }
}

}  // namespace larder
