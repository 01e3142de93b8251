/*
 * Holds the one set of hooks the whole process shares.
 */
#include "app/drive_hooks.h"

namespace larder {

DriveHooks& GetDriveHooks() {
  static DriveHooks hooks;
  return hooks;
}

}  // namespace larder
