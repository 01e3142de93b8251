// The game's UI as a player meets it, for the UI tests: a headless application on the built assets with the
// game's managers (records, language, sound) in a fresh data folder, one scene holding the UI layer with a
// chosen dialog list, and taps that go through the real pointer path. A second app on the same folder is a
// restart.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/clock.h"
#include "engine/world.h"
#include "ui/dialogs/ui_dialog_mgr.h"

namespace larder::testing {

// A fresh folder under the test's temporary directory, removed with the object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

struct UiAppOptions {
  std::string dataDir;  // required
  std::vector<DialogTemplate> dialogs;
  // The language table's text; unset reads the built one.
  std::string languageTable;
  std::string deviceLanguage = "en_US";
  // The platform (purchases, ads, analytics) over the local stand-ins, as the game installs it.
  bool platform = false;
  // The clock's start; unset: the manual clock's own.
  double startSeconds = 0;
  // Builds the scene over the managers instead of a bare UI layer with `dialogs`.
  engine::Template scene;
  std::string sceneName = "Ui";
};

class UiApp {
 public:
  explicit UiApp(const UiAppOptions& options);
  ~UiApp();

  engine::World& World() { return app_->GetWorld(); }
  // The injected wall clock; it moves only when told.
  engine::ManualWallClock& Clock() { return *clock_; }
  engine::Node& Screen() { return *screen_; }
  void Frames(int n);
  void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }
  // A press and a release on the centre of the first control of that name a press would reach now.
  bool Tap(const std::string& name);
  // A tap at the centre of a node, reached or not.
  void TapAt(const engine::Node& node);
  engine::Node* Find(const std::string& name) const;
  // The texts of the visible labels, drawn order.
  std::vector<std::string> Texts();

 private:
  std::shared_ptr<engine::ManualWallClock> clock_ = std::make_shared<engine::ManualWallClock>();
  std::unique_ptr<engine::Application> app_;
  engine::Node* screen_ = nullptr;
};

}  // namespace larder::testing
