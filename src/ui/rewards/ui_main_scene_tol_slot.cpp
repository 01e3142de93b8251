/*
 * Shows a reward by switching between parts that already exist instead of loading a sprite.
 * TolSlot creates a hidden icon for each entry of the game's sprite table and registers it as a
 * picture state under the item's id; UpdateUI then picks the state by id and swaps the amount for
 * the duration when the reward is timed.
 */
#include "ui/rewards/ui_main_scene_tol_slot.h"

#include <string>

#include "data/config/key_words.h"
#include "ui/kit/kit.h"
#include "ui/rewards/item_sprites.h"
#include "ui/states/game_object_state.h"
#include "ui/states/node_state_config.h"
#include "ui/text/ui_text_base.h"

namespace larder {

void UIMainSceneTolSlot::UpdateUI(const Tol& tol) {
  if (NodeStateSingleConfig* icons = singleConfig.Get()) {
    // Every box of the item-pack table shares the box's picture.
    const bool box = tol.id.starts_with(KeyWords::ItemBox);
    icons->SetStateByName(box ? std::string(KeyWords::ItemBox) : tol.id);
  }
  // Time wins over the amount: a Tol with both shows its duration.
  if (tol.time > 0) {
    if (objectState) objectState->SetState(ObjectState::TimeLimit);
    if (itemTimes) itemTimes->SetText(tol.GetTimeStr(1));
  } else {
    if (objectState) objectState->SetState(ObjectState::ItemCount);
    if (itemCount) itemCount->SetText(std::to_string(tol.sm));
  }
}

UIMainSceneTolSlot& TolSlot(engine::Node& parent, float size) {
  engine::Node& cell = kit::RewardCell(parent, "", "", size);
  auto& slot = cell.Add<UIMainSceneTolSlot>();
  engine::Node* blank = cell.Find("icon");
  auto& icons = cell.Add<NodeStateSingleConfig>();
  for (const auto& pack : GameItemSprites()) {
    engine::Node& icon = kit::Icon(cell, pack.itemSprite, size * 0.7f);
    // Node and state both bear the raw item id, which is the name UpdateUI asks for.
    icon.SetName(pack.itemID);
    icon.SetAnchoredPosition({0, size * 0.06f});
    icon.SetActive(false);
    icons.states.push_back({&icon, pack.itemID});
  }
  // The kit cell's own icon was made without a sprite; the item icons take its place.
  if (blank) blank->SetActive(false);
  slot.singleConfig = &icons;
  engine::Node* amount = cell.Find("amount");
  engine::Node* time = cell.Find("time");
  slot.itemCount = amount ? amount->GetInChildren<UITexts>() : nullptr;
  slot.itemTimes = time ? time->GetInChildren<UITexts>() : nullptr;
  auto& states = cell.Add<GameObjectState>();
  // The two marks mirror each other: what one shows the other hides, so amount and duration never
  // appear together.
  states.objectMarks.push_back({ObjectState::TimeLimit, {time}, {amount}});
  states.objectMarks.push_back({ObjectState::ItemCount, {amount}, {time}});
  slot.objectState = &states;
  return slot;
}

}  // namespace larder
