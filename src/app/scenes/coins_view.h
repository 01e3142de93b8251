// Keeps a coins pill of a developer scene in step with the inventory. Belongs to the pill's node.
#pragma once

#include "engine/component.h"
#include "ui/text/ui_text_base.h"

namespace larder {

class CoinsView : public engine::Component {
 public:
  engine::Ref<UITexts> amount;

 protected:
  void OnStart() override;

 private:
  void Show();
};

}  // namespace larder
