// The UI layer every scene carries: the canvas named "Canvas" (the scene's own screen goes into its child
// "content"), the dialog manager with the scene's dialog list over a folder of its own, the prize manager, and
// the tip manager on a canvas above the dialogs. Also the templates of a dialog's background and of a tip.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/node.h"
#include "ui/dialogs/ui_dialog_mgr.h"

namespace larder {

class UITipMgr;
class UIPrizeMgr;

struct SceneUi {
  engine::Node* canvas = nullptr;
  engine::Node* content = nullptr;
  UIDialogMgr* dialogs = nullptr;
  UITipMgr* tips = nullptr;
  UIPrizeMgr* prizes = nullptr;
};

// Marks a node whose children are interface drawn in the scene's world rather than on a canvas (a tutorial's
// pointing hand over the board, a target's preview): hidden and shown with the scene's canvases. Nobody else
// switches the marked node itself, so what its children show or hide stays theirs.
class SceneWorldUi final : public engine::Component {};
// Marks a canvas that stands where a dialog would (a round's result card with its retry): like the dialogs, it
// stays on screen when the scene's interface is hidden.
class SceneDialogUi final : public engine::Component {};

// Call from a scene template.
SceneUi AddSceneUi(engine::Node& sceneRoot, std::vector<DialogTemplate> dialogs);
// A dialog's background: its own canvas, the dim (and the darker dim of chest dialogs), the panel and the
// animator with the open and close states of every animation type.
void BuildDialogBackground(engine::Node& root);
void BuildTip(engine::Node& root);

}  // namespace larder
