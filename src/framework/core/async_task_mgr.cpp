/*
 * Lists sources whose state the returned copies share, and cancels them in one walk.
 */
#include "framework/core/async_task_mgr.h"

namespace larder {

CancellationTokenSource AsyncTaskMgr::GenCancelTokenToList() {
  ctsList.emplace_back();
  return ctsList.back();
}

void AsyncTaskMgr::CancelAllTask() {
  // Moved out first, so a callback that adds a source cannot invalidate this loop.
  std::vector<CancellationTokenSource> walked = std::move(ctsList);
  ctsList.clear();
  for (auto& source : walked) {
    source.Cancel();
    source.Dispose();
  }
}

}  // namespace larder
