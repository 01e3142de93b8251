// The debug overlay: a persistent layer of seven small lines over every scene (frame rate, ad state, A/B code,
// difficulty step, a note line, a main line and a debug line that latches the first error) that other parts write
// notes into; hidden outside debug mode. GameTEstHideUI lists the interface objects the overlay hides for clean
// screenshots. The first overlay is kept; a second destroys itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "framework/ports.h"

namespace engine {
class Label;
}

namespace larder {

class GameTEstHideUI : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Node>> nodes;
  void DoHideUI();
  void DoShowUI();

  // The scene's list, made on first use: every canvas at the top of the scene (and of a canvas that holds the
  // dialog stack everything but the dialogs, so that the cheat panel stays to bring the interface back), and
  // every holder of interface drawn in the world (SceneWorldUi).
  static GameTEstHideUI& OfScene(engine::Node& sceneRoot);
};

class GameDebugCanvas : public engine::Component, public DebugOverlayPort {
 public:
  static GameDebugCanvas* Ins() { return ins_.Get(); }
  static GameDebugCanvas* GetEdiorIns(engine::World& world);

  engine::Ref<engine::Label> fps, ad, text, resolution, debug, difficultyAdjustment, abTest;
  bool hideUI = false;
  float timing = 0;
  int frameCount = 0;
  bool isHasError = false;
  // Whether the game runs in debug mode; the app sets it.
  bool debugMode = false;

  void SetText(const std::string& str) override;
  void SetDebugText(const std::string& str, bool isError);
  void ClearText() override;
  // The render scale the resolution controller chose.
  void SetResolution(float scale) override;
  static void SetResolution(const std::string& note);
  void ShowNote(const std::string& note) override { SetResolution(note); }
  void UpdateDA() override;
  void SetDifficultyAdjustment(const std::string& da);
  void UpdateADTest();
  void SetFps(bool isShow);
  void FpsOnOff();
  void HideUI();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void ShowAdState(bool hasVideo);
  // The scene whose interface `hideUI` speaks of: a newly loaded one shows its interface.
  uint64_t sceneGeneration_ = 0;
  static inline engine::Ref<GameDebugCanvas> ins_;
};

// The overlay with its lines, as a persistent manager template.
void BuildGameDebugCanvas(engine::Node& root, bool debugMode);

}  // namespace larder
