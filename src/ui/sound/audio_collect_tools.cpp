/*
 * Derives the sound and track lists from freshly constructed sound tables. The result therefore
 * reflects the default names in those classes, not values changed on a live table.
 */
#include "ui/sound/audio_collect_tools.h"

#include <algorithm>

#include "ui/sound/sound_tables.h"

namespace larder {

std::vector<SoundEntry> AudioCollectTools::CollectSounds() const {
  // Stars land and shelves clear several at a time; everything else sounds once at a time.
  const SoundConfig overlapping{.maxCount = 3};
  std::vector<SoundEntry> out;
  const SoundMgr ui;
  const GameSoundData level;
  auto add = [&](const std::string& name) {
    // A name keeps its first place and later repeats are dropped: "give" is both resGet and
    // rewordItem but enters once.
    if (std::none_of(out.begin(), out.end(), [&](const SoundEntry& e) { return e.name == name; })) {
      // With the default tables this picks "star" and "eliminate02"; the others get no config.
      const bool overlaps = addSoundConfig && (name == ui.star || name == level.tol_00);
      out.push_back({name, overlaps ? std::optional(overlapping) : std::nullopt});
    }
  };
  for (const auto& n : ui.AllNames()) add(n);
  for (const auto& n : level.AllNames()) add(n);
  return out;
}

std::vector<std::string> AudioCollectTools::CollectTracks() {
  const SoundMgr ui;
  std::vector<std::string> out = ui.mainBGMS;
  out.insert(out.end(), ui.gameBGMS.begin(), ui.gameBGMS.end());
  return out;
}

}  // namespace larder
