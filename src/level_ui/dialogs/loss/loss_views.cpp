// The looks of the revive offer, the failure dialog and the two loss pages.
#include "engine/canvas/image.h"
#include "engine/canvas/shape.h"
#include "level_ui/dialogs/flow_common.h"
#include "level_ui/dialogs/flow_views.h"
#include "level_ui/dialogs/loss/loss_dialogs.h"
#include "ui/buttons/ui_ad_button_block_adapter.h"
#include "ui/dialogs/dialog_view.h"
#include "ui/kit/kit.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

// The day's count of a capped video, on the button's corner.
UITexts& VideoCounter(UIButton& video) {
  // The badge is a child of the button's own node, so it moves with the button and goes out of
  // sight when that node is switched off. The caller keeps the returned text to write the count;
  // it starts empty.
  engine::Node& counter = video.Host().AddUiChild("today");
  counter.Place({1, 1}, {-20, 10}, {120, 50});
  // The badge lies over the button's corner. With raycastTarget off, a tap landing on it is not
  // caught by the backing shape.
  counter.Add<engine::Shape>(engine::ShapeStyle::Flat(kit::kInk.WithAlpha(0.75f), 25)).raycastTarget = false;
  return kit::Text(counter, "", {.size = 32, .color = kit::kWhite});
}

// Builds the offer straight into the dialog's body and wires both sides: the dialog gets the
// title, line and icon, the panel gets the price, the video parts and the buttons.
// RevivePanel::OnStart calls UpdateUI, so the panel's fields should be filled here, before it
// starts.
void BuildOffer(engine::Node& body, FailTipDialog& logic) {
  auto& offer = body.Add<RevivePanel>();
  logic.offerTitle = &kit::Caption(body, "", {760, 80}, 56, kit::kInk);
  engine::Node& stage = kit::Panel(body, "stage", {300, 240}, kit::kTray, 48);
  // The alarm clock is a first picture; the dialog keeps the icon node because what is sold
  // depends on the failure.
  logic.offerIcon = &kit::Icon(stage, "alarm_clock", 170);
  logic.offerLine = &kit::Caption(body, "", {760, 70}, 40);
  engine::Node& buttons = kit::Row(body, 30);
  engine::Ref<RevivePanel> ref(&offer);
  // Built with price 0. The handler tests its reference to the panel first, so a click that
  // arrives after the panel is gone does nothing.
  UIButton& buy = kit::PriceButton(buttons, "ok", 0,
                                   [ref] {
                                     if (ref) ref->OnBuyItem();
                                   },
                                   {330, 140});
  // The price label is looked up among the button's children, so it must exist there by the time
  // this line runs.
  offer.itemPriceText = buy.Host().GetInChildren<UITexts>();
  // No placement is named at this point, since each failure's Offer carries its own.
  UIButton& video = kit::VideoButton(buttons, "video",
                                     {.label = "tx0817",
                                      .onClick =
                                          [ref] {
                                            if (ref) ref->OnAdClick();
                                          },
                                      .size = {330, 140}});
  offer.adapter = video.Host().Get<UIADButtoBlockAdapter>();
  offer.todayBuyTimes = &VideoCounter(video);
  UIButton& giveUp = kit::LinkButton(body, "quit", "tx0818",
                                     [ref] {
                                       if (ref) ref->OnClickCancel();
                                     },
                                     {420, 100});
  // The list follows the order on screen: buy, video, then the link that declines.
  offer.buttons = {&buy, &video, &giveUp};
  logic.currentPanel = &offer;
}

}  // namespace

// Both sets are built and neither is hidden here. Which one belongs on screen follows from whether
// the page has a booster id, so a page must have its id before it picks a panel.
void BuildLossButtons(engine::Node& body, LostPageBase& logic) {
  engine::Node& buy = kit::Column(body, 34);
  buy.SetName("offer");
  engine::Node& column = buy;
  engine::Node& line = kit::Row(column, 16);
  kit::Caption(line, "tx0827", {520, 80}, 44, kit::kInk);
  // The hammer is a first picture; toolIcon keeps the node so that the page can show the booster
  // it really offers.
  engine::Node& icon = kit::Icon(line, "hammer", 110);
  logic.toolIcon = &icon;
  engine::Node& buttons = kit::Row(column, 30);
  UIButton& price = kit::PriceButton(buttons, "ok", 0, kit::Bind(logic, &LostPageBase::OnClickBuyItem), {330, 140});
  logic.toolPrice = price.Host().GetInChildren<UITexts>();
  // As in the revive offer, the button is built without a placement; the adapter kept below is the
  // page's handle on it.
  UIButton& video = kit::VideoButton(
      buttons, "video",
      {.label = "tx0817", .onClick = kit::Bind(logic, &LostPageBase::OnClickAdButton), .size = {330, 140}});
  logic.adapter = video.Host().Get<UIADButtoBlockAdapter>();
  logic.todayBuyTimes = &VideoCounter(video);
  // This button and the one in the exit set share the name "quit" and the label but not the
  // handler: here it declines the booster through OnClickCancel, there it calls OnClickQuit. A
  // search by name has to start from the right column.
  UIButton& giveUp = kit::Button(column, "quit",
                                 {.label = "tx0830",
                                  .tone = kit::Tone::Red,
                                  .size = {420, 130},
                                  .onClick = kit::Bind(logic, &LostPageBase::OnClickCancel),
                                  .pop = false});
  logic.buyItemButtons = {&price, &video, &giveUp};
  logic.buyItemPanel = &buy;

  // The set for a page without a booster. "continue" goes to OnClickContinue, which just closes
  // the page: no life is spent and no further page opens.
  engine::Node& exit = kit::Column(body, 26);
  exit.SetName("exit");
  engine::Node& exitColumn = exit;
  UIButton& stay = kit::Button(exitColumn, "continue",
                               {.label = "tx0828",
                                .size = {520, 150},
                                .onClick = kit::Bind(logic, &LostPageBase::OnClickContinue),
                                .pop = false});
  UIButton& leave = kit::Button(exitColumn, "quit",
                                {.label = "tx0830",
                                 .tone = kit::Tone::Red,
                                 .size = {420, 130},
                                 .onClick = kit::Bind(logic, &LostPageBase::OnClickQuit),
                                 .pop = false});
  // Kept apart from buyItemButtons, so each set can be handled without touching the buttons of the
  // other.
  logic.exitButtons = {&stay, &leave};
  logic.exitPanel = &exit;
}

void BuildFailTipDialog(engine::Node& root) {
  auto [dialog, logic, body] =
      DialogWindow<FailTipDialog>(root, {.title = "tx0813", .size = {880, 0}, .frame = kit::Tone::Orange}, false);
  BuildOffer(body, logic);
}

void BuildFailDialog(engine::Node& root) {
  // Unlike the revive offer, the clicks here go straight to the dialog's own methods, with no
  // panel component between.
  auto [dialog, logic, body] =
      DialogWindow<FailDialog>(root, {.title = "tx0820", .size = {900, 0}, .frame = kit::Tone::Red}, false);
  engine::Node& stage = kit::Spacer(body, {260, 200});
  kit::Icon(stage, "broken_heart", 190);
  kit::Caption(body, "tx0821", {800, 70}, 44);
  // The tray receives the dialog's own slot list, which is how the dialog can reach the boosters
  // picked for the retry.
  PreLevelTray(body, logic.slots);
  kit::Button(body, "retry",
              {.label = "tx0822", .size = {520, 160}, .onClick = kit::Bind(logic, &FailDialog::OnRetryClick)});
  // The placement is fixed for this dialog, so it can be given while building.
  UIButton& video = kit::VideoButton(body, "video",
                                     {.label = "tx0823",
                                      .placement = FailDialog::kVideoPlacement,
                                      .onClick = kit::Bind(logic, &FailDialog::OnAdClick),
                                      .size = {480, 120}});
  // adBtn is the whole button node, while the adapter is a component on that same node. Hiding
  // adBtn therefore takes the day's counter with it.
  logic.adBtn = &video.Host();
  logic.adapter = video.Host().Get<UIADButtoBlockAdapter>();
  logic.todayBuyTimes = &VideoCounter(video);
  kit::Button(body, "home",
              {.label = "tx0824",
               .tone = kit::Tone::Blue,
               .size = {420, 130},
               .icon = "house",
               .onClick = kit::Bind(logic, &FailDialog::OnQuitClick)});
}

void BuildLostItemDialog(engine::Node& root) {
  auto [dialog, logic, body] =
      DialogWindow<UILostItemDialog>(root, {.title = "tx0825", .size = {880, 0}, .frame = kit::Tone::Red}, false);
  kit::Caption(body, "tx0826", {780, 70}, 46, kit::kInk);
  engine::Node& lines = kit::Row(body, 30);
  // LostItemLine returns a type of its own, so its three handles are copied one by one into the
  // dialog's Line. A handle left out here would leave the dialog unable to reach that part of the
  // line.
  auto keep = [](const LostLine& line, UILostItemDialog::Line& into) {
    into.node = line.node;
    into.icon = line.icon;
    into.text = line.text;
  };
  keep(LostItemLine(lines, "life", "heart"), logic.lifeSlot);
  keep(LostItemLine(lines, "collect", "strawberry"), logic.collectSlot);
  keep(LostItemLine(lines, "stars", "star"), logic.starSlot);
  BuildLossButtons(body, logic);
}

// The streak page has no item lines; it shows three step icons above one bar, and ends with the
// same button sets as the item page.
void BuildLostWinRecordDialog(engine::Node& root) {
  auto [dialog, logic, body] =
      DialogWindow<UILostWinRecordDialog>(root, {.title = "tx0831", .size = {880, 0}, .frame = kit::Tone::Red}, false);
  // At size 42 a box 110 high has room for two lines of text, which wrapping needs; the captions
  // that stay on one line are 70 or 80 high.
  kit::Caption(body, "tx0832", {780, 110}, 42).Mesh()->Style().wrap = true;
  engine::Node& tray = kit::Tray(body, {760, 210});
  engine::Node& column = kit::Column(tray, 18);
  engine::Node& steps = kit::Row(column, 20);
  // The icons are stored from left to right, so steps[0] is the first win and steps[2] the third.
  for (int i = 0; i < 3; ++i) logic.steps.emplace_back(&kit::Icon(steps, "lightning", 90));
  // The bar is built full, at value 1, because the page drains it while it is up.
  engine::Node& bar =
      kit::Bar(column, "streak_bar", {.size = {620, 44}, .tone = kit::Tone::Orange, .value = 1, .text = " "});
  logic.progress.emplace_back(&bar);
  BuildLossButtons(body, logic);
}

}  // namespace larder
