// The reward sound the records play when they grant with sound: the level's when a level sound table exists,
// else the interface's resource-gain sound. app/ connects it to the records' sound port.
#pragma once

#include "data/ports.h"

namespace larder {

class SceneRewardSound final : public SoundPort {
 public:
  void PlayRewardSound() override;
};

}  // namespace larder
