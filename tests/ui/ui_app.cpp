/*
 * Boots a headless application on a manual clock and a fixed seed, and drives it frame by frame.
 * The constructor gathers the manager templates, registers one scene that builds them ahead of the
 * UI, and boots it. Taps are queued as pointer input and take effect in the frames that follow,
 * while Find and Texts read the live canvases. The table and language caches are static, so they
 * are cleared around an app's life to keep one app's data out of the next.
 */
#include "ui_app.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>

#include <gtest/gtest.h>

#include "data/config/tables/table_manager.h"
#include "data/config/tables/table_text.h"
#include "data/data_managers.h"
#include "devtools/sdk_simulation_dialog.h"
#include "engine/anim/alpha_group.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/canvas/pointer.h"
#include "engine/canvas/ui_events.h"
#include "engine/files.h"
#include "framework/scenes/loading_scenes.h"
#include "platform/platform_managers.h"
#include "platform/purchase/shop_json.h"
#include "shop/no_ad_offer.h"
#include "standins/stand_ins.h"
#include "ui/localisation/language_mgr.h"
#include "ui/scene_ui.h"
#include "ui/sound/audio_collect_tools.h"
#include "ui/sound/music_tools.h"
#include "ui/sound/shock_tools.h"
#include "ui/sound/sound_tables.h"
#include "ui/sound/sound_tools.h"

namespace larder::testing {
namespace {

// Tells apart the folders of one process; the process id in the name tells apart test processes
// running side by side.
std::atomic<int> gFolders{0};

// The node must be the click handler itself, so a label inside a button does not count. It also
// needs a rect, since Centre reads one.
bool Clickable(engine::Node& n) {
  return engine::HandlerNode(engine::FindHandler<engine::PointerClickHandler>(&n)) == &n && n.HasRect();
}

glm::vec2 Centre(const engine::Node& n) { return glm::vec2(n.TransformPoint(glm::vec3(n.LocalRect().Center(), 0))); }

}  // namespace

TempFolder::TempFolder()
    : path_((std::filesystem::temp_directory_path() /
             ("larder-ui-" + std::to_string(::getpid()) + "-" + std::to_string(gFolders++)))
                .string()) {
  // A folder left by an earlier process with the same id is emptied first.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() { std::filesystem::remove_all(path_); }

UiApp::UiApp(const UiAppOptions& options) {
  engine::AppConfig config;
  config.dataDir = options.dataDir;
  config.assetsDir = LARDER_TEST_ASSETS_DIR;
  config.headless = true;
  config.seed = 7;
  // Zero or less keeps the manual clock's own start.
  if (options.startSeconds > 0) clock_->Set({options.startSeconds});
  config.clock = clock_;
  auto made = engine::Application::Create(config);
  // On failure app_ stays empty; Frames then does nothing.
  if (auto* error = std::get_if<std::string>(&made)) {
    ADD_FAILURE() << *error;
    return;
  }
  app_ = std::move(std::get<std::unique_ptr<engine::Application>>(made));
  const std::string assets = LARDER_TEST_ASSETS_DIR;
  const std::string table = options.languageTable.empty()
                                ? engine::ReadFile(assets + "/tables/language.json").value_or("")
                                : options.languageTable;
  const std::string device = options.deviceLanguage;
  std::vector<NamedTemplate> managers =
      DataManagerTemplates({.tableFolder = assets + "/tables", .saveFolder = options.dataDir, .startCash = 500});
  const std::vector<NamedTemplate> more{
      {"Language",
       [table, device](engine::Node& n) {
         auto& language = n.Add<LanguageMgr>();
         language.jsonAsset = table;
         language.deviceLanguage = device;
       }},
      {"Sound",
       [](engine::Node& n) {
         n.Add<SoundTools>().sounds = AudioCollectTools().CollectSounds();
         n.Add<MusicTools>().tracks = AudioCollectTools::CollectTracks();
         n.Add<ShockTools>();
         n.Add<SoundMgr>();
       }},
  };
  managers.insert(managers.end(), more.begin(), more.end());
  if (options.platform) {
    engine::World& w = app_->GetWorld();
    StandInSettings standIns{.analyticsPath = options.dataDir + "/analytics.jsonl"};
    std::string error;
    // Each shop row gives its sku a price. The seven-day offer is priced by hand below, under the
    // same id its settings receive.
    if (auto rows = ParserJsonObjectArray<ShopJson>(
            ShopJson::kTable, engine::ReadFile(assets + "/tables/shop.json").value_or(""), error)) {
      for (const auto& row : *rows) standIns.prices[row->skuID] = row->GetCost();
    }
    standIns.prices["larder.no_banner_7d"] = 2.99;
    InstallStandIns(w, standIns);
    NoAd7DaySettings::Of(w).sku = "larder.no_banner_7d";
    SDKSimulationDialog::Connect(w);
    PlatformSettings settings{.rewardedAdUnitId = "local-rewarded",
                              .interstitialAdUnitId = "local-interstitial",
                              .bannerAdUnitId = "local-banner",
                              .deviceId = "ui-test",
                              .skuTable = engine::ReadFile(assets + "/tables/SKU.json").value_or("")};
    // Puts the platform before the last two entries, so the order is data, platform, language,
    // sound.
    managers.insert(managers.end() - static_cast<std::ptrdiff_t>(more.size()),
                    {"Platform", [settings](engine::Node& n) {
                       AddPlatformManagers(n, settings);
                       n.AddChild("NoAd7DayGrant").Add<NoAd7DayGrant>();
                     }});
  }
  LanguageMgr::ClearCache();
  engine::World& world = app_->GetWorld();
  // The lambda holds copies of the managers and options. With a custom scene screen_ stays null,
  // so Screen() is only for the bare UI layer.
  world.RegisterScene(options.sceneName,
                      [this, managers, dialogs = options.dialogs, scene = options.scene](engine::Node& root) {
                        AddPersistentGroup(root, managers);
                        if (scene) {
                          scene(root);
                        } else {
                          screen_ = AddSceneUi(root, dialogs).content;
                        }
                      });
  world.Boot(options.sceneName);
  Frames(2);
}

UiApp::~UiApp() {
  // The app goes first, as its components may still use the caches while they are torn down.
  // Clearing them makes a second app on the same folder read its records from disk.
  app_.reset();
  JsonMgr::ClearCachs();
  JsonManager::ClearCachs();
  LanguageMgr::ClearCache();
}

void UiApp::Frames(int n) {
  for (int i = 0; i < n && app_; ++i) app_->Step(1.0 / 60, false);
}

// An inactive match does not end the search; it moves on to the next canvas.
engine::Node* UiApp::Find(const std::string& name) const {
  for (engine::Canvas* canvas : engine::Canvas::DrawOrder(app_->GetWorld())) {
    if (engine::Node* found = canvas->Host().FindDeep(name); found && found->ActiveInHierarchy()) return found;
  }
  return nullptr;
}

// Input takes window coordinates, hence the mapping. Press and release fall in separate frames, so
// the UI handles one before the other.
void UiApp::TapAt(const engine::Node& node) {
  engine::Input& input = World().GetInput();
  const glm::vec2 at = input.Mapping().DesignToWindow(Centre(node));
  input.QueuePointerMove(at);
  input.QueuePointerDown(at);
  Frames(1);
  input.QueuePointerUp(at);
  Frames(1);
}

// Inactive branches are skipped whole, and a covered control is passed over. Of several matches
// the first in hierarchy order is tapped, after the walk, because the tap's frames may change the
// tree. Without a match no input is sent.
bool UiApp::Tap(const std::string& name) {
  engine::World& world = World();
  std::vector<engine::Node*> found;
  std::function<void(engine::Node&)> walk = [&](engine::Node& n) {
    if (!n.ActiveInHierarchy() || n.IsDestroying()) return;
    if (n.Name() == name && Clickable(n) && engine::UiEvents::WouldReach(world, n, Centre(n))) found.push_back(&n);
    for (const auto& c : n.Children()) walk(*c);
  };
  walk(world.SceneRoot());
  if (found.empty()) return false;
  TapAt(*found.front());
  return true;
}

std::vector<std::string> UiApp::Texts() {
  std::vector<std::string> out;
  for (engine::Canvas* canvas : engine::Canvas::DrawOrder(World())) {
    for (engine::Label* label : canvas->Host().GetAllInChildren<engine::Label>()) {
      if (!label->IsActiveAndEnabled() || label->Text().empty()) continue;
      // A label under a nested canvas is also found from the outer one; counting it only for its
      // owner lists it once.
      if (engine::Canvas::Owning(label->Host()) != canvas) continue;
      // Labels faded out by their groups count as invisible.
      if (engine::AlphaGroup::AlphaOf(label->Host()) < 0.01f) continue;
      out.push_back(label->Text());
    }
  }
  return out;
}

}  // namespace larder::testing
