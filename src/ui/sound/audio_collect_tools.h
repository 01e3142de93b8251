// AudioCollectTools gathers what the sound and music players hold: every name the sound tables use, once, with
// the caps of those that may overlap, and every track of the music lists. The managers' templates fill the
// players from it; the content checks hold it against the rendered files.
#pragma once

#include <string>
#include <vector>

#include "ui/sound/sound_tools.h"

namespace larder {

class AudioCollectTools {
 public:
  // Gives the sounds that may overlap (stars landing, shelves clearing) their cap; without it each sounds once
  // at a time.
  bool addSoundConfig = true;

  std::vector<SoundEntry> CollectSounds() const;
  static std::vector<std::string> CollectTracks();
};

}  // namespace larder
