/*
 * Drives the shop page: it takes the opening parameters, scrolls the list to a tile and counts the
 * seconds the page has been open. Open raises a static flag and passes the parameters on;
 * OnInitParam stores them, and OnInitUI uses the flag once and starts the delayed jump. Finding a
 * tile is kept apart from scrolling, so the two target methods change nothing.
 */
#include "shop/shop_dialog.h"

#include <ranges>

#include "engine/canvas/canvas.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/node.h"
#include "framework/extensions/game_extensions.h"
#include "platform/purchase/shop_json.h"
#include "shop/ui_shop_item_pack.h"
#include "ui/dialogs/ui_dialog_mgr.h"

namespace larder {
namespace {

constexpr float kSnapMargin = 10;
constexpr float kTallCanvas = 1920;

}  // namespace

ShopDialog* ShopDialog::Open(ShopTypeEnum key, bool countflag, const std::string& shop_source) {
  // Must be set before the manager opens the dialog, because OnInitUI reads it for the close
  // button and then clears it.
  isShowCloseDialog = true;
  return UIDialogMgr::Open<ShopDialog>(kNickName, {key, countflag, shop_source});
}

void ShopDialog::OnCreate() {
  UIDialogAdapter::OnCreate();
  Ins = this;
}

void ShopDialog::OnInitParam(const UiParams& uiParams) {
  // The section may arrive as the enum or as a plain int. A parameter that is absent or of another
  // type leaves the earlier value in place.
  if (const auto* key = ParamAt<ShopTypeEnum>(uiParams, 0)) {
    selkey = *key;
  } else if (const auto* number = ParamAt<int>(uiParams, 0)) {
    selkey = static_cast<ShopTypeEnum>(*number);
  }
  if (const auto* flag = ParamAt<bool>(uiParams, 1)) countflag = *flag;
  if (const auto* source = ParamAt<std::string>(uiParams, 2)) shop_source = *source;
  playtime = 0;
}

void ShopDialog::OnInitUI() {
  // The list is laid out at the end of this frame; the jump waits for it.
  auto jump = [](ShopDialog& self) -> engine::Routine {
    co_await engine::EndOfFrame();
    self.JumpTo(self.selkey);
  };
  Run(jump(*this));
  Delay(1, [self = engine::Ref<ShopDialog>(this)] {
    if (self) self->CheckPop();
  });
  TimeCount();
  if (engine::Node* close = closeButton.Get()) close->SetActive(isShowCloseDialog);
  isShowCloseDialog = false;
}

void ShopDialog::TimeCount() {
  auto count = [](ShopDialog& self) -> engine::Routine {
    for (;;) {
      co_await engine::RealSeconds(1);
      ++self.playtime;
    }
  };
  Run(count(*this));
}

UIShopItemPack* ShopDialog::JumpTarget(ShopTypeEnum key) const {
  auto shown = [key](const engine::Ref<UIShopItemPack>& tile) {
    return tile && tile->shopType == key && tile->Host().ActiveInHierarchy();
  };
  // This section is searched from the end, so its last visible tile wins; other sections give
  // their first.
  if (key == ShopTypeEnum::金币礼包) {
    for (const auto& tile : std::ranges::reverse_view(shopItemPacks)) {
      if (shown(tile)) return tile.Get();
    }
    return nullptr;
  }
  for (const auto& tile : shopItemPacks) {
    if (shown(tile)) return tile.Get();
  }
  return nullptr;
}

UIShopItemPack* ShopDialog::AnyCanBuyTarget() const {
  float height = 0;
  if (auto* canvas = Host().GetInParents<engine::Canvas>()) height = canvas->Host().Size().y;
  // A canvas of 2400 aims for the fourth buyable tile; one of exactly 1920, or no canvas, for the
  // third. With fewer buyable tiles the last one found is used.
  const int target = height > kTallCanvas ? 4 : 3;
  UIShopItemPack* found = nullptr;
  int count = 0;
  for (const auto& ref : shopItemPacks) {
    UIShopItemPack* tile = ref.Get();
    ShopJson* row = tile ? tile->GetShopJson() : nullptr;
    if (!row || !tile->Host().ActiveInHierarchy() || !row->IsBuyEnable()) continue;
    found = tile;
    if (++count >= target) break;
  }
  return found;
}

void ShopDialog::Snap(UIShopItemPack* tile) {
  if (tile && scrollRect) GameExtensions::SnapTo(*scrollRect, tile->Host(), kSnapMargin, kSnapMargin);
}

void ShopDialog::JumpTo(ShopTypeEnum key) {
  selkey = key;
  Snap(JumpTarget(key));
}

void ShopDialog::ShowAnyCanBuy() { Snap(AnyCanBuyTarget()); }

void ShopArrow::OnScrollChanged(float positionY) {
  engine::Node* node = arrow.Get();
  if (!node) return;
  // With maxCount 1, reaching 0.99 shows the arrow, falling to 0.9 hides it, and a return to 0.99
  // shows nothing until ResetShowCount. A red point hides it at any position.
  if (positionY >= mark && !hasADRedPoint) {
    if (showCount < maxCount && !node->ActiveSelf()) {
      node->SetActive(true);
      ++showCount;
    }
  } else if (node->ActiveSelf()) {
    node->SetActive(false);
  }
}

}  // namespace larder
