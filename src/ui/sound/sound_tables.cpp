/*
 * Routes sounds by purpose to the players: a caller names a field of a table, and the table's
 * current value decides which sound is heard. Interface sounds and background music go through the
 * SoundMgr instance, level sounds through static calls that find the live GameSoundData. When the
 * table or player is missing, the call is silent.
 */
#include "ui/sound/sound_tables.h"

#include <algorithm>

#include "engine/world.h"
#include "ui/sound/music_tools.h"
#include "ui/sound/sound_tools.h"

namespace larder {

void SoundMgr::PlaySound(const std::string& nam) {
  if (nam.empty() || nam == "None") return;
  if (SoundTools* tools = SoundTools::Ins()) tools->PlaySound(nam);
}

void SoundMgr::PlayOneOf(const std::vector<std::string>& tracks) {
  MusicTools* music = MusicTools::Ins();
  if (!music || tracks.empty()) return;
  // The draw is used directly as an index, so it must lie between 0 and size() - 1; a list of one
  // track has to give 0.
  const int i = GetWorld().Rng().Range(0, static_cast<int>(tracks.size()));
  music->PlayMusic(tracks[static_cast<size_t>(i)]);
}

void SoundMgr::PlayMainBGM() { PlayOneOf(mainBGMS); }
void SoundMgr::PlayGameBGM() { PlayOneOf(gameBGMS); }

std::vector<std::string> SoundMgr::AllNames() const {
  // Listed by hand: a new sound field must be added here too, or CollectSounds will not pass it
  // on. The music lists are left out, as CollectTracks gathers those.
  return {dialogPop,    btnClick,      popButton,     resGet,          lockBreak,          star,       starStart,
          collectStart, themeUpGrade1, themeUpGrade2, themeUpGradeEnd, themeUpClickGround, themeDialog};
}

const std::string& GameSoundData::Combo(int count) const {
  // Clamps first, then shifts to a zero-based index: 0 becomes 1 and gives "combo1", 15 becomes 11
  // and gives "combo11". The list must not be empty.
  return combos[static_cast<size_t>(std::clamp(count, 1, static_cast<int>(combos.size())) - 1)];
}

// Takes a pointer to a member, so the caller chooses the purpose and the name is read from
// whichever table is live at that moment.
void GameSoundData::Play(std::string GameSoundData::* which) {
  if (const GameSoundData* table = Ins()) SoundTools::Play(table->*which);
}

void GameSoundData::PlayCombo(int count) {
  if (const GameSoundData* table = Ins()) SoundTools::Play(table->Combo(count));
}

std::vector<std::string> GameSoundData::AllNames() const {
  // May repeat names, as tol_03_2 and the first combo are both "combo1"; CollectSounds removes the
  // repeats.
  std::vector<std::string> out{tol_00,       tol_03,      tol_03_2,  tol_04,   tol_05,   tol_06,      tol_07,
                               tol_07_2,     tol_08,      tol_09,    timeUp,   gameFail, gameVictory, rewordItem,
                               gameFailItem, gameWinStar, boxEffect, collect1, collect2, collect3,    putup};
  out.insert(out.end(), combos.begin(), combos.end());
  return out;
}

void SoundClip::PlaySound() const {
  // Goes through the interface table, so an unset name or "None" stays silent.
  if (SoundMgr* table = SoundMgr::Ins()) table->PlaySound(sound);
}

}  // namespace larder
