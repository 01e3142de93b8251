/*
 * Binds shop tiles to their table rows and keeps price, rewards and buy state current. At start a
 * tile finds its row through FindRow and draws itself; tiles that listen to purchases then redraw
 * on each change of the purchase record. A click hands the row and the tile to BuyShopRow, and
 * OnShopItemPurchaseComplete finishes the purchase on the row before the tile redraws. The pass
 * tile differs: it opens another dialog and redraws when that closes.
 */
#include "shop/shop_item.h"

#include <fmt/format.h>

#include "data/config/tables/id_query_mgr.h"
#include "data/records/record_env.h"
#include "data/records/record_mgr.h"
#include "engine/log.h"
#include "platform/purchase/shop_json.h"
#include "shop/ui_shop_item_pack.h"
#include "ui/dialogs/ui_dialog_adapter.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/reward_dialogs/prize_dialog_multiple.h"
#include "ui/reward_dialogs/prize_single_dialog.h"
#include "ui/rewards/ui_item_tol.h"
#include "ui/states/node_state_config.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

constexpr float kPrizeCell = 110;

// Cuts blanks at both ends and keeps inner ones: " 12\n" becomes "12". Text made of blanks alone
// gives an empty string.
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

template <class T>
std::function<void()> Refresh(T& tile) {
  // The listener holds a Ref and tests it, so a call that comes after the tile is gone does
  // nothing.
  engine::Ref<T> self(&tile);
  return [self] {
    if (self) self->UpdateUI();
  };
}

}  // namespace

void ShopItem::OnStart() {
  SetUpData();
  // The gold pack stops here; its own completion and the day check in OnUpdate redraw it instead.
  if (!ListensToPurchases()) return;
  if (RecordMgr* records = RecordMgr::Ins()) {
    records->purchaseRecords->GetOnDataUpdateEvent().AddListener(*this, Refresh(*this));
  }
}

bool ShopItem::FindRow() {
  // The trimmed id is written back, so later readers of shopItemId see the form that was looked
  // up.
  shopItemId = Trimmed(shopItemId);
  IDQueryMgr* ids = IDQueryMgr::Ins();
  shopJson = ids ? ids->Get<ShopJson>(shopItemId) : nullptr;
  if (!shopJson) engine::Log::Warning("没有找到对应的 ShopJson : {}", shopItemId);
  return shopJson != nullptr;
}

void ShopItem::SetBuyState(NodeStateSingleConfig* state, int index) const {
  if (state) state->SetState(index);
}

void ShopItem::OnBuyClick() {
  if (shopJson) BuyShopRow(*shopJson, *this);
}

void ShopItem::OnShopItemPurchaseComplete() {
  if (shopJson) shopJson->FinishPurchase();
  // Comes after FinishPurchase, so that the buy state is read from the row once the purchase is
  // finished.
  UpdateUI();
}

// Gift packs

void ShopGiftPackItem::SetUpData() {
  if (!FindRow()) return;
  if (engine::Node* parent = prizeParent.Get()) {
    for (const auto& child : parent->Children()) GetWorld().Destroy(*child);
  }
  // The old cells are being removed, so the flag must fall before UpdateUI or no new cells would
  // be made.
  filled_ = false;
  UpdateUI();
}

void ShopGiftPackItem::UpdateUI() {
  if (!shopJson) return;
  if (costText) costText->SetText(shopJson->GetPrice());
  if (goldText) {
    // A row without gold shows 0 here.
    const Tol* gold = shopJson->GetGoldTol();
    goldText->SetText(std::to_string(gold ? gold->sm : 0));
  }
  // The tile's look: one cell per reward other than gold, made once.
  if (engine::Node* parent = prizeParent.Get(); parent && !filled_) {
    // UpdateUI runs again on each purchase; without this flag every run would add the same cells
    // once more.
    filled_ = true;
    for (const Tol& tol : shopJson->GetTolWithOutGold()) ItemCell(*parent, sprites.Get(), kPrizeCell).UpdateUI(tol);
  }
  SetBuyState(buyState.Get(), shopJson->IsBuyEnable() ? 0 : 1);
}

// Opens the prize dialog with the full reward list, gold included, although the tile shows gold
// apart from the other cells.
void ShopGiftPackItem::OnShopItemPurchaseComplete() {
  if (!shopJson) return;
  shopJson->FinishPurchase();
  PrizeDialogMultiple::Open(shopJson->tol, false, [] {});
  UpdateUI();
}

void ShopGiftPackItem7::SetUpData() {
  ShopGiftPackItem::SetUpData();
  if (shopJson) shopJson->GetTolWithOutGold();
}

// The pass

void ShopPassItem::SetUpData() {
  if (FindRow()) UpdateUI();
}

void ShopPassItem::UpdateUI() {
  if (shopJson) SetBuyState(buyState.Get(), shopJson->IsBuyEnable() ? 0 : 1);
}

void ShopPassItem::OnBuyClick() {
  UIDialogMgr* mgr = UIDialogMgr::Ins();
  UIDialogAdapter* pass = mgr ? mgr->ShowDialogByNickName(kPassDialog) : nullptr;
  if (!pass) {
    engine::Log::Warning("ShopPassItem : this scene lists no pass purchase dialog {}", kPassDialog);
    return;
  }
  // The tile redraws after the dialog has closed, whether or not the pass was bought. The action
  // is assigned, so it takes the place of one set earlier.
  pass->OnCloseFinishAction = Refresh(*this);
}

// VIP

void ShopVipItem::SetUpData() {
  if (FindRow()) UpdateUI();
}

void ShopVipItem::UpdateUI() {
  if (!shopJson) return;
  if (costText) costText->SetText(shopJson->GetPrice());
  SetBuyState(buyState.Get(), shopJson->IsBuyEnable() ? 0 : 1);
  if (const Tol* prize = shopJson->GetSingleTol(); prize && prizeText) prizeText->SetText(std::to_string(prize->sm));
}

void ShopVipItem::OnShopItemPurchaseComplete() {
  if (!shopJson) return;
  shopJson->FinishPurchase();
  // A row without a single reward opens no prize dialog, but the tile still redraws.
  if (const Tol* prize = shopJson->GetSingleTol()) PrizeDialogSingle::Open(*prize, nullptr);
  UpdateUI();
}

// Gold packs

void ShopGoldPackItem::SetUpData() {
  if (FindRow()) UpdateUI();
}

void ShopGoldPackItem::UpdateUI() {
  if (!shopJson) return;
  // Remembers the day this look belongs to; OnUpdate compares it with the current day.
  shownDay_ = RecordEnv::Now().Date().seconds;
  if (const Tol* prize = shopJson->GetSingleTol(); prize && prizeText)
    prizeText->SetText(fmt::format("X{}", prize->sm));
  if (costText) costText->SetText(shopJson->GetPrice());
  // Buyability is tested first, so a video row that cannot be bought now shows 1 and not 2. A
  // buyable Store row shows 0, a buyable row of another type 2.
  if (!shopJson->IsBuyEnable()) {
    SetBuyState(buyState.Get(), 1);
  } else {
    SetBuyState(buyState.Get(), shopJson->type != ShopJson::Store ? 2 : 0);
  }
}

void ShopGoldPackItem::OnShopItemPurchaseComplete() {
  if (!shopJson) return;
  shopJson->FinishPurchase();
  if (const Tol* prize = shopJson->GetSingleTol()) PrizeDialogSingle::Open(*prize, nullptr);
  UpdateUI();
}

void ShopGoldPackItem::OnUpdate() {
  // A row counted per day opens again at midnight, also while the page stays open.
  if (shopJson && shopJson->con == ShopJson::DailyLimited && shownDay_ >= 0 &&
      RecordEnv::Now().Date().seconds != shownDay_) {
    // UpdateUI stores the new day, so this runs once per change of day and not on each frame.
    UpdateUI();
  }
}

}  // namespace larder
