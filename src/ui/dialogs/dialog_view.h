// What every dialog's view begins with: the copy filling its background's panel, its UIDialog and its logic,
// and the kit's window with the dialog's title and, for a dialog that can be dismissed, its close button bound to
// the logic's close. The view then fills the returned body.
#pragma once

#include "engine/node.h"
#include "ui/dialogs/ui_dialog.h"
#include "ui/kit/kit.h"
#include "ui/text/ui_text_base.h"

namespace larder {

template <class Logic>
struct DialogView {
  UIDialog& dialog;
  Logic& logic;
  engine::Node& body;
};

template <class Logic>
DialogView<Logic> DialogWindow(engine::Node& root, kit::WindowOptions options, bool closable = true) {
  root.Stretch();
  auto& dialog = root.Add<UIDialog>();
  auto& logic = root.Add<Logic>();
  if (closable) options.onClose = kit::Bind(logic, &Logic::CloseDialog);
  engine::Node& body = kit::Window(root, options);
  engine::Node& window = *body.Parent();
  if (engine::Node* title = window.Find("title")) dialog.title = title->GetInChildren<UITexts>();
  dialog.closeButton = window.Find("close");
  return {dialog, logic, body};
}

}  // namespace larder
