// The scene pieces of the activity framework that a scene may carry beside the races: an activity's
// configuration (its id and whether it is on), and the framework's holder, reached through Ins. The other four
// are the bases a scene's activity parts may take; they add nothing of their own. The races do not use them.
#pragma once

#include <string>

#include "engine/component.h"
#include "framework/core/singleton.h"

namespace larder {

class ActivityConfig : public engine::Component {
 public:
  std::string activityId;
  bool activityEnable = true;
};

class ActivityEvent : public engine::Component {};
class ActivityIcon : public engine::Component {};
class ActivityLogic : public engine::Component {};
class ActivityTask : public engine::Component {};

// The first one registers itself; a later one removes its own object.
class ActivityFrameWork : public engine::Component, public Singleton<ActivityFrameWork> {
 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace larder
