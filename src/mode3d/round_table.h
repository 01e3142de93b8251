// The mode's designer data: the element rows (an id and the look it wears) and the round rows (time, slots,
// targets, what lies on the heap, the props, keys, tools and start props). Read from assets/tables and checked
// as they load; a fault is logged with the table and row and leaves that part out.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "mode3d/rules/combo_ui.h"

namespace mode3d {

struct IdCount {
  std::string id;
  int num = 0;
};

struct RoundRow {
  std::string id;
  int time = 120;
  int slots = 7;
  std::vector<IdCount> targets;
  std::vector<IdCount> heap;
  std::vector<IdCount> props;
  std::vector<IdCount> keys;
  std::vector<IdCount> tools;
  std::vector<std::string> startProps;
};

struct ElementRow {
  std::string id;
  std::string na;  // the look it wears
};

class RoundTable {
 public:
  // Reads <folder>/ele.json (the game's element table) and <folder>/mode3d_rounds.json, false when either cannot
  // be used, and the combo's rows from the shared <folder>/batter.json.
  bool Load(const std::string& folder);
  bool LoadText(const std::string& elementsText, const std::string& roundsText);
  bool LoadBatter(const std::string& text);

  const std::vector<RoundRow>& Rounds() const { return rounds_; }
  const RoundRow* Round(const std::string& id) const;
  const ElementRow* Element(const std::string& id) const;
  const std::vector<BatterRow>& Batter() const { return batter_; }

 private:
  std::vector<ElementRow> elements_;
  std::vector<RoundRow> rounds_;
  std::vector<BatterRow> batter_{{1, 8}};
};

}  // namespace mode3d
