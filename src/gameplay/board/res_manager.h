// The resource manager of the level scene: the goods template, the shelf templates by type, and the three looks
// of every goods kind (lit, dark behind the front, green). A component of the level scene; Ins is the live one.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/gfx/color.h"
#include "engine/world.h"
#include "gameplay/board/board_types.h"

namespace larder {
struct GridItem;
}  // namespace larder

namespace larder {

enum class GoodsLight { Lit, Dark, Green };

// What the goods picture shows: an illustration and the tint of its light.
struct GoodsMaterial {
  std::string sprite;
  engine::Color tint{1, 1, 1, 1};
};

class ResManager : public engine::Component {
 public:
  static ResManager* Ins() { return ins_.Get(); }
  static ResManager* GetEditorIns(engine::World& world);

  engine::Template goodTemplate;
  std::map<GridType, engine::Template> gridGroups;

  // A missing kind name is reported and gives none.
  static std::optional<GoodsMaterial> GetMaterial(const GridItem& item, GoodsLight light = GoodsLight::Lit);
  // The template of a shelf type, or an empty one (a miss is remembered too).
  const engine::Template& GetGridGroupTemplate(GridType gt);

 protected:
  void OnCreate() override { ins_ = this; }

 private:
  static inline engine::Ref<ResManager> ins_;
  std::map<GridType, engine::Template> caches_;
};

}  // namespace larder
