/*
 * Runs the boosters of a level, each a component whose OnLogic shows an effect and hangs its board
 * changes on the numbered events of that effect's clip. The clips made in BuildBoosterClips
 * therefore set the timing, and an event number moved there has to be moved in the matching
 * OnLogic too. A booster reports its end through CallFinish, on the early exits without suitable
 * goods as well. Delays, tweens and events outlast the call that starts them, so their callbacks
 * hold a Ref and test it before touching anything.
 */
#include "gameplay/boosters/booster_clips.h"

#include <algorithm>
#include <map>

#include "data/config/level/lv_config.h"
#include "data/config/rows/tool_json.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/clip_set.h"
#include "engine/anim/node_tweens.h"
#include "engine/app/scene_drawer.h"
#include "engine/camera.h"
#include "engine/canvas/image.h"
#include "engine/canvas/shape.h"
#include "engine/stable_sort.h"
#include "engine/world.h"
#include "framework/extensions/list_extensions.h"
#include "gameplay/board/goods.h"
#include "gameplay/board/shelf.h"
#include "gameplay/board/slot.h"
#include "gameplay/build/game_difficulty_logic.h"
#include "gameplay/build/goods_layout_logic.h"
#include "gameplay/level/board_effects.h"
#include "gameplay/level/game_logic.h"
#include "gameplay/level/game_running_data.h"
#include "gameplay/level/global_events.h"
#include "gameplay/level/level_tables.h"
#include "gameplay/ports.h"
#include "ui/sound/sound_tables.h"

namespace larder {

void AnimatorEvent::Fire(int n) {
  if (n < 1 || n > 3) return;
  // Numbers 1 to 3 map to entries 0 to 2. The handler is copied out before the call, so it stays
  // alive even if it sets a new handler for its own number.
  if (auto action = events_[static_cast<size_t>(n - 1)]) action();
}

void BoosterEffect::Show() const {
  if (!node) return;
  // Switched off first so that showing counts as a fresh activation even when the effect is still
  // visible from an earlier use.
  node->SetActive(false);
  node->SetActive(true);
}

void BoosterEffect::Hide() const {
  if (node) node->SetActive(false);
}

// A key without a row gives 0, so callers need no test of their own.
int ToolVal(const std::string& key) {
  ToolJson* tool = ToolJson::Find(key);
  return tool ? tool->val : 0;
}

namespace {

// One effect node: a picture (or a full-screen frost) with an animator whose default state is `main`.
BoosterEffect MakeEffect(engine::Node& folder, const std::string& name, const std::string& sprite, float size,
                         const std::shared_ptr<engine::Clip>& main,
                         const std::vector<std::pair<std::string, std::shared_ptr<engine::Clip>>>& states) {
  engine::Node& node = folder.AddChild(name);
  node.SetLocalPosition({0, 0, -60});
  // The picture is a child of its own: the clips scale and turn it, while flights move the parent
  // node, so the two do not disturb each other.
  engine::Node& picture = node.AddChild("picture");
  picture.EnableRect();
  picture.SetSizeDelta({size, size});
  picture.Add<engine::Image>(sprite).raycastTarget = false;
  picture.Add<engine::SortingOrder>().order = BoardOrder::kEffects + 60;
  auto& relay = node.Add<AnimatorEvent>();
  auto& animator = node.Add<engine::Animator>();
  animator.AddState("Main", main);
  for (const auto& [state, clip] : states) animator.AddState(state, clip);
  engine::Ref<AnimatorEvent> r(&relay);
  for (int i = 1; i <= 3; ++i) {
    // Ties the clip events "e1" to "e3" to the numbered handlers of the relay. Clips have to use
    // exactly these names.
    animator.On("e" + std::to_string(i), [r, i] {
      if (r) r->Fire(i);
    });
  }
  node.Add<engine::ClipPlayer>();
  node.SetActive(false);
  return {&node, &relay};
}

// The picture has popped up after 0.3 s, but the clip runs on to the given length so that later
// events still fall inside it. An entry {0.4, 2} becomes event "e2" at 0.4 s.
std::shared_ptr<engine::Clip> PopClip(const std::string& name, float length,
                                      const std::vector<std::pair<float, int>>& events) {
  auto clip = std::make_shared<engine::Clip>(name);
  auto& s = clip->AddTrack("picture", engine::ClipChannel::Scale);
  s.Add(0, 0, engine::Ease::OutBack);
  s.Add(0.3f, 1);
  clip->SetLength(length);
  for (auto [t, e] : events) clip->AddEvent(t, "e" + std::to_string(e));
  return clip;
}

// Starts from full size, so a target above 1 swells the picture (1.3) and one below 1 shrinks it
// (0.2).
std::shared_ptr<engine::Clip> PulseClip(const std::string& name, float length, float to) {
  auto clip = std::make_shared<engine::Clip>(name);
  auto& s = clip->AddTrack("picture", engine::ClipChannel::Scale);
  s.Add(0, 1, engine::Ease::OutQuad);
  s.Add(length, to);
  return clip;
}

}  // namespace

// A chain in which each step starts the next: the pop-up sends e2 at 0.4 s, "Start" swells for
// 0.25 s, the flight takes 0.5 s and "End" shrinks for 0.2 s. The seconds are added only then,
// about 1.35 s after the start. A step that finds the booster or its effect node gone stops the
// chain.
void UIGameItemAddTime::OnLogic() {
  GameSoundData::Play(&GameSoundData::tol_04);
  // Remembered because the flight moves the effect node itself; the last step puts it back for the
  // next use.
  srcPos = effects.node ? effects.node->WorldPosition() : glm::vec3(0);
  effects.Show();
  engine::Ref<UIGameItemAddTime> self(this);
  effects.events->SetEvent(1, [] {});
  effects.events->SetEvent(2, [self] {
    if (!self || !self->effects.node) return;
    self->effects.node->Get<engine::ClipPlayer>()->Play("Start", [self] {
      if (!self || !self->effects.node) return;
      auto hud = GameplayPorts::Of(self->GetWorld()).Hud();
      // Without a HUD to aim at, the clock simply flies 860 units up from its start.
      const glm::vec3 to = hud ? hud->TimerTarget() : self->srcPos + glm::vec3(0, 860, 0);
      engine::TweenPosition(*self->effects.node, to, 0.5f).SetEase(engine::Ease::InOutQuad).OnComplete([self] {
        if (!self || !self->effects.node) return;
        self->effects.node->Get<engine::ClipPlayer>()->Play("End", [self] {
          if (!self) return;
          const int seconds = ToolVal(self->key);
          if (auto hud = GameplayPorts::Of(self->GetWorld()).Hud()) hud->PlayAddTimeEffect(seconds);
          if (GameRunningData* r = GameRunningData::Ins()) r->AddGameTimes(static_cast<float>(seconds));
          self->effects.Hide();
          self->CallFinish();
          if (self->effects.node) self->effects.node->SetWorldPosition(self->srcPos);
        });
      });
    });
  });
}

// The same chain as for the added time, but started by e1, which is the event its clip sends. The
// badge appears when the star lands, and the star scale changes 0.2 s later, once "fEnd" is over.
void UIGameItemStarX2::OnLogic() {
  GameSoundData::Play(&GameSoundData::tol_05);
  srcPos = effects.node ? effects.node->WorldPosition() : glm::vec3(0);
  effects.Show();
  engine::Ref<UIGameItemStarX2> self(this);
  effects.events->SetEvent(1, [self] {
    if (!self || !self->effects.node) return;
    self->effects.node->Get<engine::ClipPlayer>()->Play("fStart", [self] {
      if (!self || !self->effects.node) return;
      auto hud = GameplayPorts::Of(self->GetWorld()).Hud();
      const glm::vec3 to = hud ? hud->StarTarget() : self->srcPos + glm::vec3(-400, 860, 0);
      engine::TweenPosition(*self->effects.node, to, 0.5f).SetEase(engine::Ease::InOutQuad).OnComplete([self] {
        if (!self || !self->effects.node) return;
        if (auto hud = GameplayPorts::Of(self->GetWorld()).Hud()) hud->ShowStarBadge();
        self->effects.node->Get<engine::ClipPlayer>()->Play("fEnd", [self] {
          if (!self) return;
          if (GameRunningData* r = GameRunningData::Ins()) r->starScale = ToolVal(self->key);
          if (self->effects.node) self->effects.node->SetWorldPosition(self->srcPos);
          self->effects.Hide();
          self->CallFinish();
        });
      });
    });
  });
}

void UIGameItemFrozen10::OnLogic() {
  GameSoundData::Play(&GameSoundData::tol_08);
  effects.Show();
  const int seconds = ToolVal(key);
  // The value is set, not added: a second use starts the time anew instead of lengthening it.
  if (GameRunningData* r = GameRunningData::Ins()) r->gameLockedTimes = static_cast<float>(seconds);
  engine::Ref<UIGameItemFrozen10> self(this);
  // The booster counts as finished after 0.1 s, while the frost stays on screen for the full
  // number of seconds.
  Delay(0.1f, [self] {
    if (self) self->CallFinish();
  });
  Delay(static_cast<float>(seconds), [self] {
    if (self) self->effects.Hide();
  });
}

void UIGameItemDestory1::OnLogic() {
  GameSoundData::Play(&GameSoundData::tol_06);
  DoOneGroup(true);
}

// Returns the kind that first reaches three in order of sort weight, not the most frequent one. In
// the order A B A B B A it is B, complete at the fifth goods. Equal weights keep their list order
// because the sort is stable.
std::optional<std::vector<GoodPrefab*>> UIGameItemDestory1::FindSame3() {
  GameRunningData* r = GameRunningData::Ins();
  if (!r) return std::nullopt;
  // The list is cleaned and the layers are renumbered first, so that the goods are weighed by
  // their present state.
  r->ClearGoods();
  r->UpdateLayerIdx();
  std::vector<GoodPrefab*> goods;
  for (auto& ref : r->goodPrefabs) {
    GoodPrefab* g = ref.Get();
    if (g && !g->isCollectItem && !g->IsDestroy()) goods.push_back(g);
  }
  engine::StableSort(goods, [](GoodPrefab* a, GoodPrefab* b) { return a->GetSortWeight() < b->GetSortWeight(); });
  std::map<int, std::vector<GoodPrefab*>> groups;
  for (GoodPrefab* g : goods) {
    auto& group = groups[g->GetGridItemId()];
    group.push_back(g);
    if (group.size() == 3) return group;
  }
  return std::nullopt;
}

void UIGameItemDestory1::DoOneGroup(bool callFinish) {
  auto found = FindSame3();
  if (!found) {
    // With callFinish false the caller reports the end itself. The hammer does so, since one
    // booster there runs this several times.
    if (callFinish) CallFinish();
    return;
  }
  std::vector<GoodPrefab*> triple = *found;
  GridItem* kind = triple.front()->gridItem;
  for (GoodPrefab* g : triple) {
    Grid* slot = g->GetGrid();
    if (!slot) continue;
    engine::Ref<GridGroup> shelf(slot->GetGridGroup());
    // The goods leaves its slot first, and only then is the shelf checked, so that the check
    // already sees the empty place.
    slot->TakeOutGoods(g);
    if (shelf) shelf->CheckFirstLayer(true);
  }
  // The three may come from dark or hidden layers, so they are switched on and lit before the
  // effect shows them.
  for (GoodPrefab* g : triple) {
    g->Host().SetActive(true);
    g->OpenLight();
  }
  // Marked now and not at the end of the effect: the hammer strikes again 0.4 s later, and
  // FindSame3 passes over goods that are being destroyed.
  GameLogic::MarkDestoryGoods(triple);
  engine::Ref<UIGameItemDestory1> self(this);
  Delay(0.2f, [self, callFinish] {
    if (self && callFinish) self->CallFinish();
  });
  // The effect plays on after this call returns, so the goods are held by Ref, and the first step
  // counts only those still alive for the combo.
  std::vector<engine::Ref<GoodPrefab>> held(triple.begin(), triple.end());
  auto first = [held, kind] {
    GameRunningData* r = GameRunningData::Ins();
    std::vector<GoodPrefab*> live;
    for (auto& g : held) {
      if (g) live.push_back(g.Get());
    }
    if (r) r->CalculateCombo(live, 0);
    if (BoardEffects* e = BoardEffects::Ins()) e->SetTaskCollectPos(held);
    if (r) r->CheckGridGroupAdObject();
    if (GlobalEvents* hub = GlobalEvents::Ins()) hub->GetOnGameCollectEvent().Invoke(kind);
  };
  // Failure is judged after the goods have been destroyed, so that the places they free are
  // counted.
  auto last = [held] {
    GameLogic::DestoryGoods(held);
    if (GameRunningData* r = GameRunningData::Ins()) r->CheckGameFailure();
  };
  if (BoardEffects* e = BoardEffects::Ins()) {
    e->PlayGoodDestroyItemEffect(held, 5, first, last);
  } else {
    // Without board effects both steps run at once and in the same order, so combo, events and
    // removal do not depend on the animation.
    first();
    last();
  }
}

// The clip sends e1 four times, and each strike removes one triple, up to 12 goods in all. e2
// follows after the last strike, ends the booster and allows the combo sounds again.
void UIGameItemDestory4::OnLogic() {
  if (GameRunningData* r = GameRunningData::Ins()) r->stopComboSounds = true;
  GameSoundData::Play(&GameSoundData::tol_03);
  effects.Show();
  engine::Ref<UIGameItemDestory4> self(this);
  effects.events->SetEvent(1, [self] {
    if (!self) return;
    GameSoundData::Play(&GameSoundData::tol_03_2);
    self->DoOneGroup(false);
  });
  effects.events->SetEvent(2, [self] {
    if (!self) return;
    self->effects.Hide();
    self->CallFinish();
    if (GameRunningData* r = GameRunningData::Ins()) r->stopComboSounds = false;
  });
}

// All chosen goods turn into one and the same kind, so a shelf must not collect too many of them.
// For each goods its shelf's count of the same goods and of goods already marked may be at most 2
// together: 2 same and 1 marked make 3, and the triple is refused as a whole.
bool UIGameItemChange::SearchResult::CheckGrids(const std::vector<GoodPrefab*>& list) {
  if (list.size() != 3) return false;
  for (GoodPrefab* g : list) {
    GridGroup* shelf = g->GetGridGroup();
    if (!shelf || shelf->GetSameGoodPrefabCount(*g) + shelf->GetChangeGoodPrefabCount() > 2) return false;
  }
  Add(list);
  return true;
}

// Marks the goods at once, so that the next triple's check already counts them. The list must not
// be empty, as its first goods gives the kind.
void UIGameItemChange::SearchResult::Add(const std::vector<GoodPrefab*>& list) {
  searchPacks.push_back(list);
  checkIds.push_back(list.front()->GetGridItemId());
  for (GoodPrefab* g : list) g->MarkChanged();
}

// isChangeItem is what GetChangeGoods tests, so goods changed once are passed over by later uses.
void UIGameItemChange::SearchResult::Mark() {
  for (auto& pack : searchPacks) {
    for (GoodPrefab* g : pack) g->isChangeItem = true;
  }
}

std::vector<GoodPrefab*> UIGameItemChange::SearchResult::GetGoodPrefabs() const {
  std::vector<GoodPrefab*> out;
  for (auto& pack : searchPacks) out.insert(out.end(), pack.begin(), pack.end());
  return out;
}

// Picks up to three triples, nearest layers first, or by shelf order on drop-down boards. Goods on
// Single shelves, collect items and goods changed before are left out.
UIGameItemChange::SearchResult UIGameItemChange::GetChangeGoods() {
  SearchResult result;
  GameRunningData* r = GameRunningData::Ins();
  if (!r) return result;
  r->ClearGoods();
  std::vector<GoodPrefab*> goods;
  for (auto& ref : r->goodPrefabs) {
    if (ref) goods.push_back(ref.Get());
  }
  if (r->IsDropDown()) {
    engine::StableSort(goods,
                       [](GoodPrefab* a, GoodPrefab* b) { return a->GetGridGroupSort() < b->GetGridGroupSort(); });
  } else {
    engine::StableSort(goods, [](GoodPrefab* a, GoodPrefab* b) { return a->layerIdx < b->layerIdx; });
  }
  std::map<int, std::vector<GoodPrefab*>> groups;
  for (GoodPrefab* g : goods) {
    g->ClearMarkChanged();
    GridGroup* shelf = g->GetGridGroup();
    if ((shelf && shelf->gridType == GridType::Single) || g->isCollectItem || g->isChangeItem) continue;
    auto& group = groups[g->GetGridItemId()];
    group.push_back(g);
    // Tested for exactly 3, so each kind gets one try: after a refusal its fourth goods does not
    // start another check, and an accepted kind is not taken twice.
    if (group.size() == 3) {
      result.CheckGrids(group);
      if (result.searchPacks.size() >= 3) break;
    }
  }
  return result;
}

void UIGameItemChange::OnLogic() {
  GameSoundData::Play(&GameSoundData::tol_07);
  effects.Show();
  GameRunningData* r = GameRunningData::Ins();
  // The new kind has to be one that no goods on the board has. As whole triples change into it,
  // there are 3, 6 or 9 of it afterwards and the board still divides into threes.
  std::vector<int> onBoard;
  if (r) {
    for (auto& g : r->goodPrefabs) {
      if (g) onBoard.push_back(g->GetGridItemId());
    }
  }
  std::vector<GridItem*> kinds;
  if (auto* rows = LevelRows<GridItem>()) {
    for (auto& k : *rows) {
      if (!k->IsCollectItem() && std::find(onBoard.begin(), onBoard.end(), k->id) == onBoard.end()) {
        kinds.push_back(k.get());
      }
    }
  }
  GridItem* target = ListExtensions::Random(kinds, GetWorld().Rng());
  // Without a kind left to turn them into, nothing is marked: the goods keep their kinds and looks.
  SearchResult result = target ? GetChangeGoods() : SearchResult{};
  std::vector<GoodPrefab*> goods = result.GetGoodPrefabs();
  if (goods.empty()) {
    effects.Hide();
    CallFinish();
    return;
  }
  result.Mark();
  std::vector<engine::Ref<GoodPrefab>> held(goods.begin(), goods.end());
  engine::Ref<UIGameItemChange> self(this);
  effects.events->SetEvent(1, [] {});
  effects.events->SetEvent(2, [self, held, target] {
    if (!self) return;
    // The kind changes for all goods at once, so matching works with the new one from here on. The
    // look follows one by one, when UpdateMaterial runs as each marker lands.
    for (auto& g : held) {
      if (g) g->SetGridItem(target, false);
    }
    UIChangeItemEffect* marks = self->markers.Get();
    BoardEffects* fx = BoardEffects::Ins();
    if (!marks || !fx || !self->effects.node) return;
    marks->folder = fx->effectFolder;
    marks->origin = self->effects.node->WorldPosition();
    marks->SetPosition(held);
    marks->PlayAnimation([](GoodPrefab& g) {
      GameSoundData::Play(&GameSoundData::tol_07_2);
      g.UpdateMaterial();
      engine::Ref<GoodPrefab> ref(&g);
      g.PlayChangeEffect([ref] {
        if (ref && ref->GetGrid()) ref->GetGrid()->SortGoods(1, false);
      });
    });
  });
  // Comes 0.9 s after the change by the clip's times and does not wait for the markers. With nine
  // goods the last marker sets off 0.8 s after the change.
  effects.events->SetEvent(3, [self] {
    if (!self) return;
    self->effects.Hide();
    self->CallFinish();
  });
}

void UIChangeItemEffect::SetPosition(const std::vector<engine::Ref<GoodPrefab>>& goods) {
  // Markers left from an earlier use are removed first, so the list holds only the present flight.
  for (auto& m : markers) {
    if (m.node) GetWorld().Destroy(*m.node);
  }
  markers.clear();
  if (!folder) return;
  for (const auto& g : goods) {
    engine::Node& mark = folder->AddChild("mark");
    mark.SetWorldPosition(origin);
    mark.EnableRect();
    mark.SetSizeDelta({64, 64});
    mark.Add<engine::Image>("sparkles").raycastTarget = false;
    mark.Add<engine::SortingOrder>().order = BoardOrder::kEffects + 70;
    mark.SetActive(false);
    // The target is read now, 50 units off the goods in z, and is not followed if the goods moves.
    // A goods already gone gets the starting point as its target.
    markers.push_back({&mark, g, g ? g->Host().WorldPosition() + glm::vec3(0, 0, -50) : origin});
  }
}

void UIChangeItemEffect::PlayAnimation(const std::function<void(GoodPrefab&)>& action) {
  for (size_t i = 0; i < markers.size(); ++i) {
    // Copied, because SetPosition may clear the list before the delayed start runs. The markers
    // set off 0.1 s apart.
    const Marker marker = markers[i];
    const float seconds = flySeconds;
    Delay(0.1f * static_cast<float>(i), [marker, action, seconds] {
      if (!marker.node) return;
      marker.node->SetActive(true);
      engine::Ref<engine::Node> m = marker.node;
      engine::Ref<GoodPrefab> g = marker.goods;
      engine::TweenPosition(*m, marker.target, seconds).SetEase(engine::Ease::InOutQuad).OnComplete([m, g, action] {
        // The marker is removed in any case, the action runs only if its goods still exists.
        if (m) m->GetWorld().Destroy(*m);
        if (g && action) action(*g);
      });
    });
  }
}

// Two things have to be over before the goods are laid out again: the board effect begun at e1 and
// the clip's turn, which ends with e2. Each sets its flag and calls PlayStep2, and whichever comes
// second does the work. Without board effects the first flag is set right at e1.
void UIGameItemRefresh::OnLogic() {
  GameSoundData::Play(&GameSoundData::tol_09);
  step1 = step2 = false;
  effects.Show();
  engine::Ref<UIGameItemRefresh> self(this);
  effects.events->SetEvent(1, [self] {
    if (!self) return;
    auto done = [self] {
      if (!self) return;
      self->step1 = true;
      self->PlayStep2();
    };
    if (BoardEffects* fx = BoardEffects::Ins()) {
      fx->PlayGoodsBackHoleEffect(done);
    } else {
      done();
    }
  });
  effects.events->SetEvent(2, [self] {
    if (!self) return;
    self->step2 = true;
    self->PlayStep2();
  });
}

void UIGameItemRefresh::PlayStep2() {
  if (!step1 || !step2) return;
  // Cleared at once so that the layout runs only once for each use.
  step1 = step2 = false;
  GameRunningData* r = GameRunningData::Ins();
  if (!r) {
    CallFinish();
    effects.Hide();
    return;
  }
  // Goods matched a moment ago are still listed until the list is cleaned; they must not be laid out again.
  r->ClearGoods();
  GameLoadingData data;
  for (auto& g : r->goodPrefabs) data.goodPrefabs.push_back(g.Get());
  for (auto& g : r->gridGroups) {
    if (g) data.gridGroups.push_back(g.Get());
  }
  data.lvConfig = r->lvConfig;
  data.lvGrid = r->lvGrid;
  data.lv = r->lv;
  data.isFreshItem = true;
  if (data.goodPrefabs.empty()) {
    CallFinish();
    effects.Hide();
    return;
  }
  // Single shelves keep their stack: the shelf and its goods are locked for the time of the
  // layout. All other shelves are emptied so that their goods can be handed out anew.
  for (GridGroup* g : data.gridGroups) {
    if (g->gridType == GridType::Single) {
      g->isLocked = true;
      for (GoodPrefab* goods : g->GetAllLayerGoods()) goods->isLocked = true;
    } else {
      g->ClearAll();
    }
  }
  // Both work on the same data, one after the other, so the difficulty step starts from what the
  // layout step left.
  if (layoutLogic) layoutLogic->UpdateGoods(data);
  if (difficultyLogic) difficultyLogic->UpdateGoods(data);
  // On drop-down boards the new layout may leave shelves without goods, so they are cleared only
  // after it.
  if (r->IsDropDown()) r->ClearEmptyGridGroup();
  for (GridGroup* g : data.gridGroups) g->isLocked = false;
  r->ClearGoods();
  for (GoodPrefab* goods : data.goodPrefabs) {
    if (goods->IsDestroying()) continue;
    // The lock tells the two groups apart: goods from Single shelves are only unlocked, the others
    // play the change effect.
    if (goods->isLocked) {
      goods->isLocked = false;
    } else {
      goods->SetDrawOrder(goods->DrawOrder());
      goods->PlayChangeEffect({});
    }
  }
  CallFinish();
  effects.Hide();
}

// Builds the seven boosters with their clips and effects. The returned pointers belong to
// components on the nodes under "Boosters", so they hold only as long as that node lives. The key
// given by add is also the one ToolVal looks up, so it has to match the tool's row.
std::vector<UIGameLogicClip*> BuildBoosterClips(engine::Node& root, engine::Node& effectFolder) {
  std::vector<UIGameLogicClip*> clips;
  auto add = [&](auto& clip, const char* key) {
    clip.key = key;
    clips.push_back(&clip);
  };
  auto hammerClip = std::make_shared<engine::Clip>("fx_hammer");
  {
    auto& s = hammerClip->AddTrack("picture", engine::ClipChannel::Scale);
    s.Add(0, 0, engine::Ease::OutBack);
    s.Add(0.25f, 1.3f);
    auto& r = hammerClip->AddTrack("picture", engine::ClipChannel::EulerZ);
    r.Add(0, 0);
    // Four swings, each from 35 to -45 degrees, with the event at the end of the stroke: e1 falls
    // at 0.55, 0.95, 1.35 and 1.75 s. The hammer is level again at 2.0 s, and e2 follows at 2.05
    // s, just inside the clip.
    for (int i = 0; i < 4; ++i) {
      const float t = 0.35f + 0.4f * static_cast<float>(i);
      r.Add(t, 35, engine::Ease::InQuad);
      r.Add(t + 0.2f, -45, engine::Ease::OutQuad);
      hammerClip->AddEvent(t + 0.2f, "e1");
    }
    r.Add(2.0f, 0);
    hammerClip->AddEvent(2.05f, "e2");
    hammerClip->SetLength(2.1f);
  }
  engine::Node& holder = root.AddChild("Boosters");
  auto& hammer = holder.AddChild("tol_03").Add<UIGameItemDestory4>();
  hammer.effects = MakeEffect(effectFolder, "fx_hammer", "hammer", 300, hammerClip, {});
  add(hammer, "tol_03");

  auto& addTime = holder.AddChild("tol_04").Add<UIGameItemAddTime>();
  // The state names have to match those that OnLogic plays, here "Start" and "End", and the pop-up
  // has to send the event OnLogic waits for, here e2.
  addTime.effects =
      MakeEffect(effectFolder, "fx_time", "alarm_clock", 240, PopClip("fx_time", 0.45f, {{0.4f, 2}}),
                 {{"Start", PulseClip("fx_time_start", 0.25f, 1.3f)}, {"End", PulseClip("fx_time_end", 0.2f, 0.2f)}});
  add(addTime, "tol_04");

  auto& star = holder.AddChild("tol_05").Add<UIGameItemStarX2>();
  star.effects =
      MakeEffect(effectFolder, "fx_star", "star", 240, PopClip("fx_star", 0.45f, {{0.4f, 1}}),
                 {{"fStart", PulseClip("fx_star_start", 0.2f, 1.25f)}, {"fEnd", PulseClip("fx_star_end", 0.2f, 0.3f)}});
  add(star, "tol_05");

  // Gets no effect node of its own; its OnLogic goes straight to removing the goods.
  auto& search = holder.AddChild("tol_06").Add<UIGameItemDestory1>();
  add(search, "tol_06");

  auto& change = holder.AddChild("tol_07").Add<UIGameItemChange>();
  change.effects = MakeEffect(effectFolder, "fx_wand", "magic_wand", 260,
                              PopClip("fx_wand", 1.5f, {{0.3f, 1}, {0.55f, 2}, {1.45f, 3}}), {});
  // OnLogic needs this component to send the sparkles, so it sits on the same node as the booster.
  change.markers = &change.Host().Add<UIChangeItemEffect>();
  add(change, "tol_07");

  // Only fades in and sends no events. The frost ends through the delay in OnLogic, because its
  // duration comes from the tool's value and not from the clip.
  auto frostClip = std::make_shared<engine::Clip>("fx_frost");
  {
    auto& a = frostClip->AddTrack("", engine::ClipChannel::Alpha);
    a.Add(0, 0);
    a.Add(0.3f, 1);
  }
  auto& frozen = holder.AddChild("tol_08").Add<UIGameItemFrozen10>();
  frozen.effects = MakeEffect(effectFolder, "fx_frost", "snowflake", 200, frostClip, {});
  {
    engine::Node& frost = frozen.effects.node->AddChild("frost");
    frost.EnableRect();
    frost.SetSizeDelta({1200, 2600});
    frost.SetLocalPosition({0, 0, 5});
    engine::ShapeStyle ice =
        engine::ShapeStyle::Gradient(engine::Color{0.75f, 0.9f, 1.0f, 0.28f}, engine::Color{0.55f, 0.8f, 1.0f, 0.38f});
    frost.Add<engine::Shape>(ice).raycastTarget = false;
    // Lies 20 below the picture's order, so the snowflake stays in front of the sheet of frost.
    frost.Add<engine::SortingOrder>().order = BoardOrder::kEffects + 40;
    frozen.effects.node->Find("picture")->SetLocalPosition({0, 0, 0});
  }
  add(frozen, "tol_08");

  auto refreshClip = std::make_shared<engine::Clip>("fx_refresh");
  {
    auto& s = refreshClip->AddTrack("picture", engine::ClipChannel::Scale);
    s.Add(0, 0, engine::Ease::OutBack);
    s.Add(0.25f, 1.2f);
    auto& r = refreshClip->AddTrack("picture", engine::ClipChannel::EulerZ);
    r.Add(0, 0);
    // Two full turns in 0.9 s, ending together with e2.
    r.Add(0.9f, -720);
    // e1 comes early so that the board effect runs while the picture is still turning.
    refreshClip->AddEvent(0.15f, "e1");
    refreshClip->AddEvent(0.9f, "e2");
    refreshClip->SetLength(0.95f);
  }
  auto& refresh = holder.AddChild("tol_09").Add<UIGameItemRefresh>();
  refresh.effects = MakeEffect(effectFolder, "fx_refresh", "refresh", 260, refreshClip, {});
  add(refresh, "tol_09");
  return clips;
}

}  // namespace larder
