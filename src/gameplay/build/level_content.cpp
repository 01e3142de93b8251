#include "gameplay/build/level_content.h"

#include "data/config/level/lv_config.h"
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

constexpr float kLeft = -520;
constexpr float kCentreY = 16;
constexpr float kRowGap = 8;
constexpr float kColumnStep = ShelfSizes::kNormal.x + ShelfSizes::kGap;

using Kind = LevelBlueprint::Kind;

GridType TypeOf(char c) {
  switch (c) {
    case 'S':
      return GridType::Single;
    case 'X':
      return GridType::Solid;
    default:
      return GridType::Normal;
  }
}

void BuildRows(engine::Node& root, const LevelBlueprint& bp) {
  auto& data = root.Add<LevelData>();
  const float h = ShelfSizes::kNormal.y;
  const int rows = static_cast<int>(bp.rows.size());
  const float total = static_cast<float>(rows) * (h + kRowGap) - kRowGap;
  const float top = kCentreY + total / 2;
  for (int r = 0; r < rows; ++r) {
    const std::string& line = bp.rows[static_cast<size_t>(r)];
    const float y = top - static_cast<float>(r) * (h + kRowGap);
    if (!line.empty() && (line[0] == '>' || line[0] == '<')) {
      engine::Node& belt = root.AddChild("Conveyor_" + std::to_string(r));
      auto& move = belt.Add<GridMoveLayout>();
      move.moveDirection = line[0] == '>' ? MoveDirection::LeftToRight : MoveDirection::RightToLeft;
      move.moveSpeed = 46;
      move.offsetHori = ShelfSizes::kGap;
      for (size_t c = 1; c < line.size(); ++c) {
        data.groupPos.push_back({TypeOf(line[c]),
                                 {static_cast<int>(c - 1), r},
                                 {kLeft + static_cast<float>(c - 1) * kColumnStep, y, 0},
                                 &belt});
      }
      continue;
    }
    for (size_t c = 0; c < line.size(); ++c) {
      if (line[c] == '.') continue;
      data.groupPos.push_back(
          {TypeOf(line[c]), {static_cast<int>(c), r}, {kLeft + static_cast<float>(c) * kColumnStep, y, 0}, {}});
    }
  }
}

void BuildDropDown(engine::Node& root, const LevelBlueprint& bp) {
  auto& data = root.Add<LevelData>();
  engine::Node& stack = root.AddChild("DropLayout");
  stack.Add<GridDropLayout>();
  const float h = ShelfSizes::kSolid.y;
  const float gap = 6;
  const float bottom = kCentreY - (7 * (h + gap) - gap) / 2 + h;
  for (int r = 0; r < bp.dropRows; ++r) {
    // The rows behind the seven in play wait above the screen and slide down as crates go.
    const float y = r < 7 ? bottom + static_cast<float>(r) * (h + gap) : 1200 + static_cast<float>(r - 7) * (h + gap);
    for (int c = 0; c < 3; ++c) {
      data.groupPos.push_back({GridType::Solid, {c, r}, {kLeft + static_cast<float>(c) * kColumnStep, y, 0}, &stack});
    }
  }
}

// The first level teaches the move: two goods wait beside an open slot, the third stands next door.
void BuildTutorial(engine::Node& root) {
  auto* kinds = LevelRows<GridItem>();
  auto kind = [&](int id) -> GridItem* {
    if (!kinds) return nullptr;
    for (auto& k : *kinds) {
      if (k->id == id) return k.get();
    }
    return nullptr;
  };
  const std::vector<std::vector<int>> shelves{{1, 1, 0}, {3, 1, 0}, {0, 3, 3}};
  const float h = ShelfSizes::kNormal.y;
  for (size_t s = 0; s < shelves.size(); ++s) {
    engine::Node& shelfNode = root.GetWorld().Instantiate(root, BuildNormalShelf, "GridGroup");
    shelfNode.SetLocalPosition({kLeft + static_cast<float>(s) * kColumnStep, kCentreY + h / 2, 0});
    auto* group = shelfNode.Get<GridGroup>();
    group->mapPos = {static_cast<int>(s), 0};
    for (size_t i = 0; i < 3; ++i) {
      GoodPrefab* goods = nullptr;
      if (const int id = shelves[s][i]; id > 0) {
        engine::Node& g = root.GetWorld().Instantiate(root, BuildGoodsTemplate, "Goods");
        goods = g.Get<GoodPrefab>();
        goods->SetGridItem(kind(id), false);
      }
      group->grids[i]->PackGoods(goods);
    }
    group->SortGoods();
  }
}

}  // namespace

const std::vector<LevelBlueprint>& LevelBlueprints() {
  static const std::vector<LevelBlueprint> levels = [] {
    std::vector<LevelBlueprint> out;
    auto rows = [&](std::vector<std::string> r) {
      out.push_back({"lv_" + std::to_string(out.size() + 1), Kind::Rows, std::move(r), 0});
    };
    auto drop = [&](int n) { out.push_back({"lv_" + std::to_string(out.size() + 1), Kind::DropDown, {}, n}); };
    out.push_back({"lv_1", Kind::Custom, {}, 0});
    rows({"NNN", "NNN", "NNN"});                           // 2
    rows({"NNN", "NNN", "NNN", "NNN"});                    // 3
    rows({"NNN", "NNN", "NNN", "NNN"});                    // 4
    rows({"NNN", "NSN", "NNN", "NNN"});                    // 5: a dispenser
    drop(9);                                               // 6: crates
    rows({"NNN", "NNN", "NNN", "NNN", "NNN"});             // 7: a lock
    rows({"NNN", ">NNNN", "<NNNN", "NNN"});                // 8: conveyors
    rows({"NNN", "NNN", "SNS", "NNN", "NNN"});             // 9
    rows({"NNN", "NNN", "NNN", "NNN", "NNN", "NNN"});      // 10: the full board
    drop(12);                                              // 11: crates with locks
    rows({">NNNN", "NNN", "<NNNN", "NNN", ">NNNN"});       // 12
    rows({"NNN", "NNN", "NNN", "NNN", "NNN", "NNN"});      // 13
    rows({"NSN", "NNN", "NNN", "NNN", "NNN", "NNN"});      // 14
    rows({"NNN", "NNN", "NNN", "NNN", "NNN", "NNN"});      // 15
    drop(15);                                              // 16
    rows({"NNN", ">NNNN", "NNN", "<NNNN", "NNN", "NNN"});  // 17
    rows({"NNN", "NNN", "NNN", "NNN", "NNN", "NNN"});      // 18
    rows({"SNS", "NNN", "NNN", "NNN", "NNN", "NNN"});      // 19
    rows({"NNN", "NNN", "NNN", "NNN", "NNN", "NNN"});      // 20
    rows({"NNN", "NNN", "NNN", "NNN", "NNN"});             // 21: collect goods
    rows({"NNN", "NSN", "NNN", "NNN", "NSN", "NNN"});      // 22
    drop(21);                                              // 23: the largest board
    rows({"NNN", "NNN", ">NNNN", "NNN", "NNN", "NNN"});    // 24
    return out;
  }();
  return levels;
}

void RegisterShippedLevels() {
  for (const LevelBlueprint& bp : LevelBlueprints()) {
    LevelTemplates::Register("Levels/" + bp.lv, [bp](engine::Node& root) {
      auto& config = root.Add<LevelConfig>();
      config.id = bp.lv;
      switch (bp.kind) {
        case Kind::Rows:
          BuildRows(root, bp);
          break;
        case Kind::DropDown:
          BuildDropDown(root, bp);
          break;
        case Kind::Custom:
          config.isCustom = true;
          BuildTutorial(root);
          break;
      }
    });
  }
}

}  // namespace larder
