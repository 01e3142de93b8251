// The booster hints: after a while without a touch the level suggests a booster (a pulsing HUD button and a line
// of text), chosen by weights that move after every suggestion so the same one does not come again and again.
// A component of the level scene; the drag input restarts its clock, and the goods hint's, on every touch.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/random.h"
#include "engine/ref.h"
#include "framework/extensions/key_val.h"

namespace larder {

class GameHintTools : public engine::Component {
 public:
  static GameHintTools* Ins() { return ins_.Get(); }

  float hintTime = 12;
  std::vector<KeyVal> hintConfigs;
  // The HUD's booster buttons, by tool id, in the order the draw lists them.
  std::vector<std::string> itemButtonPacks{"tol_06", "tol_07", "tol_08", "tol_09"};
  bool isHinting = false;
  float gameTime = 0;
  bool isShowHint = false;
  std::map<std::string, float> hintChanges;
  // The booster the last suggestion chose.
  std::string shownTool;

  void OnGameHint();
  void ResetHint();
  float GetPercent(const std::string& toolJsonid, float def) const;
  static void ResetHintTime();
  static void StopHint();

 protected:
  void OnCreate() override { ins_ = this; }
  void OnUpdate() override;

 private:
  static inline engine::Ref<GameHintTools> ins_;
};

}  // namespace larder
