#include "app/managers.h"

#include <memory>

#include "app/drive_hooks.h"
#include "data/data_managers.h"
#include "data/ports.h"
#include "engine/files.h"
#include "engine/log.h"
#include "framework/scenes/loading_scenes.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/localisation/language_mgr.h"
#include "ui/settings/avatar_set.h"
#include "ui/settings/setting_dialog.h"
#include "ui/sound/music_tools.h"
#include "ui/sound/reward_sound.h"
#include "ui/sound/shock_tools.h"
#include "ui/sound/sound_tables.h"
#include "ui/sound/sound_tools.h"

namespace larder {

std::vector<NamedTemplate> GameManagers(const GameOptions& options, const std::string& assetsDir) {
  const data::DataSettings dataSettings{.tableFolder = assetsDir + "/tables", .saveFolder = options.dataDir};
  const std::string languageTable = assetsDir + "/tables/language.json";
  return {
      SceneMgrTemplate(),
      {"DataManagers", [dataSettings](engine::Node& n) { data::AddDataManagers(n, dataSettings); }},
      {"LanguageMgr",
       [languageTable](engine::Node& n) {
         auto& language = n.Add<LanguageMgr>();
         language.jsonAsset = engine::ReadFile(languageTable);
         if (!language.jsonAsset) engine::Log::Error("The language table {} cannot be read", languageTable);
       }},
      {"SoundTools", [](engine::Node& n) { n.Add<SoundTools>().sounds = GameSounds(); }},
      {"MusicTools", [](engine::Node& n) { n.Add<MusicTools>().tracks = GameTracks(); }},
      {"ShockTools", [](engine::Node& n) { n.Add<ShockTools>(); }},
      {"SoundMgr", [](engine::Node& n) { n.Add<SoundMgr>(); }},
  };
}

void ConnectPorts(engine::World& world, const GameOptions& options) {
  static const auto rewardSound = std::make_shared<SceneRewardSound>();
  static const auto avatars = std::make_shared<AvatarSetPort>();
  data::DataPorts().sound = rewardSound;
  data::DataPorts().avatars = avatars;
  PolicyLinks& links = PolicyLinks::Of(world);
  links.privacyUrl = options.privacyUrl;
  links.termsUrl = options.termsUrl;
  GetDriveHooks().openDialogs = [] {
    UIDialogMgr* mgr = UIDialogMgr::Ins();
    return mgr ? mgr->OpenNicknames() : std::vector<std::string>{};
  };
}

}  // namespace larder
