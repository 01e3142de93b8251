/*
 * Builds the reward-icon templates and writes the amount on the icons made from them.
 * PrizeIconTemplates tries a counted and a timed form of each item and keeps one template per
 * prize key. When a template runs, it builds the picture in the chosen look, attaches a
 * PrizeIconItem and has it write its own label.
 */
#include "ui/rewards/reward_items.h"

#include "ui/kit/kit.h"
#include "ui/kit/palette.h"
#include "ui/rewards/item_sprites.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

bool PrefabMgrHasName(const std::vector<NamedTemplate>& list, const std::string& name) {
  for (const NamedTemplate& t : list) {
    if (t.name == name) return true;
  }
  return false;
}

}  // namespace

void PrizeIconItem::UpdateUI() {
  UITexts* text = numText.Get();
  if (!text) return;
  // A count wins over a time: 5 gives "X5" whatever the time is. With neither above zero the label
  // keeps its present text.
  if (prizetol.sm > 0) {
    text->SetText("X" + std::to_string(prizetol.sm));
  } else if (prizetol.time > 0) {
    text->SetText(prizetol.GetTimeStr(1));
  }
}

std::vector<NamedTemplate> PrizeIconTemplates(PrizeIconLook look) {
  ItemSprites sprites;
  sprites.itemSprites = GameItemSprites();
  // Every item with a prize key, in its counted and (where it has one) its timed form; the life maximum
  // shows the extra-lives heart.
  std::vector<NamedTemplate> list;
  const char* ids[] = {"conf_04", "tol_01", "tol_02", "tol_03", "tol_04", "tol_05",
                       "tol_06",  "tol_07", "tol_08", "tol_09", "tol_10"};
  for (const char* id : ids) {
    for (const Tol& form : {Tol{id, 1, 0}, Tol{id, 0, 60}}) {
      const std::string key = form.GetPrizeKey();
      // A form without a prize key gets no template, and if two forms yield the same key the first
      // one stays.
      if (key.empty() || PrefabMgrHasName(list, key)) continue;
      std::string sprite = sprites.GetSprite(form.id == "conf_04" ? "tol_12" : form.id);
      // Captured by value, because the template runs after this loop and its local sprite table
      // are gone.
      list.push_back({key, [look, sprite, form](engine::Node& n) {
                        const float size = look == PrizeIconLook::BareMini ? 96 : 150;
                        UITexts* amount = nullptr;
                        if (look == PrizeIconLook::Tile) {
                          engine::Node& cell = kit::RewardCell(n, sprite, "", size);
                          // The label may be missing; PrizeIconItem then leaves the text alone.
                          amount = cell.Find("amount") ? cell.Find("amount")->GetInChildren<UITexts>(true) : nullptr;
                        } else {
                          n.SetSizeDelta({size, size});
                          kit::Icon(n, sprite, size * 0.8f);
                          engine::Node& text = n.AddUiChild("amount");
                          text.SetAnchors({0, 0}, {1, 0});
                          text.SetPivot({0.5f, 0});
                          text.SetSizeDelta({0, size * 0.34f});
                          amount = &kit::Title(text, "", size * 0.28f, kit::kInk);
                        }
                        auto& item = n.Add<PrizeIconItem>();
                        // Label and reward must be set before UpdateUI, which reads both. The
                        // counted form starts out as "X1".
                        item.numText = amount;
                        item.prizetol = form;
                        item.UpdateUI();
                      }});
    }
  }
  return list;
}

}  // namespace larder
