/*
 * Turns layout rows and hand-written shelf lists into level templates, functions that fill a root
 * node when a level is made. A layout template only records shelf positions in LevelData, while a
 * hand-placed one creates shelves and goods at once and marks the level as custom. Both centre the
 * board on the origin and derive the camera from its bounds, so placing and bounds must use the
 * same sizes. RegisterShippedLevels ties the templates to level names and has to run before those
 * names are looked up.
 */
#include "gameplay/build/level_content.h"

#include <fmt/format.h>

#include "data/config/level/lv_config.h"
#include "data/config/level/lv_layout.h"
#include "engine/world.h"
#include "gameplay/board/goods.h"
#include "gameplay/board/level_config.h"
#include "gameplay/board/shelf.h"
#include "gameplay/board/shelf_layouts.h"
#include "gameplay/board/shelf_templates.h"
#include "gameplay/board/slot.h"
#include "gameplay/build/level_templates.h"
#include "gameplay/level/level_tables.h"

namespace larder {
namespace {

constexpr float kRowGap = 8;
constexpr float kCrateGap = 6;
constexpr float kColumnStep = ShelfSizes::kNormal.x + ShelfSizes::kGap;
// Crates in play: a drop-down stack shows seven rows, the rest wait above every screen height.
constexpr int kCratesInPlay = 7;
constexpr float kWaitingCrates = 1700;

// The left edge of a row centred on x = 0. The last column has no gap after it, so one gap is
// taken off: three columns span three shelves and two gaps.
float LeftOf(int columns) { return -(static_cast<float>(columns) * kColumnStep - ShelfSizes::kGap) / 2; }

float RowsHeight(const LvLayout& layout) {
  const int rows = static_cast<int>(layout.rows.size());
  return static_cast<float>(rows) * (ShelfSizes::kNormal.y + kRowGap) - kRowGap;
}

// Counts the seven crates in play however many the layout drops, so a taller stack does not widen
// the camera's view.
float CratesHeight() { return kCratesInPlay * (ShelfSizes::kSolid.y + kCrateGap) - kCrateGap; }

GridType TypeOf(char c) { return c == 'S' ? GridType::Single : GridType::Normal; }

void BuildRows(engine::Node& root, const LvLayout& layout) {
  auto& data = root.Add<LevelData>();
  const float h = ShelfSizes::kNormal.y;
  const float top = RowsHeight(layout) / 2;
  // Belts start at the left edge of a three-column board, however many cells they carry.
  const float left = LeftOf(3);
  for (size_t r = 0; r < layout.rows.size(); ++r) {
    const std::string_view cells = layout.Cells(r);
    const float y = top - static_cast<float>(r) * (h + kRowGap);
    const int row = static_cast<int>(r);
    if (layout.IsConveyorRow(r)) {
      engine::Node& belt = root.AddChild("Conveyor_" + std::to_string(r));
      auto& move = belt.Add<GridMoveLayout>();
      move.moveDirection = layout.rows[r][0] == '>' ? MoveDirection::LeftToRight : MoveDirection::RightToLeft;
      move.moveSpeed = 46;
      move.offsetHori = ShelfSizes::kGap;
      for (size_t c = 0; c < cells.size(); ++c) {
        data.groupPos.push_back(
            {GridType::Normal, {static_cast<int>(c), row}, {left + static_cast<float>(c) * kColumnStep, y, 0}, &belt});
      }
      continue;
    }
    // Each fixed row is centred by its own cell count. A '.' makes no shelf but still takes up its
    // column, so "S.S" gives shelves in columns 0 and 2 with a hole between.
    const float rowLeft = LeftOf(static_cast<int>(cells.size()));
    for (size_t c = 0; c < cells.size(); ++c) {
      if (cells[c] == '.') continue;
      data.groupPos.push_back(
          {TypeOf(cells[c]), {static_cast<int>(c), row}, {rowLeft + static_cast<float>(c) * kColumnStep, y, 0}, {}});
    }
  }
}

void BuildDropDown(engine::Node& root, const LvLayout& layout) {
  auto& data = root.Add<LevelData>();
  engine::Node& stack = root.AddChild("DropLayout");
  stack.Add<GridDropLayout>();
  const float h = ShelfSizes::kSolid.y;
  // A shelf's y is its top edge, so the lowest crate sits one crate height above the bottom of the
  // board. Rows count upwards here, while BuildRows counts them downwards.
  const float bottom = -CratesHeight() / 2 + h;
  const float left = LeftOf(3);
  for (int r = 0; r < layout.drop; ++r) {
    // Row 6 ends flush with the top of the board; row 7 is the first to wait, at 1700, and later
    // ones stack above it.
    const float y = r < kCratesInPlay ? bottom + static_cast<float>(r) * (h + kCrateGap)
                                      : kWaitingCrates + static_cast<float>(r - kCratesInPlay) * (h + kCrateGap);
    for (int c = 0; c < 3; ++c) {
      data.groupPos.push_back({GridType::Solid, {c, r}, {left + static_cast<float>(c) * kColumnStep, y, 0}, &stack});
    }
  }
}

void ApplyLens(LevelConfig& config, const BoardArea::Box& board) {
  const BoardArea::Lens lens = BoardArea::LensFor(board);
  config.board = board;
  config.camPos = lens.camPos;
  config.oSize1920 = lens.oSize1920;
  config.oSize2340 = lens.oSize2340;
}

}  // namespace

BoardArea::Box LayoutBounds(const LvLayout& layout) {
  if (layout.IsDropDown()) {
    const float half = CratesHeight() / 2;
    return {LeftOf(3), -LeftOf(3), -half, half};
  }
  // Conveyors run off both sides by design: the fixed rows give the width.
  int widest = 0;
  for (size_t r = 0; r < layout.rows.size(); ++r) {
    if (!layout.IsConveyorRow(r)) widest = std::max(widest, static_cast<int>(layout.Cells(r).size()));
  }
  // A layout made only of conveyors has no fixed row to measure and gets the usual three columns.
  if (widest == 0) widest = 3;
  const float half = RowsHeight(layout) / 2;
  return {LeftOf(widest), -LeftOf(widest), -half, half};
}

float LayoutSlotWidth(const LvLayout& /*layout*/) { return ShelfSizes::kNormal.x / 3; }

engine::Template LayoutTemplate(const LvLayout& layout) {
  // The layout is captured by value, so the template keeps working after its table row is gone.
  return [layout](engine::Node& root) {
    auto& config = root.Add<LevelConfig>();
    config.id = fmt::format("layout_{}", layout.id);
    ApplyLens(config, LayoutBounds(layout));
    if (layout.IsDropDown()) {
      BuildDropDown(root, layout);
    } else {
      BuildRows(root, layout);
    }
  };
}

// The first LvGrid row with this id decides. The result belongs to the level table and is not the
// caller's to free.
LvLayout* LayoutOfLevel(std::string_view lv) {
  auto* grids = LevelRows<LvGrid>();
  auto* layouts = LevelRows<LvLayout>();
  if (!grids || !layouts) return nullptr;
  for (auto& g : *grids) {
    if (g->lv != lv) continue;
    if (g->loc == kHandPlacedLayout) return nullptr;
    for (auto& l : *layouts) {
      if (l->id == g->loc) return l.get();
    }
    return nullptr;
  }
  return nullptr;
}

engine::Template HandPlacedTemplate(std::string id, std::vector<HandPlacedShelf> shelves) {
  return [id = std::move(id), shelves = std::move(shelves)](engine::Node& root) {
    auto& config = root.Add<LevelConfig>();
    config.id = id;
    // GoodsLayoutLogic skips its deal when this is set; without it the goods placed below would be
    // dealt anew.
    config.isCustom = true;
    // Rounds up: three shelves make one row, four make two.
    const int rows = static_cast<int>((shelves.size() + 2) / 3);
    const float h = ShelfSizes::kNormal.y;
    const float height = static_cast<float>(rows) * (h + kRowGap) - kRowGap;
    ApplyLens(config, {LeftOf(3), -LeftOf(3), -height / 2, height / 2});
    auto* kinds = LevelRows<GridItem>();
    auto kind = [&](int kindId) -> GridItem* {
      if (!kinds) return nullptr;
      for (auto& k : *kinds) {
        if (k->id == kindId) return k.get();
      }
      return nullptr;
    };
    for (size_t s = 0; s < shelves.size(); ++s) {
      const int column = static_cast<int>(s % 3), row = static_cast<int>(s / 3);
      engine::Node& shelfNode = root.GetWorld().Instantiate(root, BuildNormalShelf, "GridGroup");
      shelfNode.SetLocalPosition({LeftOf(3) + static_cast<float>(column) * kColumnStep,
                                  height / 2 - static_cast<float>(row) * (h + kRowGap), 0});
      auto* group = shelfNode.Get<GridGroup>();
      group->mapPos = {column, row};
      for (const auto& layer : shelves[s]) {
        for (size_t i = 0; i < 3; ++i) {
          GoodPrefab* goods = nullptr;
          // A layer may list fewer than three kinds; the missing ones count as gaps. The slot is
          // packed with null for a gap, so all three slots get an entry for each layer.
          if (const int kindId = i < layer.size() ? layer[i] : 0; kindId > 0) {
            engine::Node& g = root.GetWorld().Instantiate(root, BuildGoodsTemplate, "Goods");
            goods = g.Get<GoodPrefab>();
            goods->SetGridItem(kind(kindId), false);
          }
          group->grids[i]->PackGoods(goods);
        }
      }
      group->SortGoods();
    }
  };
}

void RegisterShippedLevels() {
  // The first level teaches the move: two goods wait beside an open slot, the third stands next door.
  LevelTemplates::Register("Levels/lv_1", HandPlacedTemplate("lv_1", {{{1, 1, 0}}, {{3, 1, 0}}, {{0, 3, 3}}}));
  LevelTemplates::SetResolver([](std::string_view name) -> const engine::Template* {
    constexpr std::string_view kFolder = "Levels/";
    // Null tells the caller that this resolver has no template: the name lies outside the folder,
    // or the level has no layout row.
    if (!name.starts_with(kFolder)) return nullptr;
    const LvLayout* layout = LayoutOfLevel(name.substr(kFolder.size()));
    if (!layout) return nullptr;
    // One template per layout as it reads now: a table read again with other rows gets templates of its own.
    static std::map<std::string, engine::Template> made;
    // Layout 12 with drop 0 and the rows "NNN" and "S.S" gets the key "12:0|NNN|S.S".
    std::string key = std::to_string(layout->id) + ":" + std::to_string(layout->drop);
    for (const auto& row : layout->rows) key += "|" + row;
    auto it = made.find(key);
    if (it == made.end()) it = made.emplace(key, LayoutTemplate(*layout)).first;
    // Map entries stay at their address when others are added, and none is erased here, so
    // pointers given out earlier remain valid.
    return &it->second;
  });
}

}  // namespace larder
