// The looks of the booster purchase dialog: the booster on a disc with its line, the coin price and the video.
#include "level_ui/hud/buy_prop_dialog.h"
#include "level_ui/hud/ui_game_effect_manager.h"
#include "ui/buttons/ui_ad_button_block_adapter.h"
#include "ui/dialogs/dialog_view.h"
#include "ui/kit/kit.h"
#include "ui/states/game_object_state.h"
#include "ui/text/ui_text_base.h"

namespace larder {

// Builds a complete look for each booster, all stretched over the same stage and inactive. The
// panel's UpdateUI later selects one through itemImage, so switching boosters changes a state and
// rebuilds nothing.
void BuildBuyPropDialog(engine::Node& root) {
  auto [dialog, logic, body] = DialogWindow<BuyPropDialog>(root, {.title = "tx0489", .size = {880, 0}});
  auto& panel = root.Add<UIDialogBuyItemPanel>();
  logic.buyItemPanel = &panel;
  auto& looks = root.Add<GameObjectState>();
  panel.itemImage = &looks;
  engine::Node& stage = kit::Spacer(body, {780, 550});
  for (const char* id : {"tol_06", "tol_07", "tol_08", "tol_09", "tol_03", "tol_04", "tol_05"}) {
    engine::Node& look = stage.AddUiChild(id);
    look.Stretch();
    engine::Node& column = kit::Column(look, 16);
    engine::Node& tile = kit::Spacer(column, {280, 280});
    engine::Node& disc = kit::Panel(tile, "disc", {260, 260}, kit::kTray, 130);
    kit::Icon(disc, BoosterSprite(id), 200);
    kit::Caption(column, BoosterName(id), {740, 76}, 58, kit::kInk);
    kit::Text(column, BoosterLine(id),
              {.size = 40, .bold = false, .color = kit::kInkSoft, .wrap = true, .box = {740, 110}});
    // The look is registered under BoosterLook(id), the same value UpdateUI passes to SetState; a
    // different key here would leave that booster without a picture.
    looks.objectMarks.push_back({static_cast<ObjectState>(BoosterLook(id)), {&look}, {}});
    looks.autoHides.emplace_back(&look);
    look.SetActive(false);
  }
  engine::Node& offers = kit::Row(body, 30);
  // The price reads 0 until UpdateUI writes the real one into the text taken below.
  UIButton& buy = kit::PriceButton(offers, "ok", 0, kit::Bind(panel, &UIDialogBuyItemPanel::OnBuyItem), {360, 140});
  panel.itemPriceText = buy.Host().GetInChildren<UITexts>();
  // The placement depends on the booster, which isn't known while building; OnInitUI fills in the
  // adapter's eventPage from EventPage.
  UIButton& video = kit::VideoButton(offers, "video",
                                     {.label = "tx0490",
                                      .placement = "",
                                      .onClick = kit::Bind(panel, &UIDialogBuyItemPanel::OnAdClick),
                                      .size = {360, 140}});
  panel.adapter = video.Host().Get<UIADButtoBlockAdapter>();
}

}  // namespace larder
