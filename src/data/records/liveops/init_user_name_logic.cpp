/*
 * Draws generated names with avatars from the scene's set, for rivals on request and for the
 * player at the start if none is stored.
 */
#include "data/records/liveops/init_user_name_logic.h"

#include <algorithm>

#include "data/records/liveops/npc.h"
#include "data/records/names/player_names.h"
#include "data/records/record_mgr.h"
#include "engine/random.h"
#include "engine/world.h"

namespace larder {

KeyVal InitUserNameLogic::RandomUser() {
  InitUserNameLogic* logic = Ins();
  if (!logic) {
    // Without an instance there is neither a world generator nor an avatar set, so a local
    // generator and an empty list serve.
    engine::Random fallback;
    return Npc::RandomUser(fallback, {});
  }
  return Npc::RandomUser(logic->GetWorld().Rng(), logic->avatars);
}

void InitUserNameLogic::RandomName() {
  RecordMgr* records = RecordMgr::Ins();
  if (!records) return;
  KeyVal user = Npc::RandomUser(GetWorld().Rng(), avatars);
  records->SetUserName("Player_" + user.key, true);
  records->SetUserAvatarName(user.value, true);
}

std::string InitUserNameLogic::GetSprite(std::string_view spriteName) const {
  return std::find(avatars.begin(), avatars.end(), spriteName) != avatars.end() ? std::string(spriteName) : "";
}

void InitUserNameLogic::OnStart() {
  RecordMgr* records = RecordMgr::Ins();
  // An existing name is never replaced here.
  if (records && !records->HasUserName()) RandomName();
}

}  // namespace larder
