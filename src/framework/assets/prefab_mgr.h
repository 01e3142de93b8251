// Named templates of reward and element icons, found by name and instantiated under a parent. Reward templates
// are named by the prize key of the reward they show. Set up with its scene; the newest instance is Ins.
#pragma once

#include <string_view>
#include <vector>

#include "engine/log.h"
#include "engine/world.h"
#include "framework/core/named_template.h"
#include "framework/core/singleton.h"

namespace larder {

class PrefabMgr : public engine::Component, public Singleton<PrefabMgr> {
 public:
  std::vector<NamedTemplate> eleprefabList;
  std::vector<NamedTemplate> prizeprefabList;
  std::vector<NamedTemplate> prizeprefabListNoBg;
  std::vector<NamedTemplate> prizeprefabListNoBgMini;
  std::vector<NamedTemplate> prizeprefabListLight;
  std::vector<NamedTemplate> prizeprefabListHorizontalBg;

  static PrefabMgr* GetEdiorIns(engine::World& world) { return FindActiveIns(world); }

  // The first template of that exact name, or null.
  static const NamedTemplate* GetPrefabByName(const std::vector<NamedTemplate>& prefablist, std::string_view name) {
    for (const auto& entry : prefablist) {
      if (entry.name == name && entry.build) return &entry;
    }
    return nullptr;
  }

  // A new instance under `insparent` and its T component; null, with a warning, for an unknown name.
  template <class T>
  static T* InstancePrefabByName(const std::vector<NamedTemplate>& prefablist, std::string_view name,
                                 engine::Node& insparent) {
    const NamedTemplate* found = GetPrefabByName(prefablist, name);
    if (!found) {
      engine::Log::Warning("prefab name = {} is null", name);
      return nullptr;
    }
    engine::Node& made = insparent.GetWorld().Instantiate(insparent, found->build, found->name);
    T* component = made.Get<T>();
    if (!component) engine::Log::Warning("prefab {} has no such component", name);
    return component;
  }

 protected:
  void OnCreate() override { ClaimIns(*this, SingletonRule::LastWins); }
  void OnDestroy() override { ReleaseIns(*this); }
};

}  // namespace larder
