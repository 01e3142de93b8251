// The persistent root of a group of managers. The first root of a group moves itself out of the scene and
// creates the group's manager templates under it, in list order, within its own creation step; every later root
// of the same group destroys itself before creating anything. The World owns the root and its managers.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "framework/core/named_template.h"

namespace larder {

class DontDestroyOnLoadTools : public engine::Component {
 public:
  std::string keyPair = "Group 1";
  std::vector<NamedTemplate> autoCreatePrefabs;

  // Lowest of the game, so the root acts before anything created with it.
  int ExecutionOrder() const override { return -1000; }

 protected:
  void OnCreate() override;
};

}  // namespace larder
