/*
 * Fills two reward widgets, a goal's cell and a box's row. SetUpData stores the data and rebuilds
 * the icons under prizeParent, but it sets neither the cell's number and marks nor the box's
 * state; those need a separate UpdateUI or SetBoxState call.
 */
#include "offers/wins/prize_items.h"

#include "data/records/offers/wins/collect_records.h"
#include "data/records/record_mgr.h"
#include "engine/node.h"
#include "engine/world.h"
#include "framework/assets/prefab_mgr.h"
#include "ui/rewards/reward_items.h"
#include "ui/states/node_state_config.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

// The icon of `tol` from one of the look-up's lists under `parent`; none without the look-up or the template.
PrizeIconItem* MakeIcon(const std::vector<NamedTemplate> PrefabMgr::* list, const Tol& tol, engine::Node& parent) {
  PrefabMgr* prefabs = PrefabMgr::Ins();
  if (!prefabs) return nullptr;
  PrizeIconItem* icon = PrefabMgr::InstancePrefabByName<PrizeIconItem>(prefabs->*list, tol.GetPrizeKey(), parent);
  if (icon) {
    icon->prizetol = tol;
    icon->UpdateUI();
  }
  return icon;
}

}  // namespace

void CollectItem::SetUpData(int idx, const CollectionJson& json) {
  collectionIdx = idx;
  collectionJson = json;
  InitUI();
}

void CollectItem::InitUI() {
  engine::Node* parent = prizeParent.Get();
  if (!parent) return;
  // Clears the icons of an earlier SetUpData, which would otherwise pile up beside the new ones.
  parent->GetWorld().DestroyChildren(*parent);
  const Tol* first = collectionJson.GetTol();
  // Only the first reward gets an icon; a goal without one leaves prizeItem empty, which UpdateUI
  // allows for.
  prizeItem = first ? MakeIcon(&PrefabMgr::prizeprefabListNoBg, *first, *parent) : nullptr;
}

void CollectItem::UpdateUI() {
  if (UITexts* text = idxText.Get()) text->SetText(collectionIdx);
  if (PrizeIconItem* icon = prizeItem.Get()) icon->UpdateUI();
  RecordMgr* records = RecordMgr::Ins();
  const int wheelId = records ? records->collectRecords->wheelId : 0;
  // With wheelId 3, goals up to 3 get recState 0 and later ones 1, while lockState stays 0 up to
  // goal 4 and is 1 from goal 5.
  if (NodeStateConfig* rec = recState.Get()) rec->SetState(wheelId < collectionIdx ? 1 : 0);
  if (NodeStateSingleConfig* lock = lockState.Get()) lock->SetState(wheelId + 1 < collectionIdx ? 1 : 0);
}

void BoxPrizeItem::SetUpData(const std::vector<Tol>& data) {
  prizetols = data;
  InitUI();
}

void BoxPrizeItem::InitUI() {
  engine::Node* parent = prizeParent.Get();
  if (!parent) return;
  parent->GetWorld().DestroyChildren(*parent);
  // New contents start with the tip closed, even if a tap had left it open.
  if (engine::Node* tip = prizeTipNode.Get()) tip->SetActive(false);
  for (const Tol& tol : prizetols) MakeIcon(&PrefabMgr::prizeprefabListNoBgMini, tol, *parent);
}

void BoxPrizeItem::SetBoxState(int state) {
  if (NodeStateConfig* box = boxState.Get()) box->SetState(state);
}

void BoxPrizeItem::OnBoxClick() {
  if (engine::Node* tip = prizeTipNode.Get()) tip->SetActive(!tip->ActiveSelf());
}

}  // namespace larder
