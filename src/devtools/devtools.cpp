/*
 * Pairs names with builder functions, so nothing is built here; each builder runs when the caller
 * applies its template to a node. Two functions describe dialogs and two return lists of managers
 * that depend on the debug setting. The order inside the manager list matters, because one builder
 * looks up a node that an earlier one made.
 */
#include "devtools/devtools.h"

#include "devtools/cheats/debug_dialog.h"
#include "devtools/cheats/debug_singletons.h"
#include "devtools/logview/game_debug_canvas.h"
#include "devtools/logview/game_log_dialog.h"
#include "devtools/logview/game_log_serivce.h"

namespace larder {

DialogTemplate DebugDialogTemplate() { return {"9000 DebugDialog", BuildDebugDialog}; }

DialogTemplate GameLogDialogTemplate() { return {"9002 GameLogDialog", BuildGameLogDialog}; }

std::vector<NamedTemplate> DevtoolsFirstTemplates(const DevtoolsSettings& settings) {
  if (!settings.debug) return {};
  return {{"GameLogSerivce", BuildGameLogSerivce}};
}

std::vector<NamedTemplate> DevtoolsManagerTemplates(const DevtoolsSettings& settings) {
  // The version is copied into the lambda, because the builder may run after the settings
  // reference has gone.
  std::vector<NamedTemplate> out{{"PackageTools", [version = settings.version](engine::Node& n) {
                                    n.Add<PackageTools>().versionString = version;
                                  }}};
  if (!settings.debug) return out;
  out.push_back({"GameDebugCanvas", [](engine::Node& n) { BuildGameDebugCanvas(n, true); }});
  // Must stay behind GameDebugCanvas in the list: the lookup by path finds nothing until that
  // overlay and its "lines" child exist, and then both fields stay unset.
  out.push_back({"DebugMgrUI", [](engine::Node& n) {
                   auto& ui = n.Add<DebugMgrUI>();
                   ui.debugMode = true;
                   // The developer widgets are the overlay's read-outs, made just before.
                   engine::Node* group = n.Parent();
                   if (engine::Node* lines = group ? group->Find("GameDebugCanvas/lines") : nullptr) {
                     ui.debugUINode = lines;
                     ui.hideNodeArr.emplace_back(lines);
                   }
                 }});
  out.push_back({"DebugTools", [](engine::Node& n) { n.Add<DebugTools>(); }});
  out.push_back({"JsonDebugMgr", [](engine::Node& n) { n.Add<JsonDebugMgr>(); }});
  return out;
}

}  // namespace larder
