// The two small dialogs of the in-level tutorial. UIUnlockItemDialog ("0051") announces the booster the running
// tutorial teaches (its opener names it), one look per booster; its button closes it and moves the tutorial on.
// UIGuideNewDialog is a panel placed in the level scene, outside the dialog manager, that the tutorial controller
// holds: it shows the panel made for the current level and, when it closes, lets the tutorial go on, once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "ui/dialogs/ui_dialog_adapter.h"
#include "ui/dialogs/ui_dialog_mgr.h"

namespace larder {

class GameObjectState;

class UIUnlockItemDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0051";
  engine::Ref<GameObjectState> state;
  std::string toolId;

  static UIUnlockItemDialog* Open(const std::string& toolId);
  // The look of each booster: S1 to S4 the in-level ones, S5 to S7 those picked before levels.
  static int StateOf(const std::string& toolId);
  void OnInitParam(const UiParams& uiParams) override;
  void OnInitUI() override;
  void OnGuideClick();
};

class UIGuideNewDialog : public engine::Component {
 public:
  struct NewDialogPair {
    int level = 0;
    engine::Ref<engine::Node> gameObject;
  };
  std::vector<NewDialogPair> pairs;
  std::function<void()> OnCloseAction;

  bool HasNewDialg(int level) const;
  void ShowNewDialog(int level, std::function<void()> onClose);
  // The panel's button.
  void CloseDialog();
};

DialogTemplate UnlockItemDialogTemplate();
void BuildUnlockItemDialog(engine::Node& root);
// The new-feature panels of the levels, on a canvas of their own under `root`.
UIGuideNewDialog& BuildGuideNewDialog(engine::Node& root);

}  // namespace larder
