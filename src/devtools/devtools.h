// The developer tools as the game puts them in: the dialog templates of the cheat panel and the log viewer, and
// the persistent objects (the log capture, the overlay, the developer switches), which exist only in debug mode;
// the build information exists always.
#pragma once

#include <string>
#include <vector>

#include "framework/core/named_template.h"
#include "ui/dialogs/ui_dialog_mgr.h"

namespace larder {

DialogTemplate DebugDialogTemplate();
DialogTemplate GameLogDialogTemplate();

struct DevtoolsSettings {
  bool debug = false;
  std::string version;
};
// The log capture, first of all managers so that it hears every start-up line (debug mode only).
std::vector<NamedTemplate> DevtoolsFirstTemplates(const DevtoolsSettings& settings);
// The rest, after the game's managers.
std::vector<NamedTemplate> DevtoolsManagerTemplates(const DevtoolsSettings& settings);

}  // namespace larder
