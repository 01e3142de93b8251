// Opens a dialog the way its real opener does, with the data that opener would hand it: sample rewards, a
// booster to announce, a finished theme or island run. The drive's `open` comes here first, so a dialog that
// shows its caller's data is never shot as an empty frame; the dialog sample scene shares the rewards.
#pragma once

#include <string>
#include <vector>

#include "data/config/rows/tol.h"

namespace larder {

// True when `nickName` has a sample opener and it was called; the dialog may still have been refused.
bool OpenDialogSample(const std::string& nickName);

// A mixed reward list: coins, boosters, timed lives and a chest.
std::vector<Tol> SampleRewards();

}  // namespace larder
