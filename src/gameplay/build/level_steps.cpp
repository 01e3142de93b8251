/*
 * Builds one level in three passes that hand their results on through the shared GameLoadingData.
 * The layout pass instantiates the level template and leaves levelConfig and gridGroups. The goods
 * pass turns the config row into a list of kinds, each entry standing for one triple, and then
 * into goods. The last pass reads what the layout pass left to lock shelves and set up the camera,
 * so it has to run after it. Random choices come from the world's generator, so adding or moving a
 * draw changes the picks that follow it.
 */
#include "gameplay/build/level_steps.h"

#include <algorithm>
#include <set>

#include <glm/gtc/quaternion.hpp>

#include "data/config/level/lv_config.h"
#include "engine/app/scene_drawer.h"
#include "engine/camera.h"
#include "engine/log.h"
#include "engine/stable_sort.h"
#include "engine/world.h"
#include "framework/extensions/list_extensions.h"
#include "gameplay/board/goods.h"
#include "gameplay/board/grid_group_ad.h"
#include "gameplay/board/level_config.h"
#include "gameplay/board/res_manager.h"
#include "gameplay/board/shelf.h"
#include "gameplay/build/level_templates.h"
#include "gameplay/level/board_camera.h"
#include "gameplay/level/da_record.h"
#include "gameplay/level/game_running_data.h"
#include "gameplay/level/level_tables.h"
#include "gameplay/ports.h"

namespace larder {

void GridGroupLayoutLogic::OnLogicInit(GameLoadingData& gameData) {
  engine::World& world = GetWorld();
  engine::Node& folder = levelFolder ? *levelFolder : Host();
  // Without a levelFolder the level goes straight under the host, whose other children are left
  // alone.
  if (levelFolder) world.DestroyChildren(folder);
  const std::string name = "Levels/" + gameData.lv;
  const engine::Template* build = LevelTemplates::Find(name);
  if (!build) {
    // On this exit levelConfig and gridGroups keep their former values; badLevel is what tells
    // that the layout failed.
    gameData.badLevel = "no level object " + name;
    return;
  }
  engine::Node& level = world.Instantiate(folder, *build, gameData.lv);
  level.SetActive(true);
  // LevelData loads before the shelves are gathered below, so shelves it adds to the level are
  // part of gridGroups.
  if (auto* data = level.Get<LevelData>()) data->LoadGridGroup();
  gameData.levelConfig = level.Get<LevelConfig>();
  gameData.gridGroups = level.GetAllInChildren<GridGroup>(false);
  if (gameData.IsDropDown()) {
    engine::StableSort(gameData.gridGroups, [](GridGroup* a, GridGroup* b) { return a->GetSort() < b->GetSort(); });
    // The crates waiting above the screen drop through the HUD's band: the board draws only below it.
    level.Add<engine::WorldClip>().top = BoardArea::kTopReserve;
  }
}

void LevelResLoadLogic::SimilarPack::UpdateId() {
  // The smaller id goes first, so a pair has one id whichever way round it is held: kinds 12 and 5
  // give "5_12" both ways. Both pointers must be set.
  const int x = std::min(a->id, b->id), y = std::max(a->id, b->id);
  id = std::to_string(x) + "_" + std::to_string(y);
}

// Collects the kinds this level may use. The pointers are borrowed from the table rows, and the
// call also changes those rows: a locked kind whose level has been reached is unlocked on the way.
// Without a config row the level counts as 0.
std::vector<GridItem*> LevelResLoadLogic::GetGridItems(GameLoadingData& gameData) {
  std::vector<GridItem*> pool;
  auto* rows = LevelRows<GridItem>();
  if (!rows) return pool;
  const int level = gameData.lvConfig ? gameData.lvConfig->GetLevelInt() : 0;
  for (auto& kind : *rows) {
    if (!kind->IsUnlock() && kind->GetLevelIntNum() <= level) kind->Unlock();
    if (kind->IsUnlock() && !kind->IsCollectItem()) pool.push_back(kind.get());
  }
  return pool;
}

// Groups kinds by a positive sa and leaves the others out. Groups stand in order of first
// appearance: sa values 2, 0, 5, 2 give group 2 with two kinds and group 5 with one. A group of
// one later yields no pack.
std::vector<std::pair<int, std::vector<GridItem*>>> LevelResLoadLogic::GetSimilarList(
    const std::vector<GridItem*>& pool) {
  std::vector<std::pair<int, std::vector<GridItem*>>> groups;
  for (GridItem* k : pool) {
    if (k->sa <= 0) continue;
    auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == k->sa; });
    if (it == groups.end()) {
      groups.push_back({k->sa, {}});
      it = groups.end() - 1;
    }
    it->second.push_back(k);
  }
  return groups;
}

// The double loop meets each pair in both orders, and the shared id lets just the first through:
// three kinds give three packs, one kind gives none.
std::vector<LevelResLoadLogic::SimilarPack> LevelResLoadLogic::GetSimilarPacks(const std::vector<GridItem*>& group) {
  std::vector<SimilarPack> packs;
  std::set<std::string> seen;
  for (GridItem* x : group) {
    for (GridItem* y : group) {
      if (x == y) continue;
      SimilarPack p{"", x, y};
      p.UpdateId();
      if (seen.insert(p.id).second) packs.push_back(p);
    }
  }
  return packs;
}

GoodPrefab* LevelResLoadLogic::CreateGoodPrefab() {
  ResManager* res = ResManager::GetEditorIns(GetWorld());
  if (!res || !res->goodTemplate) return nullptr;
  engine::Node& made = GetWorld().Instantiate(Host(), res->goodTemplate, "Goods");
  return made.Get<GoodPrefab>();
}

// A custom level keeps the goods already placed in it. Otherwise kinds are added in order:
// collect, doubled, similar, green, then filler up to the target. Each stage looks at what the
// earlier ones took, so their order matters.
void LevelResLoadLogic::OnLogicInit(GameLoadingData& gameData) {
  if (gameData.levelConfig && gameData.levelConfig->isCustom) {
    gameData.goodPrefabs = gameData.levelConfig->Host().GetAllInChildren<GoodPrefab>(true);
    for (GoodPrefab* g : gameData.goodPrefabs) g->SetGridItem(g->gridItem, true);
    gameData.collectGoods.clear();
    return;
  }
  LvConfig* row = gameData.lvConfig;
  if (!row) return;
  engine::Random& rng = GetWorld().Rng();
  row->SetDifficultyAdjustment(DARecord::Load()->GetDifficultyAdjustments());
  originGridItems = GetGridItems(gameData);
  // The target counts triples, not goods: et 90 asks for 30 entries. A negative et gives 0, which
  // keeps the cast from wrapping to a huge size.
  const size_t target = static_cast<size_t>(std::max(0, row->et / 3));
  items.clear();
  items.reserve(target);
  // CreateGoodPrefab puts new goods under this host, so those of an earlier build are cleared
  // first.
  GetWorld().DestroyChildren(Host());
  const int level = row->GetLevelInt();
  auto hud = GameplayPorts::Of(GetWorld()).Hud();
  gameData.collects = nullptr;
  // The collect kind first appears on level 21 and takes one entry of the target, however large ce
  // is.
  if (level > 20 && row->ce > 0) {
    if (hud) hud->HideNoAd();
    if (GameRunningData* running = GameRunningData::Ins()) gameData.collects = running->GetCollectItem();
    if (gameData.collects) {
      items.push_back(gameData.collects);
      if (hud) hud->UpdateCollectSlot(gameData.collects);
    }
  }
  for (int i = 0; i < row->Es(); ++i) {
    // A doubled kind leaves originGridItems as it enters items twice, for six goods in all. None
    // of the later stages can therefore pick it again.
    GridItem* kind = ListExtensions::RandomAndRemove(originGridItems, rng);
    if (!kind) continue;
    items.push_back(kind);
    items.push_back(kind);
  }
  const int pairs = row->Sec();
  if (pairs >= 1) {
    auto groups = GetSimilarList(originGridItems);
    std::set<std::string> taken;
    std::vector<int> keys;
    // The counter moves on when a pack is taken or no group is left; a group without a free pack
    // is erased, so the loop ends. With 2 pairs wanted and one group of two kinds, the first turn
    // takes its pack, the second erases the group and the third just counts.
    for (int i = 0; i < pairs;) {
      if (keys.empty()) {
        // Refilling only once the keys run out gives each remaining group a turn before any group
        // gets a second one.
        for (auto& g : groups) keys.push_back(g.first);
        ListExtensions::Shuffle(keys, rng, 1);
      }
      if (keys.empty()) {
        ++i;
        continue;
      }
      const int key = ListExtensions::RandomAndRemove(keys, rng);
      auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == key; });
      std::vector<SimilarPack> packs = it == groups.end() ? std::vector<SimilarPack>{} : GetSimilarPacks(it->second);
      ListExtensions::Shuffle(packs, rng, 1);
      auto free = std::find_if(packs.begin(), packs.end(), [&](const SimilarPack& p) { return !taken.contains(p.id); });
      if (free == packs.end()) {
        if (it != groups.end()) groups.erase(it);
        continue;
      }
      items.push_back(free->a);
      items.push_back(free->b);
      // Packs are barred by pair, not by kind: after 5_12, the pack 5_20 may still be taken, which
      // puts kind 5 in the list twice.
      taken.insert(free->id);
      ++i;
    }
  }
  std::vector<GridItem*> candidates;
  for (GridItem* k : originGridItems) {
    if (k->gr > 0 && k->IsUnlock() && std::find(items.begin(), items.end(), k) == items.end()) candidates.push_back(k);
  }
  ListExtensions::Shuffle(candidates, rng, 1);
  const int plainTriples = (row->et - 3 * row->ce) / 3;
  // The share is cut down to a whole number: et 90 and ce 1 leave 29 plain triples, and 20 percent
  // of them is 5.8, so 5 kinds are green. Too few candidates lower the number further.
  const int greenCount = static_cast<int>(static_cast<float>(row->Grp()) / 100.0f * static_cast<float>(plainTriples));
  std::vector<GridItem*> greens;
  for (int i = 0; i < greenCount && !candidates.empty(); ++i) {
    GridItem* k = candidates.back();
    candidates.pop_back();
    greens.push_back(k);
    items.push_back(k);
  }
  std::set<GridItem*> used(items.begin(), items.end());
  std::vector<GridItem*> pool;
  while (items.size() < target) {
    if (pool.empty()) {
      for (GridItem* k : originGridItems) {
        if (!k->IsCollectItem() && !used.contains(k)) pool.push_back(k);
      }
      ListExtensions::Shuffle(pool, rng, 1);
    }
    // Every kind has been used by now, so kinds start to repeat. Five unused kinds for eight open
    // entries give five different ones, then three drawn from the full list.
    if (pool.empty()) pool = originGridItems;
    // With no kind at all the loop could not reach its target, so the level is built with fewer
    // entries.
    if (pool.empty()) {
      engine::Log::Warning("???");
      break;
    }
    GridItem* k = ListExtensions::RandomAndRemove(pool, rng);
    items.push_back(k);
    used.insert(k);
  }
  // Doubled, similar and green kinds grow with the difficulty; a level holds et goods all the same, so the
  // entries past et / 3 go as whole triples (the collect kind stays).
  while (items.size() > target) {
    auto last = std::find_if(items.rbegin(), items.rend(), [&](GridItem* k) { return k != gameData.collects; });
    if (last == items.rend()) break;
    // A green kind cut from the list must leave greens as well, so that both lists agree when the
    // goods are made.
    std::erase(greens, *last);
    // A reverse iterator's base lies one past its element, so the step to the next one makes the
    // erase hit the entry that was found.
    items.erase(std::next(last).base());
  }
  ListExtensions::Shuffle(items, rng, 3);
  gameData.items = items;
  gameData.goodPrefabs.clear();
  gameData.goodPrefabs.reserve(items.size() * 3);
  gameData.collectGoods.clear();
  if (gameData.collects) {
    for (int i = 0; i < 3; ++i) {
      GoodPrefab* g = CreateGoodPrefab();
      if (!g) continue;
      g->SetGridItem(gameData.collects, true);
      g->isCollectItem = true;
      g->moveLayers = 99999;
      gameData.collectGoods.push_back(g);
    }
  }
  int serial = 0;
  for (GridItem* kind : items) {
    if (kind == gameData.collects) continue;
    // Only the first goods of a green triple is marked. The kind then leaves greens, so a repeated
    // entry of the same kind makes a plain triple.
    bool green = std::find(greens.begin(), greens.end(), kind) != greens.end();
    if (green) std::erase(greens, kind);
    for (int i = 0; i < 3; ++i) {
      GoodPrefab* g = CreateGoodPrefab();
      if (!g) continue;
      g->id = ++serial;
      g->isGreenItem = green && i == 0;
      g->SetGridItem(kind, true);
      gameData.goodPrefabs.push_back(g);
    }
  }
  if (!gameData.collectGoods.empty()) {
    std::vector<GoodPrefab*> copy = gameData.collectGoods;
    if (level == 21) {
      gameData.goodPrefabs.push_back(copy.back());
      copy.pop_back();
    }
    for (GoodPrefab* g : copy) {
      const int n = static_cast<int>(gameData.goodPrefabs.size());
      // The index is at most n - 1, so a collect goods goes in before the present last one. On
      // level 21 the collect goods appended above therefore stays at the end.
      const int at = n <= 1 ? 0 : rng.Range(0, n - 1);
      gameData.goodPrefabs.insert(gameData.goodPrefabs.begin() + at, g);
    }
  }
}

void GameADGridGroupLogic::OnLogicInit(GameLoadingData& gameData) {
  InitADGridGroup(gameData);
  InitCameraData(gameData);
}

void GameADGridGroupLogic::InitADGridGroup(GameLoadingData& gameData) {
  gameData.ads.clear();
  LvConfig* row = gameData.lvConfig;
  if (!row) return;
  engine::Random& rng = GetWorld().Rng();
  std::vector<GridGroup*> candidates;
  for (GridGroup* g : gameData.gridGroups) {
    if (g->IsSupportADObject()) candidates.push_back(g);
  }
  const int count = std::min(static_cast<int>(candidates.size()), row->ads);
  if (auto ads = GameplayPorts::Of(GetWorld()).Ads()) {
    for (int i = 0; i < count; ++i) ads->TrackVideoEvent(GridGroupAd::unlock_container, "show_button");
  }
  // Ties the lock and the shelf together: the lock gets its life from adt and a pointer back to
  // the shelf, which the drop-down sort below reads.
  auto lock = [&](GridGroup* g) {
    g->ad->SetLife(row->adt);
    g->ad->gridGroup = g;
    gameData.ads.push_back(g->ad.Get());
  };
  auto byEmpty = [](GridGroup* a, GridGroup* b) { return a->GetEmptyGrids(false) < b->GetEmptyGrids(false); };
  if (gameData.IsDropDown()) {
    engine::StableSort(candidates, [](GridGroup* a, GridGroup* b) { return a->GetSort() < b->GetSort(); });
    // Each lock comes from its own run of nine crates in drop order, which spreads the locks over
    // the level. With 20 candidates and 3 ads, the runs start at 0, 9 and 18; the third is not
    // full and gets no lock.
    for (int i = 0; i < count; ++i) {
      const size_t from = 9 * static_cast<size_t>(i);
      if (from + 8 >= candidates.size()) continue;
      std::vector<GridGroup*> block(candidates.begin() + static_cast<std::ptrdiff_t>(from),
                                    candidates.begin() + static_cast<std::ptrdiff_t>(from + 9));
      // The shuffle decides between equally full crates, because the stable sort after it keeps
      // their order.
      ListExtensions::Shuffle(block, rng, 2);
      engine::StableSort(block, byEmpty);
      lock(block.front());
    }
    engine::StableSort(
        gameData.ads, [](GridGroupAd* a, GridGroupAd* b) { return a->gridGroup->GetSort() < b->gridGroup->GetSort(); });
  } else {
    ListExtensions::Shuffle(candidates, rng, 2);
    // Normal shelves are locked before other types, and among them those with the fewest empty
    // grids; ties fall as shuffled.
    engine::StableSort(candidates, [&](GridGroup* a, GridGroup* b) {
      const bool na = a->gridType == GridType::Normal, nb = b->gridType == GridType::Normal;
      if (na != nb) return na;
      return byEmpty(a, b);
    });
    for (int i = 0; i < count; ++i) lock(candidates[static_cast<size_t>(i)]);
  }
}

void GameADGridGroupLogic::InitCameraData(GameLoadingData& gameData) {
  LevelConfig* level = gameData.levelConfig.Get();
  engine::Camera* camera = virtualCamera ? virtualCamera.Get() : engine::Camera::Main(GetWorld());
  if (!level || !camera) return;
  camera->Host().SetLocalPosition(level->camPos + camOffset);
  camera->Host().SetLocalEuler(level->camRot);
  // The lens follows the screen from now on: the height may change while the level is played.
  auto* follow = camera->Host().Get<BoardCamera>();
  // The follower is reused when the camera already has one, so a later level just replaces its
  // lens, board and offset.
  if (!follow) follow = &camera->Host().Add<BoardCamera>();
  follow->lens = {level->camPos, level->oSize1920, level->oSize2340};
  follow->board = level->board;
  follow->offset = camOffset;
  // OnLateUpdate reacts to the screen and the banner alone, so a new lens at an unchanged height
  // would not show without this call.
  follow->Apply();
}

}  // namespace larder
