/*
 * Assembles two shop screens on the same base: the persistent managers, the scene's UI with the
 * main scene's dialogs, a room and a coin pill. The first screen adds the shop page and a row of
 * action buttons, two of which ask for ads. The second gives the space to the shop page set. Ad
 * permission is read from the records at the moment of a press, while a small component reacts to
 * the removal of ads in between.
 */
#include "app/scenes/shop_sample.h"

#include "app/dialog_lists.h"
#include "app/scenes/coins_view.h"
#include "data/config/key_words.h"
#include "data/records/record_mgr.h"
#include "engine/canvas/shape.h"
#include "framework/scenes/loading_scenes.h"
#include "platform/ads/banner_ad.h"
#include "platform/ads/interstitial_ad.h"
#include "shop/newbie_pack.h"
#include "shop/no_ad_offer.h"
#include "shop/shop_dialog.h"
#include "shop/shop_page.h"
#include "shop/shop_page_set.h"
#include "ui/kit/kit.h"
#include "ui/scene_ui.h"

namespace larder {
namespace {

using engine::Node;

// Missing records count as a refusal, so an ad is not asked for before the record manager exists.
bool MayShowAds() {
  RecordMgr* records = RecordMgr::Ins();
  return records && records->CanShowAD();
}

// Takes the banner down as soon as ads are removed, as a level does.
class BannerWatch final : public engine::Component {
 protected:
  // Subscribes once at start; if the records or their update event are absent then, the component
  // stays without a listener.
  void OnStart() override {
    RecordMgr* records = RecordMgr::Ins();
    if (!records || !records->resRecords->GetOnResUpdateEvent()) return;
    records->resRecords->GetOnResUpdateEvent()->AddListener(&Host(), [](const std::string& id) {
      // The event reports an updated resource by id, so others, such as coins, are ignored.
      // BannerAd is looked up on each event because no pointer to it is kept.
      if (id == KeyWords::Tool_NoAD && BannerAd::Ins()) BannerAd::Ins()->HideBanner();
    });
  }
};

}  // namespace

void BuildShopSample(Node& root, const std::vector<NamedTemplate>& managers) {
  AddPersistentGroup(root, managers);
  SceneUi ui = AddSceneUi(root, MainSceneDialogs());
  Node& screen = *ui.content;
  kit::Room(screen);
  screen.Add<BannerWatch>();

  Node& coins = kit::Pill(screen, "coins", {.icon = "coin", .text = "0", .width = 320});
  coins.SetAnchors({0.5f, 1}, {0.5f, 1});
  coins.SetAnchoredPosition({0, -80});
  // Hands the view the pill's own label, found under its "amount" node; the "0" above is only the
  // text the pill is built with.
  coins.Add<CoinsView>().amount = coins.Find("amount")->GetInChildren<UITexts>();

  Node& tab = screen.AddUiChild("shop_tab");
  tab.Stretch(0, 380, 0, 160);
  BuildShopPage(tab);

  Node& actions = kit::Row(screen, 30);
  actions.SetAnchors({0.5f, 0}, {0.5f, 0});
  actions.SetAnchoredPosition({0, 260});
  kit::IconButton(actions, "shop", "cart", kit::Tone::Blue, 150,
                  [] { ShopDialog::Open(ShopTypeEnum::冬日通行证, false, "sample"); });
  BuildNewbiePackIcon(actions);
  BuildNoADSlot(actions);
  kit::IconButton(actions, "banner", "palette", kit::Tone::Purple, 150, [] {
    // Permission is asked on each press, not when the scene is built, so removing ads while the
    // screen is open counts from the next press.
    if (MayShowAds() && BannerAd::Ins()) BannerAd::Ins()->ShowBanner();
  });
  // Unlike the banner button, this one calls ShowThen either way and passes the permission along
  // as an argument, with an empty continuation.
  kit::IconButton(actions, "interstitial", "clapper_board", kit::Tone::Purple, 150,
                  [] { InterstitialAd::ShowThen("screen_success", MayShowAds(), [] {}); });
}

void BuildShopPagesSample(Node& root, const std::vector<NamedTemplate>& managers) {
  AddPersistentGroup(root, managers);
  SceneUi ui = AddSceneUi(root, MainSceneDialogs());
  Node& screen = *ui.content;
  kit::Room(screen);

  Node& coins = kit::Pill(screen, "coins", {.icon = "coin", .text = "0", .width = 320});
  coins.SetAnchors({0.5f, 1}, {0.5f, 1});
  coins.SetAnchoredPosition({0, -80});
  coins.Add<CoinsView>().amount = coins.Find("amount")->GetInChildren<UITexts>();

  Node& holder = screen.AddUiChild("shop_pages");
  holder.Stretch(0, 60, 0, 180);
  // A flat cream sheet behind the page set, covering the same stretched area.
  holder.Add<engine::Shape>(engine::ShapeStyle::Flat(kit::kCream));
  BuildShopPageSet(holder);
}

}  // namespace larder
