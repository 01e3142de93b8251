// A headless game with the platform over the local stand-ins and the shop's dialogs listed, for the shop's
// tests: the coins held, the store's answers, the analytics lines.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/records/record_mgr.h"
#include "devtools/sdk_simulation_dialog.h"
#include "engine/files.h"
#include "shop/shop_dialogs.h"
#include "standins/deliveries.h"
#include "standins/local_store.h"
#include "standins/stand_ins.h"
#include "ui/ui_dialogs.h"
#include "ui_app.h"

namespace larder::testing {

class ShopFixture : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }
  void Start() {
    app.reset();
    std::vector<DialogTemplate> dialogs = ShopDialogs();
    dialogs.push_back(PrizeDialogMultipleTemplate());
    dialogs.push_back(SDKSimulationDialogTemplate());
    dialogs.insert(dialogs.end(), extraDialogs.begin(), extraDialogs.end());
    app = std::make_unique<UiApp>(
        UiAppOptions{.dataDir = folder.Path(), .dialogs = dialogs, .platform = true, .startSeconds = start});
    app->Seconds(0.5f);
  }
  static int Count(std::string_view id) { return RecordMgr::Ins()->resRecords->GetResNum(id); }
  static int Coins() { return Count("tol_01"); }
  LocalStore& Store() { return *StandIns::Of(app->World()).store; }
  // The events of that name in the analytics file, as their JSON lines.
  std::vector<std::string> Events(const std::string& name) const {
    std::vector<std::string> found;
    const std::string text = engine::ReadFile(folder.Path() + "/analytics.jsonl").value_or("");
    size_t at = 0;
    while (at < text.size()) {
      const size_t end = text.find('\n', at);
      std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
      if (line.find("\"" + name + "\"") != std::string::npos) found.push_back(line);
      if (end == std::string::npos) break;
      at = end + 1;
    }
    return found;
  }

  // 2026-01-05 10:00:00 as the manual clock counts it.
  double start = 0;
  std::vector<DialogTemplate> extraDialogs;
  TempFolder folder;
  std::unique_ptr<UiApp> app;
};

}  // namespace larder::testing
