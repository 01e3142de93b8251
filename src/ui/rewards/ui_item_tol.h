// One reward cell (icon, amount, optional duration, optional pop-up of a chest's contents) and a row of them
// built from a cell template. The reward dialogs and most activity screens show their rewards through these.
// Each belongs to its node; a panel owns the cells it made.
#pragma once

#include <string>
#include <vector>

#include "data/config/rows/tol.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/image.h"
#include "engine/component.h"
#include "engine/world.h"

namespace larder {
class TolPackJson;
}  // namespace larder

namespace larder {

class ItemSprites;
class UITexts;
class UIItemPanel;

class UIItemTol : public engine::Component {
 public:
  engine::Ref<engine::Image> itemIcon;
  engine::Ref<UITexts> itemText;
  engine::Ref<ItemSprites> itemSprites;
  engine::Ref<engine::Node> timeGroup;
  engine::Ref<UITexts> timeText;
  engine::Ref<UIItemPanel> itemPanel;
  engine::Ref<engine::Graphic> background;
  Tol tol;

  void UpdateUI(const Tol& tool);
  // A grouped reward: `count` is an amount, or seconds when `isTime`.
  void UpdateUI(const Tol& tool, int count, bool isTime);
  void UpdateValue();
  bool IsTol(const std::string& id) const { return !tol.id.empty() && tol.id == id; }
  engine::Node* GetIconRectTransform() const { return itemIcon ? &itemIcon->Host() : nullptr; }
  void ShowItemBox();
  static std::string GetTimeStr(int seconds);

 private:
  void ShowIcon(const std::string& key);
  void ShowTime(bool shown, const std::string& text);
};

class UIItemPanel : public engine::Component {
 public:
  engine::Ref<engine::Node> itemFolder;
  engine::Template itemTol;
  std::vector<engine::Ref<UIItemTol>> itemTols;

  void AddTol(const Tol& tol);
  void AddTol(const std::string& id, int value) { AddTol(Tol{id, value, 0}); }
  void UpdateUI(const TolPackJson* tolPackJson);
  void Clear();
  void UpdateValue();
  UIItemTol* GetItemTol(const std::string& id) const;
  void TryPlayItemTolAnimation(bool isShow);
  void TryPlayPopAnimation(bool isShow);
  // Activates a pop-up panel over the screen it stands on.
  void Show();
};

// The pop-up of a chest's contents above `tile` (under it with `below`; the kit's item box), filled with plain
// reward cells.
UIItemPanel& ItemBoxPanel(engine::Node& tile, ItemSprites* sprites, bool below = false);
// The game's reward cell (the kit's) bound as a UIItemTol that takes its icons from `sprites`. A chest's cell
// (an id of the item-pack table) is the control named after the chest, and a press shows what it holds.
UIItemTol& ItemCell(engine::Node& parent, ItemSprites* sprites, float size = 170);

}  // namespace larder
