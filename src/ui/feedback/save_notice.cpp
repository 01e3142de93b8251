/*
 * The listener on the engine's save health only records which message is due; the update shows it
 * once a tip manager exists to give it a parent node. A change that arrives before the last
 * message was shown replaces it, so the latest state wins. Once built, the bubble holds, fades and
 * destroys its own node without further help from the component.
 */
#include "ui/feedback/save_notice.h"

#include "engine/anim/node_tweens.h"
#include "engine/canvas/label.h"
#include "engine/files.h"
#include "engine/node.h"
#include "engine/world.h"
#include "ui/feedback/ui_tip_mgr.h"
#include "ui/kit/kit.h"
#include "ui/localisation/language_mgr.h"
#include "ui/text/ui_text_base.h"

namespace larder {

void SaveNotice::OnCreate() {
  engine::Ref<SaveNotice> ref(this);
  listener_ = engine::SaveHealth::AddListener([ref](bool failing) {
    if (SaveNotice* notice = ref.Get()) notice->pending_ = failing ? kCannotSave : kSavingAgain;
  });
  // Covers a failure already under way when the listener is added.
  if (engine::SaveHealth::Failing()) pending_ = kCannotSave;
}

void SaveNotice::OnDestroy() { engine::SaveHealth::RemoveListener(listener_); }

void SaveNotice::OnUpdate() {
  if (pending_.empty()) return;
  UITipMgr* tips = UITipMgr::Ins();
  if (!tips) return;
  engine::Node* parent = tips->tipParent ? tips->tipParent.Get() : &tips->Host();
  LanguageMgr* language = LanguageMgr::Ins();
  const std::string text = language ? language->Translate(std::string(pending_)) : std::string(pending_);
  // Cleared only after the early returns, so a message that finds no tip manager waits for a later
  // frame.
  pending_ = {};
  // A two-line bubble high on the screen, clear of the board and the dialogs' buttons.
  engine::Node& root = parent->AddUiChild("saveNotice");
  root.SetSize({900, 200});
  root.SetLocalPosition({0, 560, 0});
  engine::Node& bubble = kit::TipBubble(root, "");
  bubble.SetSize({900, 200});
  if (auto* label = bubble.GetInChildren<UITexts>(true)) {
    if (engine::Label* mesh = label->Mesh()) mesh->Style().wrap = true;
    label->SetText(text);
  }
  engine::Ref<engine::Node> ref(&root);
  engine::TweenAlpha(root, 0, 0.4f).SetDelay(kHoldSeconds).OnComplete([ref] {
    if (engine::Node* n = ref.Get()) n->GetWorld().Destroy(*n);
  });
}

}  // namespace larder
