// Hands out cancellation sources for work that is to stop together, and cancels them all on request. The scene
// may hold one; the newest instance is Ins. The manager owns its list of sources, the holders of their tokens
// own nothing of it.
#pragma once

#include <vector>

#include "engine/component.h"
#include "framework/core/cancellation.h"
#include "framework/core/singleton.h"

namespace larder {

class AsyncTaskMgr : public engine::Component, public Singleton<AsyncTaskMgr> {
 public:
  std::vector<CancellationTokenSource> ctsList;

  static AsyncTaskMgr* GetEdiorIns(engine::World& world) { return FindActiveIns(world); }

  // A new source, kept in the list; its token goes to the tasks that are to stop together.
  CancellationTokenSource GenCancelTokenToList();
  // Cancels and disposes every listed source in list order, then empties the list. A source made by a callback
  // during the walk stays listed for the next call.
  void CancelAllTask();
  // Stops nothing: a single source is cancelled through its own Cancel.
  void CancelTokenTask() {}

 protected:
  void OnCreate() override { ClaimIns(*this, SingletonRule::LastWins); }
  void OnDestroy() override { ReleaseIns(*this); }
};

}  // namespace larder
