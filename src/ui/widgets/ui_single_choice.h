// A single-choice list: each UISingleChoice shows its on or off nodes, and its group keeps exactly one chosen.
// The language and avatar pickers are made of them. Each choice belongs to its node, the group to the list's.
#pragma once

#include <vector>

#include "engine/canvas/pointer.h"
#include "engine/component.h"
#include "engine/node.h"
#include "ui/listener_list.h"

namespace larder {

class UISingleChoiceGroup;

class UISingleChoice : public engine::Component, public engine::PointerClickHandler {
 public:
  engine::Ref<UISingleChoiceGroup> choiceGroup;
  bool isSelect = false;
  bool reClickEnable = false;
  std::vector<engine::Ref<engine::Node>> onNodes;
  std::vector<engine::Ref<engine::Node>> offNodes;
  ListenerList<> OnClickOnEvent;
  ListenerList<> OnClickOffEvent;

  void On();
  void Off();
  // The click: chooses this one unless it is chosen already (or re-clicks are allowed). A button on the same
  // node forwards its clicks here.
  void OnPointerClick(engine::PointerEvent& e) override;
  void Click();
  void DoSelect();
  void CancelSelect();

 protected:
  void OnCreate() override;
};

class UISingleChoiceGroup : public engine::Component {
 public:
  int selectidx = 0;
  std::vector<engine::Ref<UISingleChoice>> choiceList;

  void CancelOtherChoice(UISingleChoice& choice);
  void UpdateUI();
  void SetSelectIdx(int idx);
  void SetSelect(UISingleChoice& choice);
  void SetChoices(const std::vector<engine::Ref<UISingleChoice>>& list);
  // Every choice on the group's node and below it, in scene order.
  void Collect();
  UISingleChoice* GetSelected() const;

 protected:
  void OnCreate() override { UpdateUI(); }
};

}  // namespace larder
