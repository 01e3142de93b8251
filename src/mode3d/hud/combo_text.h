// One pop-up of the combo's length, in one of three sizes: it comes in, and plays out when the next replaces it.
#pragma once

#include "engine/component.h"
#include "engine/ref.h"

namespace larder {
class UITexts;
}  // namespace larder

namespace mode3d {

class ComboText final : public engine::Component {
 public:
  engine::Ref<larder::UITexts> numText;

  void SetText(int num);
  void PlayComboIn();
  // Plays out and is gone 0.4 seconds later.
  void PlayComboOut();
};

}  // namespace mode3d
