// The starter pack ("shop" row "3"): its dialog "8900" with the price and the time left of the offer, and the
// home screen's icon that opens it while the offer runs and it has not been bought. The purchase goes through
// the row, which grants first; the dialog then closes and shows what was granted. The dialog also goes when
// the offer ends, and sells nothing after it. Each belongs to its node.
#pragma once

#include <string>

#include "engine/node.h"
#include "ui/dialogs/ui_dialog_adapter.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/widgets/main_scene_activity_icon.h"

namespace larder {

class ShopJson;
class UIDateTimeWidget;
class UITexts;

class NewbiePackDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "8900";
  static constexpr const char* kRowId = "3";

  std::string shopJsonId = kRowId;
  engine::Ref<UITexts> priceText;
  engine::Ref<UIDateTimeWidget> dateTimeWidget;
  engine::Ref<engine::Node> layout;
  ShopJson* shopJson = nullptr;

  static NewbiePackDialog* Open();

  void OnInitUI() override;
  void UpdateUI();
  void OnClickBuyButton();
  void OnShopItemPurchaseComplete();

 private:
  bool purchaseAsked_ = false;
};

class NewbiePackMainSceneIcon final : public MainSceneActivityIcon {
 public:
  engine::Ref<UIDateTimeWidget> dateTimeWidget;

  void OnIconStart() override;
  void OnUpdateIconState() override;
  void OnButtonClick() override { NewbiePackDialog::Open(); }
};

// Shows the icon while the offer runs and hides it once the pack is bought. Sits beside the icon (on an
// active node), since the icon's own node is switched off.
class NewbiePackMainSceneLogic final : public engine::Component {
 public:
  engine::Ref<NewbiePackMainSceneIcon> iconObject;

  void UpdateUI();

 protected:
  void OnStart() override;
};

void BuildNewbiePackDialog(engine::Node& root);
DialogTemplate NewbiePackDialogTemplate();
// The home screen's starter pack icon under `parent` (a round picture with the time left, on a node of its own
// that the offer shows and hides); the logic goes on `parent`, which stays active. Returns the logic.
NewbiePackMainSceneLogic& BuildNewbiePackIcon(engine::Node& parent, float size = 150);

}  // namespace larder
