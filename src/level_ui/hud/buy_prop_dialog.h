// One booster sold at a time, for coins or a rewarded video. UIDialogBuyItemPanel shows the booster, its price
// (the buy price rises by 100 with each purchase of it in this run, up to its cap; the revive price is fixed),
// spends the coins (or opens the shop's coin packs when they are short) or plays the video, then runs its
// owner's completion or grants the booster itself. BuyPropDialog ("0035") hosts one panel: opened from a
// booster slot before a level, or from an in-level booster button with none held, whose completion flies the
// booster into its button.
#pragma once

#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "ui/dialogs/ui_dialog_adapter.h"
#include "ui/dialogs/ui_dialog_mgr.h"

namespace larder {

class ToolJson;
class UITexts;
class UIADButtoBlockAdapter;
class GameObjectState;

class UIDialogBuyItemPanel : public engine::Component {
 public:
  engine::Ref<GameObjectState> itemImage;
  engine::Ref<UITexts> itemPriceText;
  engine::Ref<UITexts> itemName;
  engine::Ref<UITexts> itemLine;
  std::string customToolId;
  engine::Ref<UIADButtoBlockAdapter> adapter;
  engine::Ref<UITexts> todayBuyTimes;
  bool isOpenBuyItem = false;
  bool isFailDialog = false;
  std::function<void()> OnBuyItemCompleteAction;
  std::function<void()> OnBuyItemCancelAction;
  std::string toolId;
  ToolJson* toolJson = nullptr;

  // The price the panel charges now.
  int Price() const;
  void UpdateUI(const std::string& id);
  void OnBuyItem();
  void OnAdClick();
  void OnClickCancel();

 protected:
  void OnStart() override;

 private:
  // The coins were spent (`bought`) or the video watched: the owner's completion, or the booster granted here.
  void Paid(bool bought);
  void GrantHere(bool bought);
};

class BuyPropDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0035";
  engine::Ref<UIDialogBuyItemPanel> buyItemPanel;
  std::string toolId;
  ToolJson* toolJson = nullptr;
  std::string event_page;
  static inline std::function<void()> OnCompleteAction;
  static inline bool isOpenBuyItem = false;

  static BuyPropDialog* Open(const std::string& toolId, std::function<void()> onComplete);
  static BuyPropDialog* OpenBuyItem(const std::string& toolId, std::function<void()> onComplete);
  // The video placement of each booster's dialog; empty for another id.
  static std::string EventPage(const std::string& toolId);

  void OnInitParam(const UiParams& uiParams) override;
  void OnInitUI() override;
  void OnBuyItemComplete();
  void UpdateUI();
};

DialogTemplate BuyPropDialogTemplate();
void BuildBuyPropDialog(engine::Node& root);

}  // namespace larder
