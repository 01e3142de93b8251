/*
 * Polls the video port each frame and pushes a change of availability to the UIButton on the same
 * node. The button then calls back into IsBlocked to learn its new state.
 */
#include "ui/buttons/ui_ad_button_block_adapter.h"

#include "analytics/bridges/wm_data_agent_sdk.h"
#include "analytics/events/commerce_ovk.h"
#include "engine/node.h"
#include "engine/world.h"
#include "platform/ads/video_ad.h"
#include "ui/ports.h"

namespace larder {

bool UIADButtoBlockAdapter::IsBlocked() {
  RewardedVideoPort* video = UiPorts::Of(GetWorld()).Video();
  // A missing port counts as blocked, the same as a placement without a video.
  return !video || !video->HasAD(eventPage);
}

void UIADButtoBlockAdapter::OnStart() {
  // Recorded before the adapter is handed over, since SetButtonBlockAdapter applies the block at
  // once. OnUpdate then has just later changes to pass on.
  lastBlocked_ = IsBlocked();
  if (auto* button = Host().Get<UIButton>()) button->SetButtonBlockAdapter(this);
  if (isCallStart) return;
  isCallStart = true;
  VideoOvk adsVideo;
  adsVideo.event_page = eventPage;
  adsVideo.ads_platform = VideoAd::Ins() ? VideoAd::Ins()->NetworkName : std::string();
  adsVideo.ads_status = std::string(VideoOvk::show_button);
  WmDataAgentSDK::Track(adsVideo);
}

void UIADButtoBlockAdapter::OnUpdate() {
  const bool blocked = IsBlocked();
  if (blocked == lastBlocked_) return;
  lastBlocked_ = blocked;
  if (auto* button = Host().Get<UIButton>()) button->UpdateBlockStatus();
}

}  // namespace larder
