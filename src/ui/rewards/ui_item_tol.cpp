/*
 * Fills reward cells and the panels that hold them. A cell takes a Tol, looks its icon up in the
 * shared ItemSprites and shows either the amount or the duration; a chest's cell also opens a
 * panel with the chest's contents. A panel makes its cells from a template and keeps references to
 * them for later updates, look-ups and animations. The builders at the end wire the kit's tiles to
 * these components, whose parts are mostly optional and tested before use.
 */
#include "ui/rewards/ui_item_tol.h"

#include "data/config/key_words.h"
#include "data/config/rows/tol_pack_json.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/shape.h"
#include "engine/node.h"
#include "framework/extensions/transform_extensions.h"
#include "ui/buttons/ui_button.h"
#include "ui/kit/kit.h"
#include "ui/rewards/item_sprites.h"
#include "ui/states/animator_clip.h"
#include "ui/text/ui_text_base.h"

namespace larder {

void UIItemTol::ShowIcon(const std::string& key) {
  if (!itemIcon) return;
  // Without a sprite table, or with an id it lacks, the image gets an empty sprite name, so a
  // reused cell doesn't keep its previous icon.
  itemIcon->SetSprite(itemSprites ? itemSprites->GetSprite(key) : std::string());
}

void UIItemTol::UpdateUI(const Tol& tool) {
  tol = tool;
  const bool box = tol.id.starts_with(KeyWords::ItemBox);
  // The id of a chest is cut down to the common prefix, so one entry of the sprite table serves
  // every chest.
  ShowIcon(box ? std::string(KeyWords::ItemBox) : tol.id);
  if (itemText) itemText->SetText(tol.sm);
  ShowTime(tol.time > 0, tol.time > 0 ? tol.GetTimeStr(1) : std::string());
  // Only a chest whose contents can be listed answers a press; its control bears the chest's id.
  const bool opens = box && itemPanel && TolPackJson::GetTolPackJson(tol.id);
  if (background) {
    background->raycastTarget = opens;
    // Set on both paths, so that a cell reused for a plain reward loses the chest's name.
    Host().SetName(opens ? tol.id : std::string("reward"));
  }
}

void UIItemTol::ShowTime(bool shown, const std::string& text) {
  // A cell with no time group returns here and its amount stays as it is.
  if (!timeGroup) return;
  timeGroup->SetActive(shown);
  if (shown && timeText) timeText->SetText(text);
  // The amount then holds raw seconds, which the duration stands for.
  if (itemText) itemText->Host().SetActive(!shown);
}

void UIItemTol::UpdateUI(const Tol& tool, int count, bool isTime) {
  tol = tool;
  ShowIcon(tol.id);
  // A grouped reward never opens a panel, even if its id is a chest's.
  if (background) background->raycastTarget = false;
  if (itemText) itemText->SetText(count);
  ShowTime(isTime, isTime ? GetTimeStr(count) : std::string());
}

void UIItemTol::UpdateValue() {
  // Rereads the stored Tol and touches the amount alone; the icon, the time and the press state
  // stay.
  if (itemText) itemText->SetText(tol.sm);
}

void UIItemTol::ShowItemBox() {
  UIItemPanel* panel = itemPanel.Get();
  if (!panel || tol.id.empty()) return;
  // The pack is looked up at each press by the id the cell holds then, and the panel is filled
  // before it is shown.
  if (const TolPackJson* pack = TolPackJson::GetTolPackJson(tol.id)) {
    panel->UpdateUI(pack);
    panel->Show();
  }
}

void UIItemPanel::Show() {
  Host().SetActive(true);
  // A pop-up panel draws with the screen it stands on, over everything of that screen.
  engine::Canvas* own = Host().Get<engine::Canvas>();
  engine::Node* parent = Host().Parent();
  // The search starts at the parent, because this node's own canvas is the one being sorted.
  if (engine::Canvas* under = parent ? engine::Canvas::Owning(*parent) : nullptr; own && under)
    own->sortOrder = under->sortOrder;
}

// Borrows Tol's own formatting through a temporary that has only a time.
std::string UIItemTol::GetTimeStr(int seconds) { return Tol{"", 0, seconds}.GetTimeStr(1); }

void UIItemPanel::AddTol(const Tol& tol) {
  if (tol.id.empty() || !itemTol) return;
  engine::Node& folder = itemFolder ? *itemFolder : Host();
  engine::Node& cell = GetWorld().Instantiate(folder, itemTol, "item");
  UIItemTol* item = cell.GetInChildren<UIItemTol>(true);
  if (!item) return;
  // The cell is filled before it is activated, so the template's blank content isn't seen.
  item->UpdateUI(tol);
  cell.SetActive(true);
  itemTols.emplace_back(item);
}

void UIItemPanel::UpdateUI(const TolPackJson* tolPackJson) {
  // Clearing comes first, so a null pack leaves the panel empty instead of showing the last chest.
  Clear();
  if (!tolPackJson) return;
  for (const auto& tol : tolPackJson->tol) AddTol(tol);
}

void UIItemPanel::Clear() {
  itemTols.clear();
  // Clears the children of the whole folder, not just the cells in the list. Anything that must
  // survive a refill has to live outside the folder; with no folder set, that means outside this
  // node.
  TransformExtensions::ClearChilds(itemFolder ? *itemFolder : Host());
}

void UIItemPanel::UpdateValue() {
  for (const auto& cell : itemTols) {
    if (cell) cell->UpdateValue();
  }
}

UIItemTol* UIItemPanel::GetItemTol(const std::string& id) const {
  // If two cells hold the same id, the first one added is returned.
  for (const auto& cell : itemTols) {
    if (cell && cell->IsTol(id)) return cell.Get();
  }
  return nullptr;
}

void UIItemPanel::TryPlayItemTolAnimation(bool isShow) {
  for (const auto& cell : itemTols) {
    AnimatorState* state = cell ? cell->Host().Get<AnimatorState>() : nullptr;
    if (!state) continue;
    if (isShow) {
      state->Play(std::function<void()>{});
    } else {
      state->Rebind();
    }
  }
}

void UIItemPanel::TryPlayPopAnimation(bool isShow) {
  AnimatorState* state = Host().Get<AnimatorState>();
  if (!state) return;
  if (isShow) {
    // The node is activated before the animation starts; hiding runs the other way, resetting the
    // state and stopping the animator before the node is switched off.
    Host().SetActive(true);
    state->Play(std::function<void()>{});
  } else {
    state->Rebind();
    if (engine::Animator* a = state->animator.Get()) a->SetEnabled(false);
    Host().SetActive(false);
  }
}

namespace {

// Binds the kit's reward tile `cell` as the UIItemTol on `host`.
UIItemTol& BindCell(engine::Node& host, engine::Node& cell, ItemSprites* sprites) {
  auto& item = host.Add<UIItemTol>();
  item.itemSprites = sprites;
  if (engine::Node* icon = cell.Find("icon")) item.itemIcon = icon->Get<engine::Image>();
  if (engine::Node* amount = cell.Find("amount")) {
    item.itemText = amount->GetInChildren<UITexts>(true);
    // The prefix belongs to the text component, so the cell can pass a bare number: 5 reads "x5".
    if (item.itemText) item.itemText->prefix = "x";
  }
  if (engine::Node* time = cell.Find("time")) {
    item.timeGroup = time;
    item.timeText = time->GetInChildren<UITexts>(true);
  }
  return item;
}

constexpr float kBoxCell = 120;

}  // namespace

UIItemPanel& ItemBoxPanel(engine::Node& tile, ItemSprites* sprites, bool below) {
  engine::Node& box = kit::ItemBox(tile, below);
  auto& panel = box.Add<UIItemPanel>();
  panel.itemFolder = box.Find("bubble");
  // The bubble's cells are plain: a chest inside a chest opens nothing.
  engine::Ref<ItemSprites> spritesRef(sprites);
  // The template runs each time a cell is made, perhaps long after this call, so it holds a Ref to
  // the sprites and not the raw pointer.
  panel.itemTol = [spritesRef](engine::Node& root) {
    root.SetSize({kBoxCell, kBoxCell});
    BindCell(root, kit::RewardCell(root, "", "", kBoxCell), spritesRef.Get());
  };
  return panel;
}

UIItemTol& ItemCell(engine::Node& parent, ItemSprites* sprites, float size) {
  UIButton& tile = kit::PressTile(parent, "reward", {size, size}, {});
  engine::Node& shell = *tile.Host().Find(UIButton::kShellName);
  engine::Node& cell = kit::RewardCell(shell, "", "", size);
  cell.Stretch();
  // Bound to the tile's host, not the inner cell, because UpdateUI renames the host and that must
  // be the pressable control.
  UIItemTol& item = BindCell(tile.Host(), cell, sprites);
  // The face is the part that catches presses; UpdateUI turns its raycastTarget on only for a
  // chest that can be opened.
  if (engine::Node* face = shell.Find("face")) item.background = face->Get<engine::Shape>();
  item.itemPanel = &ItemBoxPanel(tile.Host(), sprites);
  tile.OnClickEvent.AddListener(kit::Bind(item, &UIItemTol::ShowItemBox));
  return item;
}

}  // namespace larder
