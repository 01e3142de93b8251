/*
 * ShowTip instantiates the template under tipParent, or under the manager's own node when none is
 * set, then fills in and starts the TipText it finds there. Each tip then runs by itself and
 * destroys its node when its rise ends, so the manager keeps no list of them.
 */
#include "ui/feedback/ui_tip_mgr.h"

#include "engine/anim/node_tweens.h"
#include "engine/node.h"
#include "ui/localisation/language_mgr.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

std::string Translated(const std::string& str) {
  LanguageMgr* mgr = LanguageMgr::Ins();
  return mgr ? mgr->Translate(str) : str;
}

}  // namespace

void TipText::SetText(const std::string& str) {
  if (UITexts* text = tipText.Get()) text->SetText(Translated(str));
}

void TipText::DoAction() {
  engine::Node& node = Host();
  const glm::vec3 p = node.LocalPosition();
  engine::Ref<engine::Node> ref(&node);
  // The height is absolute in the parent's space: a tip starting at y 0 rises 200 units, one
  // starting at 150 only 50.
  engine::TweenPosition(node, {p.x, 200, p.z}, 1).SetEase(engine::Ease::OutQuad).OnComplete([ref] {
    if (engine::Node* n = ref.Get()) n->GetWorld().Destroy(*n);
  });
  // It fades over the last part of its rise rather than blinking out.
  engine::TweenAlpha(node, 0, 0.35f).SetDelay(0.65f);
}

UITipMgr* UITipMgr::GetEdiorIns(engine::World& world) {
  if (UITipMgr* mgr = Ins()) return mgr;
  return world.FindObjectOfType<UITipMgr>(true);
}

void UITipMgr::ShowTip(const std::string& str) {
  engine::Node* parent = tipParent ? tipParent.Get() : &Host();
  if (!tipTemplate) return;
  engine::Node& tip = GetWorld().Instantiate(*parent, tipTemplate, "tip");
  if (auto* text = tip.GetInChildren<TipText>(true)) {
    text->SetText(str);
    text->DoAction();
  }
}

void UITipMgr::ShowLangTip(const std::string& textKey) { ShowTip(Translated(textKey)); }

}  // namespace larder
