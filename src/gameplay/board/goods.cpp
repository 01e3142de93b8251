/*
 * Builds the goods node and carries it through its life on the board. Glow, picture and collect
 * mark hang under a body child that the animations scale and turn, which leaves the outer node
 * free for slots to move. The look is worked out from gridItem, the light state and the green
 * flag, then pushed to the bound children. The goods and its Grid refer to each other, so the
 * methods differ in whether they also tell the Grid when the goods lets go of it.
 */
#include "gameplay/board/goods.h"

#include "data/config/level/lv_config.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/clip_set.h"
#include "engine/app/scene_drawer.h"
#include "engine/camera.h"
#include "engine/canvas/image.h"
#include "engine/canvas/shape.h"
#include "engine/log.h"
#include "engine/world.h"
#include "gameplay/board/res_manager.h"
#include "gameplay/board/shelf.h"
#include "gameplay/board/slot.h"

namespace larder {
namespace {

constexpr float kGoodsSize = 108;

// The goods' clips, made once per world: they scale the "body" child, never the goods' own node, which the
// slots move.
void EnsureGoodsClips(engine::World& world) {
  engine::ClipLibrary& clips = engine::ClipSet::Of(world);
  // The idle clip stands for the whole set: if it is there, the others were added with it, and a
  // second template build in the same world adds nothing.
  if (clips.Find("goods_idle")) return;
  auto idle = std::make_shared<engine::Clip>("goods_idle");
  idle->SetLength(0.01f);
  clips.Add(idle);

  auto start = std::make_shared<engine::Clip>("goods_start");
  auto& s = start->AddTrack("body", engine::ClipChannel::Scale);
  s.Add(0, 0.3f, engine::Ease::OutBack);
  s.Add(0.25f, 1);
  clips.Add(start);

  auto hint = std::make_shared<engine::Clip>("goods_hint");
  hint->SetLoop(true);
  auto& h = hint->AddTrack("body", engine::ClipChannel::Scale);
  h.Add(0, 1, engine::Ease::InOutSine);
  h.Add(0.35f, 1.16f, engine::Ease::InOutSine);
  h.Add(0.7f, 1);
  auto& hr = hint->AddTrack("body", engine::ClipChannel::EulerZ);
  hr.Add(0, 0, engine::Ease::InOutSine);
  hr.Add(0.175f, 8, engine::Ease::InOutSine);
  hr.Add(0.525f, -8, engine::Ease::InOutSine);
  hr.Add(0.7f, 0);
  clips.Add(hint);

  auto change = std::make_shared<engine::Clip>("goods_change");
  auto& c = change->AddTrack("body", engine::ClipChannel::Scale);
  c.Add(0, 1, engine::Ease::InQuad);
  c.Add(0.15f, 0.2f, engine::Ease::OutBack);
  c.Add(0.4f, 1);
  auto& cr = change->AddTrack("body", engine::ClipChannel::EulerZ);
  cr.Add(0, 0);
  cr.Add(0.4f, 360);
  clips.Add(change);

  auto destroy = std::make_shared<engine::Clip>("goods_destroy");
  auto& d = destroy->AddTrack("body", engine::ClipChannel::Scale);
  d.Add(0, 1, engine::Ease::OutQuad);
  d.Add(0.12f, 1.3f, engine::Ease::InBack);
  d.Add(0.3f, 0);
  clips.Add(destroy);
}

// Reuses the node's sorting component if there is one, so repeated order changes do not pile up
// components.
engine::SortingOrder& OrderOf(engine::Node& node) {
  if (auto* s = node.Get<engine::SortingOrder>()) return *s;
  return node.Add<engine::SortingOrder>();
}

}  // namespace

void BuildGoodsTemplate(engine::Node& root) {
  // The clips have to exist before the animator states below look them up by name.
  EnsureGoodsClips(root.GetWorld());
  root.SetName("Goods");
  auto& goods = root.Add<GoodPrefab>();
  engine::Node& body = root.AddChild("body");
  engine::Node& glow = body.AddChild("glow");
  glow.EnableRect();
  glow.SetSizeDelta({kGoodsSize * 1.05f, kGoodsSize * 1.05f});
  engine::ShapeStyle halo = engine::ShapeStyle::Flat(engine::Color{0.45f, 0.95f, 0.35f, 0.55f});
  halo.kind = engine::ShapeKind::Circle;
  halo.shadow = {engine::Color{0.4f, 1.0f, 0.3f, 0.5f}, {0, 0}, 18, 2};
  glow.Add<engine::Shape>(halo).raycastTarget = false;
  glow.SetActive(false);
  engine::Node& picture = body.AddChild("picture");
  picture.EnableRect();
  picture.SetSizeDelta({kGoodsSize, kGoodsSize});
  auto& image = picture.Add<engine::Image>();
  image.options.preserveAspect = true;
  image.raycastTarget = false;
  engine::Node& mark = body.AddChild("collect");
  mark.EnableRect();
  mark.SetSizeDelta({46, 46});
  mark.SetLocalPosition({38, 38, -0.1f});
  mark.Add<engine::Image>("star").raycastTarget = false;
  mark.SetActive(false);
  goods.BindLooks(body, image, glow, mark);
  // Added switched off, since SetOffBoard only toggles this component and does nothing where it is
  // absent.
  root.Add<engine::NoWorldClip>().SetEnabled(false);

  auto& animator = root.Add<engine::Animator>();
  engine::ClipLibrary& clips = engine::ClipSet::Of(root.GetWorld());
  animator.AddState("Idle", clips.Find("goods_idle"));
  animator.AddState("Start", clips.Find("goods_start"));
  animator.AddState("Hint", clips.Find("goods_hint"), 1, true);
  animator.AddState("Change", clips.Find("goods_change"));
  // States are found by their text, so this spelling must stay equal to the one PlayDestoryEffect
  // passes.
  animator.AddState("Destory", clips.Find("goods_destroy"));
  root.Add<engine::ClipPlayer>();
  // Comes after BindLooks, because the order is written to the bound children; earlier it would
  // only be stored.
  goods.SetDrawOrder(BoardOrder::kGoodsHidden);
}

void GoodPrefab::BindLooks(engine::Node& body, engine::Image& picture, engine::Node& glow, engine::Node& collectMark) {
  body_ = &body;
  picture_ = &picture;
  glow_ = &glow;
  collectMark_ = &collectMark;
}

void GoodPrefab::SetDrawOrder(int order) {
  drawOrder_ = order;
  for (engine::Node* n : {glow_.Get(), picture_ ? &picture_->Host() : nullptr, collectMark_.Get()}) {
    if (n) OrderOf(*n).order = order;
  }
}

void GoodPrefab::SetOffBoard(bool off) {
  if (auto* free = Host().Get<engine::NoWorldClip>()) free->SetEnabled(off);
}

// With changeItem the lit look is applied at once, whatever isOpenLight says. Without it the old
// picture stays until the look is next updated.
void GoodPrefab::SetGridItem(GridItem* item, bool changeItem) {
  gridItem = item;
  if (changeItem) ApplyLook(true);
}

// Asks ResManager for the sprite and tint that suit the kind and light. A green goods gets the
// green material and its glow only while lit; unlit it is as dark as the others. If the kind or
// material is missing, the method returns early and the previous picture and glow remain.
void GoodPrefab::ApplyLook(bool lit) {
  if (!gridItem) {
    engine::Log::Warning("-->错误的 设置了空的材质 : ");
    return;
  }
  const auto material =
      ResManager::GetMaterial(*gridItem, lit ? (isGreenItem ? GoodsLight::Green : GoodsLight::Lit) : GoodsLight::Dark);
  if (!material) {
    engine::Log::Warning("-->错误的 设置了空的材质 : {}", gridItem->id);
    return;
  }
  if (picture_) {
    picture_->SetSprite(material->sprite);
    picture_->color = {material->tint.r, material->tint.g, material->tint.b, material->tint.a};
  }
  if (glow_) glow_->SetActive(lit && isGreenItem);
}

// Reads isOpenLight, which neither OpenLight nor CloseLight writes, so the caller sets the flag
// before calling this.
void GoodPrefab::UpdateMaterial() {
  if (isOpenLight) {
    OpenLight();
  } else {
    CloseLight();
  }
}

void GoodPrefab::OpenLight() {
  Host().SetLayer(1);
  ApplyLook(true);
  UpdateCollectItem();
  // Front goods draw at 20 and those behind at 10, so a lit goods covers the dark ones in its
  // slot.
  SetDrawOrder(BoardOrder::kGoodsFront);
}

void GoodPrefab::CloseLight() {
  Host().SetLayer(2);
  ApplyLook(false);
  SetDrawOrder(BoardOrder::kGoodsBack);
}

void GoodPrefab::UpdateCollectItem() {
  // Only ever switches the mark on; clearing isCollectItem afterwards leaves the mark as it was.
  if (isCollectItem && collectMark_) collectMark_->SetActive(true);
}

bool GoodPrefab::IsVisible() const {
  if (!Host().ActiveInHierarchy()) return false;
  engine::Camera* camera = engine::Camera::Main(GetWorld());
  // The test uses the node's position alone, not the picture's size. Without a main camera the
  // goods counts as unseen.
  return camera && camera->IsVisible(Host().WorldPosition());
}

void GoodPrefab::ShowNum() const { engine::Log::Info("goods {}", id); }

void GoodPrefab::PlayStartEffect() {
  if (auto* a = Host().Get<engine::Animator>(); a && Host().ActiveInHierarchy()) a->Play("Start");
}

void GoodPrefab::PlayHint() {
  if (auto* a = Host().Get<engine::Animator>(); a && Host().ActiveInHierarchy()) a->Play("Hint");
}

void GoodPrefab::StopHint() {
  // Has no active check, unlike PlayHint, so a hint can also be ended on a goods that is switched
  // off.
  if (auto* a = Host().Get<engine::Animator>()) a->Rebind();
}

void GoodPrefab::PlayChangeEffect(std::function<void()> action) {
  if (auto* p = Host().Get<engine::ClipPlayer>()) p->Play("Change", std::move(action));
}

void GoodPrefab::PlayDestoryEffect(std::function<void()> action) {
  if (auto* p = Host().Get<engine::ClipPlayer>()) p->Play("Destory", std::move(action));
}

// Leaves the old slot before pointing at the new one, but does not add the goods to newGrid; that
// is up to the caller. Null drops the reference without telling the old slot, which ClearGridData
// does.
void GoodPrefab::SetGrid(Grid* newGrid) {
  if (!newGrid) {
    engine::Log::Warning("--?????");
    grid.Reset();
    return;
  }
  if (Grid* old = grid.Get()) {
    // Setting the same slot again must not remove the goods from it.
    if (old == newGrid) return;
    old->RemoveGoods(this);
  }
  grid = newGrid;
}

GridGroup* GoodPrefab::GetGridGroup() const { return grid ? grid->GetGridGroup() : nullptr; }

int GoodPrefab::GetGridItemId() const { return gridItem ? gridItem->id : 0; }

// Takes the goods out of its slot and flags it, but keeps the node, so an effect can still play on
// it. Destroy is the step that ends the node, and it does not touch the slot.
void GoodPrefab::MarkDestroy() {
  isDestroy_ = true;
  if (Grid* g = grid.Get()) {
    g->RemoveGoods(this);
    grid.Reset();
  }
}

void GoodPrefab::Destroy() {
  ++destoryCount_;
  isDestroy_ = true;
  // Further calls still raise the count, but the node is handed to the World for destruction once.
  if (!IsDestroying()) {
    Host().SetActive(false);
    GetWorld().Destroy(Host());
  }
}

// Pins the goods where it stands now: the late update writes this world position back each time,
// undoing moves made earlier in the frame, until isKeepPosition is cleared.
void GoodPrefab::KeepPosition() {
  isKeepPosition = true;
  keepPosition = Host().WorldPosition();
}

void GoodPrefab::OnLateUpdate() {
  if (isKeepPosition) Host().SetWorldPosition(keepPosition);
}

void GoodPrefab::ClearGridData() {
  if (Grid* g = grid.Get()) {
    g->RemoveGoods(this);
    grid.Reset();
  }
}

// Resets the references without calling RemoveGoods, so a goods still listed in a slot should go
// through ClearGridData first.
void GoodPrefab::ClearAll() {
  userObject_ = nullptr;
  moveLayers = 0;
  layerIdx = 0;
  testGroup.Reset();
  grid.Reset();
}

// On a Solid shelf the map position outweighs the layer: x 2, y 1, layer 3 gives 300 + 200 + 3 =
// 503. A Single shelf adds 100, so layer 3 gives 103, and otherwise the layer counts alone.
int GoodPrefab::GetSortWeight() const {
  const GridGroup* group = GetGridGroup();
  if (group && group->gridType == GridType::Solid) return group->mapPos.y * 300 + group->mapPos.x * 100 + layerIdx;
  if (group && group->gridType == GridType::Single) return layerIdx + 100;
  return layerIdx;
}

int GoodPrefab::GetGridGroupSort() const {
  const GridGroup* group = GetGridGroup();
  // A goods outside a group falls back to its bare layer.
  if (!group) return layerIdx;
  return group->GetSort();
}

}  // namespace larder
