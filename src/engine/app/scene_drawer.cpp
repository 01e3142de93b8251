/*
 * Draws a frame in two passes: world graphics through each enabled camera, then canvases on top in
 * design units. For each camera, both scene roots are walked into a flat list, which is sorted and
 * drawn while the clip is switched as needed. Canvases are instead drawn by direct recursion, so
 * their order follows the node tree. Both passes share one DrawContext whose alpha is set before
 * each item or canvas, and each clip pushed on the renderer has to be popped before the next
 * camera or canvas.
 */
#include "engine/app/scene_drawer.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/anim/alpha_group.h"
#include "engine/camera.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/draw_context.h"
#include "engine/canvas/graphic.h"
#include "engine/stable_sort.h"

namespace engine {
namespace {

struct WorldItem {
  Graphic* graphic;
  int order;
  bool flat;  // not in the depth pass
  // Position in the tree walk, used as the last sort key: std::sort does not keep equal items in
  // order, so without it overlapping graphics could swap places.
  size_t index;
  const WorldClip* clip;
};

// The clip is passed down by value, so a change made at a node reaches its subtree but not its
// siblings. A node on a layer the camera does not see skips only its own graphics; its children
// are still visited, as they may be on another layer.
void CollectWorld(Node& node, const Camera& camera, std::vector<WorldItem>& out, const WorldClip* clip = nullptr) {
  if (!node.ActiveInHierarchy() || node.IsDestroying()) return;
  if (node.Get<Canvas>()) return;  // canvases draw in the screen pass
  if (auto* own = node.Get<WorldClip>(); own && own->Enabled()) clip = own;
  // Tested after WorldClip so that it wins when a node carries both.
  if (auto* free = node.Get<NoWorldClip>(); free && free->Enabled()) clip = nullptr;
  if (camera.Sees(static_cast<uint32_t>(node.Layer()))) {
    int order = 0;
    if (auto* s = node.Get<SortingOrder>()) order = s->order;
    for (const auto& c : node.Components()) {
      if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->IsActiveAndEnabled()) {
        // The size is read before the item is added, so the index runs on from the first root into
        // the second.
        out.push_back({g, order, !g->DrawsInDepthPass(), out.size(), clip});
      }
    }
  }
  for (const auto& child : node.Children()) CollectWorld(*child, camera, out, clip);
}

// The origin is the screen's centre with y upwards: a design size of 1080 by 1920 spans -540 to
// 540 and -960 to 960.
glm::mat4 DesignProjection(const Renderer& renderer) {
  const glm::vec2 design = renderer.DesignSize();
  return glm::ortho(-design.x * 0.5f, design.x * 0.5f, -design.y * 0.5f, design.y * 0.5f, -10000.0f, 10000.0f);
}

// Pushes the screen band of `clip` while the camera's view projection is set: the model undoes the camera's
// projection, so the band is given in design units from the screen's centre.
void PushWorldClip(Renderer& renderer, const WorldClip& clip) {
  const glm::vec2 design = renderer.DesignSize();
  const glm::mat4 model = glm::inverse(renderer.ViewProjection()) * DesignProjection(renderer);
  // With a design height of 1920, top 200 and bottom 100, the band starts at y -860 and is 1620
  // high. Insets that overlap give an empty band instead of a negative height.
  const float height = std::max(0.0f, design.y - clip.top - clip.bottom);
  renderer.PushClip(model, Rect{-design.x * 0.5f, -design.y * 0.5f + clip.bottom, design.x, height});
}

// Starts from the parent because DrawUi multiplies in the canvas node's own group. Counting the
// node here as well would apply a group of 0.5 twice, giving 0.25.
float InheritedAlpha(const Node& node) { return node.Parent() ? AlphaGroup::AlphaOf(*node.Parent()) : 1.0f; }

void DrawUi(Node& node, const Canvas& canvas, DrawContext& ctx) {
  if (!node.ActiveInHierarchy() || node.IsDestroying()) return;
  // A nested canvas with its own sorting is left out along with its subtree; one without it is
  // drawn in place as part of this canvas. The comparison with `canvas` lets the root through when
  // it overrides sorting itself.
  if (auto* other = node.Get<Canvas>(); other && other != &canvas && other->overrideSorting) return;
  const float saved = ctx.Alpha();
  if (auto* g = node.Get<AlphaGroup>(); g && g->Enabled()) ctx.SetAlpha(saved * g->Alpha());
  if (ctx.Alpha() > 0.001f) {
    auto* mask = node.Get<RectMask>();
    const bool clip = mask && mask->IsActiveAndEnabled();
    for (const auto& c : node.Components()) {
      if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->IsActiveAndEnabled()) g->Draw(ctx);
    }
    // Pushed after the node's own graphics, so the mask cuts its children but not itself.
    if (clip) ctx.GetRenderer().PushClip(node.WorldMatrix(), node.LocalRect());
    for (const auto& child : node.Children()) DrawUi(*child, canvas, ctx);
    if (clip) ctx.GetRenderer().PopClip();
  }
  // Restored even when the node was too faint to draw, since siblings share this context.
  ctx.SetAlpha(saved);
}

}  // namespace

// The nearest enabled marker going up decides, with NoWorldClip checked first on each node. This
// has to match the way CollectWorld hands clips down, or the answer would differ from what is
// drawn.
const WorldClip* WorldClip::Holding(const Node& node) {
  for (const Node* n = &node; n; n = n->Parent()) {
    if (auto* free = n->Get<NoWorldClip>(); free && free->Enabled()) return nullptr;
    if (auto* clip = n->Get<WorldClip>(); clip && clip->Enabled()) return clip;
  }
  return nullptr;
}

RenderSettings& RenderSettings::Of(World& world) {
  if (auto* found = world.GetSystem<RenderSettings>()) return *found;
  auto made = std::make_shared<RenderSettings>();
  RenderSettings& ref = *made;
  world.AddSystem(made);
  return ref;
}

void SceneDrawer::Draw(World& world, Renderer& renderer) {
  DrawContext ctx(renderer);
  std::vector<Camera*> cameras;
  for (Camera* c : world.FindObjectsOfType<Camera>()) {
    if (c->IsActiveAndEnabled()) cameras.push_back(c);
  }
  // Cameras of lower depth draw first, so higher ones land over them; equal depths keep the order
  // in which they were found.
  StableSort(cameras, [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  for (Camera* camera : cameras) {
    renderer.SetViewProjection(camera->ViewProjection());
    std::vector<WorldItem> items;
    CollectWorld(world.SceneRoot(), *camera, items);
    CollectWorld(world.PersistentRoot(), *camera, items);
    // A flat graphic (a particle burst) between two meshes would split the depth pass, and the later run would
    // draw over the earlier one whatever their depths: within one order, every mesh and line comes first.
    std::sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
      if (a.order != b.order) return a.order < b.order;
      // Within one order, a mesh, a burst and a second mesh are drawn as mesh, mesh, burst.
      if (a.flat != b.flat) return !a.flat;
      return a.index < b.index;
    });
    const WorldClip* clipped = nullptr;
    for (auto& item : items) {
      // The old clip is popped before the new one is pushed, so world clips replace each other and
      // never nest. Neighbours in the sorted list with the same clip share one push.
      if (item.clip != clipped) {
        if (clipped) renderer.PopClip();
        if (item.clip) PushWorldClip(renderer, *item.clip);
        clipped = item.clip;
      }
      ctx.SetAlpha(InheritedAlpha(item.graphic->Host()));
      item.graphic->Draw(ctx);
    }
    // Closes the last item's clip, which would otherwise still cut the next camera's graphics or
    // the canvases.
    if (clipped) renderer.PopClip();
  }
  renderer.SetViewProjection(DesignProjection(renderer));
  for (Canvas* canvas : Canvas::DrawOrder(world)) {
    ctx.SetAlpha(InheritedAlpha(canvas->Host()));
    DrawUi(canvas->Host(), *canvas, ctx);
  }
}

}  // namespace engine
