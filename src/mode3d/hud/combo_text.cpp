/*
 * Animates a single combo pop-up on its own node: it swells in with a slight overshoot, then on
 * request shrinks, fades and destroys that node.
 */
#include "mode3d/hud/combo_text.h"

#include "engine/anim/alpha_group.h"
#include "engine/anim/node_tweens.h"
#include "engine/node.h"
#include "engine/world.h"
#include "ui/text/ui_text_base.h"

namespace mode3d {

void ComboText::SetText(int num) {
  if (larder::UITexts* label = numText.Get()) label->SetText("x" + std::to_string(num));
}

void ComboText::PlayComboIn() {
  engine::Node& text = Host();
  // The fade in PlayComboOut works on this group, so it is added here once.
  if (!text.Get<engine::AlphaGroup>()) text.Add<engine::AlphaGroup>(1.0f);
  text.SetLocalScale(0.2f);
  engine::TweenScale(text, 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
}

void ComboText::PlayComboOut() {
  engine::Node& text = Host();
  text.SetName("combo_out");
  engine::TweenScale(text, 0.0f, 0.3f).SetEase(engine::Ease::InBack);
  engine::TweenAlpha(text, 0.0f, 0.3f);
  engine::Ref<engine::Node> gone(&text);
  // Waits past the 0.3-second tweens so that they finish first.
  Delay(0.4f, [gone] {
    if (gone) gone->GetWorld().Destroy(*gone.Get());
  });
}

}  // namespace mode3d
