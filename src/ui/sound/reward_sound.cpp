/*
 * Looks both tables up afresh for each reward, so it keeps no state; without either table nothing
 * plays.
 */
#include "ui/sound/reward_sound.h"

#include "ui/sound/sound_tables.h"
#include "ui/sound/sound_tools.h"

namespace larder {

void SceneRewardSound::PlayRewardSound() {
  if (GameSoundData* level = GameSoundData::Ins()) {
    SoundTools::Play(level->rewordItem);
  } else if (SoundMgr* ui = SoundMgr::Ins()) {
    SoundTools::Play(ui->resGet);
  }
}

}  // namespace larder
