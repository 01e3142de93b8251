#include "engine/gfx/mesh_renderer.h"

#include "engine/canvas/draw_context.h"
#include "engine/node.h"

namespace engine {

MeshLighting& MeshLighting::Of(World& world) {
  if (auto* found = world.GetSystem<MeshLighting>()) return *found;
  auto made = std::make_shared<MeshLighting>();
  MeshLighting& ref = *made;
  world.AddSystem(made);
  return ref;
}

void MeshRenderer::Draw(DrawContext& context) {
  if (!mesh) return;
  Renderer& renderer = context.GetRenderer();
  // Drawing must not change the world, so a world without lighting of its own keeps the default light.
  const auto* lighting = GetWorld().GetSystem<MeshLighting>();
  renderer.SetMeshLight(lighting ? lighting->light : MeshLight{});
  MeshPaint paint;
  paint.tint = context.Tint(color);
  paint.lit = lit;
  paint.outline = outline;
  paint.outlineColor = outlineColor;
  paint.outlineWidth = outlineWidth;
  renderer.DrawMesh(*mesh, Host().WorldMatrix(), paint);
}

}  // namespace engine
