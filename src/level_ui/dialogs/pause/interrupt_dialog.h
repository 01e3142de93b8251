// A quit confirmation that lists what leaving the level costs: the keys, a life and the stars on its first page,
// the win streak's time bonus on its second. Quit on the first page, when both have something to say, slides the
// second in; quit again (or with one page) leaves the level, spending the life the first page names. Nothing in
// the level opens it by itself; it is one of the level scene's dialogs ("0023").
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "ui/dialogs/ui_dialog_adapter.h"

namespace larder {

class UITexts;

// Offsets of the two pages inside the dialog: in view, and waiting off to either side.
inline constexpr float kInterruptAside = 999;

class InterruptItem1 : public engine::Component {
 public:
  engine::Ref<engine::Node> keyNode, powerNode, starNode;
  engine::Ref<UITexts> keynumText, powernumText, starnumText;
  bool unlimitpower = false;
  int keynum = 0;
  int starnum = 0;

  void SetUpData(bool unlimited, int keys, int stars);
  bool NeedShow() const { return !unlimitpower || keynum > 0 || starnum > 0; }
  void UpdateUI();
  void PlayMoveInAction();
  void PlayMoveOutAction();
};

class InterruptItem2 : public engine::Component {
 public:
  std::vector<engine::Ref<UITexts>> attriTextList;
  // The bar's fill for a streak of one, two and three wins.
  std::vector<float> attriValList{0.34f, 0.67f, 1.0f};
  engine::Ref<engine::Node> progressui;

  bool NeedShow() const;
  void UpdateUI();
  void PlayMoveInAction();
  void PlayMoveOutAction();
  void PlayProgressAction();

 protected:
  void OnStart() override { UpdateUI(); }

 private:
  float BarValue() const;
};

class InterruptDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0023";

  engine::Ref<InterruptItem1> interruptItem1;
  engine::Ref<InterruptItem2> interruptItem2;
  engine::Ref<engine::Node> quitBtn, resumeBtn;
  int keynum = 0;
  int starnum = 0;
  int quitcount = 0;

  static InterruptDialog* Open(int keys, int stars);
  // Opens it with what the level has at stake: the pass's key of a win and the stars collected so far.
  static InterruptDialog* Open();
  static int KeysAtStake();
  static int StarsAtStake();
  void OnInitParam(const UiParams& uiParams) override;
  void OnInitUI() override;
  bool NeedShow() const;
  void UpdateUI();
  void PlayBtnPop(float delay);
  void OnQuitClick();
  void OnResumeClick() { CloseDialog(); }
};

void BuildInterruptDialog(engine::Node& root);

}  // namespace larder
