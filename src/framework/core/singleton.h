// Static access to a manager component through Ins(), set in the manager's creation step by one of the game's
// three rules. The instance is held by a checked handle, so a destroyed manager reads as absent while an
// inactive one stays reachable.
#pragma once

#include "engine/node.h"
#include "engine/world.h"

namespace larder {

enum class SingletonRule {
  DestroyNewcomer,  // a live Ins exists: the new instance destroys its own object
  FirstWins,        // a later copy leaves Ins unchanged and lives on unreached
  LastWins,         // every new instance takes over Ins
};

template <class T>
class Singleton {
 public:
  static T* Ins() { return ins_.Get(); }

 protected:
  // Call from OnCreate; false when this instance did not become Ins (under DestroyNewcomer it is then on its way
  // out and should do nothing more).
  static bool ClaimIns(T& self, SingletonRule rule) {
    if (rule != SingletonRule::LastWins && ins_) {
      if (rule == SingletonRule::DestroyNewcomer) self.GetWorld().Destroy(self.Host());
      return false;
    }
    ins_ = &self;
    return true;
  }
  static void ReleaseIns(const T& self) {
    if (ins_.Get() == &self) ins_.Reset();
  }
  // For tools that run outside play, where no creation step has set Ins: the first active instance in the loaded
  // scenes becomes Ins (none: null).
  static T* FindActiveIns(engine::World& world) {
    if (!ins_) ins_ = world.FindObjectOfType<T>();
    return ins_.Get();
  }

 private:
  // Only the manager itself derives from its own singleton access.
  Singleton() = default;
  friend T;
  static inline engine::Ref<T> ins_;
};

}  // namespace larder
