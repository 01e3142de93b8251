/*
 * Claims the shared instance on creation and releases it on destruction.
 */
#include "liveops/activity_framework.h"

namespace larder {

void ActivityFrameWork::OnCreate() { ClaimIns(*this, SingletonRule::DestroyNewcomer); }

void ActivityFrameWork::OnDestroy() { ReleaseIns(*this); }

}  // namespace larder
