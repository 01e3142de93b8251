// Check boxes: UICheck flips on a click and tells its checked or unchecked listeners; its looks are any number
// of UICheckStyle (sprites swapped on images, or objects shown per state); UICheckGroup keeps at most one box of
// its list checked. Each belongs to its node.
#pragma once

#include <string>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/pointer.h"
#include "engine/component.h"
#include "engine/node.h"
#include "ui/listener_list.h"

namespace larder {

class UICheck;

class UICheckStyle : public engine::Component {
 public:
  virtual void UpdateStats(UICheck* uiCheck) = 0;
};

class UICheckStyleImage : public UICheckStyle {
 public:
  engine::Ref<engine::Image> mark;
  std::string yesMark, noMark;
  engine::Ref<engine::Image> background;
  std::string yesBackground, noBackground;
  void UpdateStats(UICheck* uiCheck) override;
};

class UICheckStyleObjects : public UICheckStyle {
 public:
  engine::Ref<engine::Node> checkedShow;
  engine::Ref<engine::Node> uncheckedShow;
  void UpdateStats(UICheck* uiCheck) override;
};

class UICheck : public engine::Component,
                public engine::PointerDownHandler,
                public engine::PointerUpHandler,
                public engine::PointerClickHandler {
 public:
  std::vector<engine::Ref<UICheckStyle>> checkStyles;
  ListenerList<UICheck&> OnCheckedEvent;
  ListenerList<UICheck&> OnUnCheckedEvent;
  bool isCheck = false;

  void OnPointerDown(engine::PointerEvent&) override {}
  void OnPointerUp(engine::PointerEvent&) override {}
  void OnPointerClick(engine::PointerEvent&) override { SetChecked(!isCheck); }
  void SetChecked(bool isChecked);
};

class UICheckGroup : public engine::Component {
 public:
  std::vector<engine::Ref<UICheck>> checks;
  // The group keeps one box checked whatever this says.
  bool isSingleCheckGroup = true;

 protected:
  void OnEnable() override;
  void OnDisable() override { ++subscription_; }

 private:
  int subscription_ = 0;
};

}  // namespace larder
