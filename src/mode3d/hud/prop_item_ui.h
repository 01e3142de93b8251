// One tool button of the HUD: its icon (hidden while the tool's effect plays) and the count the player holds.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/ref.h"

namespace larder {
class UITexts;
}  // namespace larder

namespace mode3d {

class PropItemUI final : public engine::Component {
 public:
  engine::Ref<engine::Node> propNode;  // the tool's icon
  engine::Ref<larder::UITexts> propNum;
  engine::Ref<engine::Node> numBadge;  // the count's badge, shown while the player holds some
  std::string propid;

  void SetUpData(const std::string& pid) { propid = pid; }
  void ShowIcon(bool shown);
  void UpdateUI(int count);
};

}  // namespace mode3d
