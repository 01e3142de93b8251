/*
 * Plays the board's effects by moving goods to an effect folder, flying them with move packs and
 * timing the rest with delays. Moves go to the GameEffectRunner on the same node, alone or as a
 * group, and their finish actions lead on to the next stage. Goods can vanish during an effect, so
 * delayed code holds Refs or weak pointers and tests them before use. The longer goods effects
 * raise busy_ at the start and lower it once at the end, and the two must stay paired.
 */
#include "gameplay/level/board_effects.h"

#include <algorithm>
#include <memory>

#include "data/config/level/lv_config.h"
#include "data/records/record_mgr.h"
#include "engine/anim/node_tweens.h"
#include "engine/anim/particle_emitter.h"
#include "engine/app/scene_drawer.h"
#include "engine/camera.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/particle_graphic.h"
#include "engine/world.h"
#include "framework/extensions/list_extensions.h"
#include "gameplay/board/goods.h"
#include "gameplay/board/shelf.h"
#include "gameplay/board/slot.h"
#include "gameplay/level/game_running_data.h"
#include "gameplay/ports.h"
#include "ui/effects/flying_icons.h"
#include "ui/kit/kit.h"
#include "ui/sound/shock_tools.h"

namespace larder {
namespace {

engine::EmitterSettings BurstSettings(int count) {
  engine::EmitterSettings s;
  s.duration = 0.1f;
  s.bursts = {{0, count}};
  s.lifetime = {0.35f, 0.6f};
  s.speed = {260, 560};
  s.coneDegrees = 180;
  s.gravity = {0, -900, 0};
  s.startSize = {18, 34};
  s.endSize = {0, 4};
  s.startColor = {1.0f, 0.93f, 0.45f, 1};
  s.endColor = {1.0f, 0.55f, 0.15f, 0};
  s.rotationSpeed = {-360, 360};
  // The cap equals the burst size, so the whole burst fits.
  s.maxParticles = count;
  s.space = engine::ParticleSpace::World;
  return s;
}

}  // namespace

// Averages the goods that still exist: x positions 0 and 60 with a third goods gone give 30. With
// none left the result is the origin.
glm::vec3 BoardEffects::GetWorldPos(const std::vector<engine::Ref<GoodPrefab>>& goods) {
  glm::vec3 sum(0);
  int n = 0;
  for (auto& g : goods) {
    if (!g) continue;
    sum += g->Host().WorldPosition();
    ++n;
  }
  return n ? sum / static_cast<float>(n) : sum;
}

// Goods are taken off their shelves' nodes with their world position kept. Without an effect
// folder they stay under their parent.
void BoardEffects::MoveToEffectLayer(const std::vector<engine::Ref<GoodPrefab>>& goods, bool keepPosition) {
  for (auto& g : goods) {
    if (!g) continue;
    if (effectFolder) g->Host().SetParent(effectFolder.Get(), true);
    if (keepPosition) g->KeepPosition();
  }
}

// One draw from the world's generator seeds a separate one for visuals, so the number of effects
// played does not shift the draws that shape the game.
void BoardEffects::OnStart() { cosmetic_.Seed(GetWorld().Rng().NextU32()); }

glm::vec3 BoardEffects::ScreenCentre() const {
  if (engine::Camera* cam = engine::Camera::Main(GetWorld())) {
    glm::vec3 p = cam->Host().WorldPosition();
    // The depth is fixed and not taken from the camera; only x and y follow it.
    return {p.x, p.y, -40};
  }
  return {0, 0, -40};
}

void BoardEffects::Burst(glm::vec3 at, int count) {
  if (!effectFolder) return;
  engine::Node& node = effectFolder->AddChild("burst");
  node.SetWorldPosition(at);
  node.Add<engine::SortingOrder>().order = 250;
  auto& emitter = node.Add<engine::ParticleEmitter>(cosmetic_, BurstSettings(count));
  node.Add<engine::ParticleGraphic>();
  emitter.Play();
  engine::Ref<engine::Node> ref(&node);
  // Particles live 0.6 seconds at most after a burst at time 0, so they are gone before the node
  // is destroyed.
  Delay(1.0f, [ref] {
    if (ref) ref->GetWorld().Destroy(*ref);
  });
}

// Timing runs from 0 to 1 at a rate of 1 / seconds. It goes on when the goods is gone, so the
// finish still comes and whoever waits for it is not left hanging.
void MoveGoodPrefabEffect::OnUpdate(float dt) {
  if (isFinish || !isRunning) return;
  ++frameCount;
  timing += dt * speed;
  if (GoodPrefab* g = goodPrefab.Get()) {
    // The clamp makes a frame that overshoots land on the end position.
    const float t = engine::EaseValue(ease, std::clamp(timing, 0.0f, 1.0f));
    g->Host().SetWorldPosition(moveStartPos + (moveEndPos - moveStartPos) * t);
  }
  if (timing >= 1) CallFinish();
}

GameEffectRunner& BoardEffects::Runner() {
  if (auto* runner = Host().Get<GameEffectRunner>()) return *runner;
  return Host().Add<GameEffectRunner>();
}

// Builds a move without starting it anywhere: the caller hands it to the runner or a group. The
// start position is read now, so the goods must already be where the flight begins. The lower
// bound on seconds prevents a division by zero.
std::shared_ptr<MoveGoodPrefabEffect> BoardEffects::MakeMove(GoodPrefab& goods, glm::vec3 to, float seconds,
                                                             engine::Ease ease, bool running) {
  auto move = std::make_shared<MoveGoodPrefabEffect>();
  move->goodPrefab = &goods;
  move->moveStartPos = goods.Host().WorldPosition();
  move->moveEndPos = to;
  move->speed = 1 / std::max(seconds, 0.01f);
  move->ease = ease;
  move->isRunning = running;
  return move;
}

std::shared_ptr<MoveGoodPrefabEffect> BoardEffects::AddMove(GoodPrefab& goods, glm::vec3 to, float seconds,
                                                            engine::Ease ease, bool running) {
  auto move = MakeMove(goods, to, seconds, ease, running);
  Runner().Add(move);
  return move;
}

void BoardEffects::PlayGoodDestroyEffect(const std::vector<engine::Ref<GoodPrefab>>& goods,
                                         std::function<void()> onFinish) {
  ShockTools::Play();
  MoveToEffectLayer(goods, true);
  for (auto& g : goods) {
    if (!g) continue;
    g->SetDrawOrder(BoardOrder::kEffects);
    g->PlayDestoryEffect({});
  }
  // The centre is taken now and copied into the delay, since the goods may no longer exist when
  // the burst plays.
  const glm::vec3 centre = GetWorldPos(goods);
  Delay(0.12f, [self = engine::Ref<BoardEffects>(this), centre] {
    if (self) self->Burst(centre + glm::vec3(0, 0, -5), 26);
  });
  // The end is a timer: the pop's length, whatever becomes of the goods meanwhile.
  ++busy_;
  Delay(kDestroySeconds, [self = engine::Ref<BoardEffects>(this), onFinish = std::move(onFinish)] {
    // The counter belongs to this component and is touched only while it exists; onFinish does not
    // depend on that.
    if (self) --self->busy_;
    if (onFinish) onFinish();
  });
}

void BoardEffects::PlayGoodDestroyItemEffect(const std::vector<engine::Ref<GoodPrefab>>& goods, float speed,
                                             std::function<void()> first, std::function<void()> last) {
  ShockTools::Play();
  const glm::vec3 centre = ScreenCentre();
  // A higher speed shortens the flight: speed 2 takes 0.8 seconds. The floor of 0.1 limits it to
  // 16.
  const float seconds = 1.6f / std::max(speed, 0.1f);
  // One group: the first goods to arrive pops them all and calls `first`; once the pop is over the lock opens,
  // and the group, finished with its moves, calls `last` as it goes.
  auto group = std::make_shared<GameEffectGroupPack>();
  group->finishLock = true;
  // The group holds the moves and they hold this callback, so a strong pointer here would close a
  // circle and keep the group alive.
  std::weak_ptr<GameEffectGroupPack> weakGroup = group;
  engine::Ref<BoardEffects> self(this);
  auto arrived = [self, goods, first = std::move(first), centre, weakGroup, done = false]() mutable {
    if (done || !self) return;
    done = true;
    for (auto& g : goods) {
      if (g) g->PlayDestoryEffect({});
    }
    self->Burst(centre, 30);
    if (first) first();
    self->Delay(kDestroySeconds, [weakGroup] {
      if (auto locked = weakGroup.lock()) locked->finishLock = false;
    });
  };
  // All moves share this one object and its done flag. Separate copies would each have their own
  // flag, and the pop would play once for every goods.
  auto shared = std::make_shared<decltype(arrived)>(std::move(arrived));
  MoveToEffectLayer(goods, false);
  for (size_t i = 0; i < goods.size(); ++i) {
    GoodPrefab* g = goods[i].Get();
    if (!g) continue;
    g->Host().SetActive(true);
    g->SetDrawOrder(BoardOrder::kEffects);
    g->PlayStartEffect();
    // Goods 0, 1 and 2 end at -70, 0 and 70 beside the centre, so they do not cover each other.
    auto move = MakeMove(*g, centre + glm::vec3((static_cast<float>(i) - 1.0f) * 70.0f, 0, 0), seconds,
                         engine::Ease::InQuad, true);
    move->OnFinishAction = [shared] { (*shared)(); };
    group->AddGameEffectPack(move);
  }
  // With nothing left to pull the pop still plays its part.
  if (group->packs.empty()) (*shared)();
  ++busy_;
  group->OnDestoryAction = [self, last = std::move(last)] {
    if (self) --self->busy_;
    if (last) last();
  };
  Runner().Add(group);
}

// Pulls in goods with layerIdx up to 1 that sit on a grid and are visible, Single shelves
// excepted. They are flown one after another, and action runs when the last has arrived.
void BoardEffects::PlayGoodsBackHoleEffect(std::function<void()> action) {
  GameRunningData* running = GameRunningData::Ins();
  std::vector<GoodPrefab*> goods;
  if (running) {
    for (auto& ref : running->goodPrefabs) {
      GoodPrefab* g = ref.Get();
      if (!g || g->IsDestroy() || !g->GetGrid() || g->layerIdx > 1) continue;
      GridGroup* shelf = g->GetGridGroup();
      if (shelf && shelf->gridType == GridType::Single) continue;
      if (!g->Host().ActiveInHierarchy()) continue;
      goods.push_back(g);
    }
  }
  // Nothing left to suck in (only Single shelves or hidden goods): the rearrange goes on at once.
  if (goods.empty()) {
    if (action) action();
    return;
  }
  ListExtensions::Shuffle(goods, cosmetic_);
  const glm::vec3 hole = ScreenCentre() + glm::vec3(0, 0, -60);
  const float spacing = 1.0f / 150.0f;
  const float flight = 0.35f;
  ++busy_;
  for (size_t i = 0; i < goods.size(); ++i) {
    GoodPrefab* g = goods[i];
    if (effectFolder) g->Host().SetParent(effectFolder.Get(), true);
    g->OpenLight();
    g->SetDrawOrder(BoardOrder::kEffects);
    g->PlayStartEffect();
    engine::Ref<GoodPrefab> ref(g);
    auto move = AddMove(*g, hole, flight, engine::Ease::InBack, false);
    move->OnFinishAction = [ref] {
      // The goods are hidden, not destroyed, so they still exist when action runs.
      if (ref) ref->Host().SetActive(false);
    };
    std::weak_ptr<MoveGoodPrefabEffect> later = move;
    // Moves are added in a stopped state and released in turn, 150 a second. The weak pointer
    // makes the release do nothing if the move has already been dropped.
    Delay(spacing * static_cast<float>(i), [later] {
      if (auto m = later.lock()) m->isRunning = true;
    });
  }
  // Thirty goods take 0.35 + 0.2 = 0.55 seconds. The last one starts at 29 / 150, so it lands just
  // before the end, and the extra 0.02 leaves room for its final frame.
  const float total = flight + spacing * static_cast<float>(goods.size());
  Delay(total + 0.02f, [self = engine::Ref<BoardEffects>(this), action = std::move(action), hole] {
    if (self) {
      --self->busy_;
      self->Burst(hole, 20);
    }
    if (action) action();
  });
}

void BoardEffects::PlayCollectEffect(GoodPrefab& goods, std::function<void()> onFinish) {
  // Without a folder or a kind there is nothing to fly, but the caller still gets its onFinish.
  if (!effectFolder || !goods.gridItem) {
    if (onFinish) onFinish();
    return;
  }
  auto& icon = MakeFlyingIcon<GoodCollectEffectPrefab>(*effectFolder, "collect_flight", "", {110, 110});
  icon.UpdateGoodsItem(goods.gridItem);
  icon.Host().Add<engine::SortingOrder>().order = BoardOrder::kEffects + 10;
  icon.flySeconds = 0.5f;
  icon.flyScale = 0.6f;
  icon.autoDestroy = true;
  auto hud = GameplayPorts::Of(GetWorld()).Hud();
  const glm::vec3 target = hud ? hud->CollectTarget() : ScreenCentre() + glm::vec3(-380, 800, 0);
  icon.PlayAnimation(goods.Host().WorldPosition() + glm::vec3(0, 0, -30), target, std::move(onFinish));
}

void BoardEffects::PlayCollectStarEffect(const std::vector<GoodPrefab*>& goods, int stars, float delay) {
  GameRunningData* running = GameRunningData::Ins();
  // The whole amount is booked at once through AddRealStar, while AddStar follows by one as each
  // icon lands.
  if (running) running->AddRealStar(stars);
  // The text index and the start point are read before the delay, as the combo may move on and the
  // goods may vanish meanwhile.
  const int textIdx = running ? running->comboTextIdx : 0;
  std::vector<engine::Ref<GoodPrefab>> held(goods.begin(), goods.end());
  const glm::vec3 from = GetWorldPos(held) + glm::vec3(0, 0, -45);
  engine::Ref<BoardEffects> self(this);
  Delay(delay, [self, textIdx, stars, from] {
    if (!self) return;
    auto hud = GameplayPorts::Of(self->GetWorld()).Hud();
    if (hud) hud->ShowComboText(textIdx);
    const glm::vec3 target = hud ? hud->StarTarget() : self->ScreenCentre() + glm::vec3(-420, 880, 0);
    for (int i = 0; i < stars; ++i) {
      // Stars leave 0.1 seconds apart: three of them start at 0, 0.1 and 0.2 after the delay.
      self->Delay(0.1f * static_cast<float>(i), [self, from, target] {
        if (!self || !self->effectFolder) return;
        auto& star = MakeFlyingIcon<StarCollectEffectPrefab>(*self->effectFolder, "star_flight", "star", {70, 70});
        star.Host().Add<engine::SortingOrder>().order = BoardOrder::kEffects + 20;
        star.autoDestroy = true;
        star.PlayAnimation(from, target, [] {
          if (GameRunningData* r = GameRunningData::Ins()) r->AddStar(1);
        });
      });
    }
  });
}

void BoardEffects::PlayGoodsStuckObject(std::function<void()> OnClickAction) {
  OnGoodsStuckObjectClickAction = std::move(OnClickAction);
  if (stuckPrompt) stuckPrompt->SetActive(true);
}

void BoardEffects::HideGoodsStuckObject() {
  OnGoodsStuckObjectClickAction = nullptr;
  if (stuckPrompt) stuckPrompt->SetActive(false);
}

void BoardEffects::ClickGoodsStuckObject() {
  // The action is moved out first because hiding the prompt clears it. It is called last, so an
  // action that shows the prompt again is not undone by the hiding.
  auto click = std::move(OnGoodsStuckObjectClickAction);
  HideGoodsStuckObject();
  if (click) click();
}

void BoardEffects::PlayAddItem(const std::string& toolId) {
  // The bought booster is in stock at once, saved with the coins it cost: a game stopped during its flight
  // keeps both or neither.
  if (RecordMgr* records = RecordMgr::Ins()) records->resRecords->AddRes(toolId, 1, true);
  if (auto hud = GameplayPorts::Of(GetWorld()).Hud()) hud->PlayAddItem(toolId, 1, true, nullptr);
}

void BoardEffects::SetTaskCollectPos(const std::vector<engine::Ref<GoodPrefab>>& goods) {
  // Stored as a position, not as goods, so it stays usable after they are gone.
  taskCollectPos = GetWorldPos(goods);
}

}  // namespace larder
