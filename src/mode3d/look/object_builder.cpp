/*
 * Turns a look found by name into scene content: AddLook puts its mesh on an existing node, while
 * BuildObject makes a child node, chooses the behaviour from the entry's kind and finishes with
 * SetUpDefault. Both log an unknown name and add nothing.
 */
#include "mode3d/look/object_builder.h"

#include "engine/gfx/mesh_renderer.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/world.h"
#include "mode3d/board/ele_obj.h"
#include "mode3d/board/props.h"
#include "mode3d/look/object_looks.h"

namespace mode3d {

void AddLook(engine::Node& node, const std::string& lookName) {
  const ObjectLook* look = FindLook(lookName);
  if (!look) {
    engine::Log::Error("no look named {}", lookName);
    return;
  }
  node.Add<engine::MeshRenderer>(look->mesh);
}

ClickObj* BuildObject(engine::Node& parent, const HeapEntry& entry, const std::string& lookName) {
  const ObjectLook* look = FindLook(lookName);
  if (!look) {
    engine::Log::Error("no look named {} for {}", lookName, entry.id);
    return nullptr;
  }
  ClickObj* made = nullptr;
  // made is assigned inside the callable and returned right after, so Batch has to run it before
  // coming back.
  parent.GetWorld().Batch([&] {
    engine::Node& node = parent.AddChild(entry.id);
    if (entry.kind == HeapEntry::Kind::Element) {
      made = &node.Add<EleObj>();
    } else if (entry.kind == HeapEntry::Kind::Key) {
      made = &node.Add<KeyObj>();
    } else if (entry.id == "rocket") {
      made = &node.Add<RocketObj>();
    } else {
      // Whatever is not an element, a key or the id "rocket" becomes a funnel, an unfamiliar id
      // included.
      made = &node.Add<FunnelObj>();
    }
    node.AddChild(ClickObj::kModelName).Add<engine::MeshRenderer>(look->mesh);
    node.AddChild(ClickObj::kBottomName).SetLocalPosition({0, look->bottom, 0});
    made->SetUpDefault();
  });
  return made;
}

}  // namespace mode3d
