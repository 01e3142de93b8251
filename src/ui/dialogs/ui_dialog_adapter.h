// Base of every dialog's logic, on the template beside its UIDialog. The dialog manager hands it the caller's
// parameters right after the copy is made; on its first frame it is marked showing and builds its contents;
// the hooks of the open's end and of the close follow. Dialogs open through a static Open of their class, which
// asks the manager for its nickname and casts what comes back.
#pragma once

#include <functional>
#include <string>

#include "engine/component.h"
#include "ui/dialogs/ui_params.h"

namespace larder {

class UIDialog;
class UIDialogConfig;
class GuideCheckBase;

class UIDialogAdapter : public engine::Component {
 public:
  engine::Ref<UIDialog> dialog;
  engine::Ref<GuideCheckBase> guideCheck;
  bool isShowing = false;
  // Runs once the close has finished; callers of Open set it on the dialog they got back.
  std::function<void()> OnCloseFinishAction;

  virtual void OnInitPopButton() {}
  virtual void OnInitParam(const UiParams& /*uiParams*/) {}
  virtual void OnInitUI() {}
  // The second step of the first frame.
  virtual void OnDialogStart() {}
  virtual void OnMoveToFirstDialog() {}
  virtual void OnDialogShowFinish() {}
  virtual void OnDialogStartClose() {}
  virtual void OnDialogClosing() {}
  virtual void OnDialogCloseFinish() {}
  virtual void CloseDialog();

  void SetTranslateTitle(const std::string& key);
  void SetTitle(const std::string& text);
  bool IsShowing() const { return isShowing; }
  UIDialog* GetUIDialog();
  UIDialogConfig* GetUIDialogConfig() const;
  void GoNextStep();
  void ForceCheckGuide();

 protected:
  void OnCreate() override;
  // The first frame: showing, then OnInitUI and OnDialogStart.
  void OnStart() override;
};

}  // namespace larder
