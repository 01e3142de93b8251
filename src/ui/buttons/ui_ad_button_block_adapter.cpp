#include "ui/buttons/ui_ad_button_block_adapter.h"

#include "engine/node.h"
#include "engine/world.h"
#include "ui/ports.h"

namespace larder {

bool UIADButtoBlockAdapter::IsBlocked() {
  RewardedVideoPort* video = UiPorts::Of(GetWorld()).Video();
  return !video || !video->HasAD(eventPage);
}

void UIADButtoBlockAdapter::OnStart() {
  lastBlocked_ = IsBlocked();
  if (auto* button = Host().Get<UIButton>()) button->SetButtonBlockAdapter(this);
}

void UIADButtoBlockAdapter::OnUpdate() {
  const bool blocked = IsBlocked();
  if (blocked == lastBlocked_) return;
  lastBlocked_ = blocked;
  if (auto* button = Host().Get<UIButton>()) button->UpdateBlockStatus();
}

}  // namespace larder
