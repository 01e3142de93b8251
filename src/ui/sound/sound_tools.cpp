#include "ui/sound/sound_tools.h"

#include "engine/audio/sound_device.h"
#include "engine/node.h"

namespace larder {

void SoundTools::Play(std::string_view sounds, std::string_view, const void*) {
  if (SoundTools* tools = Ins(); tools && !sounds.empty()) tools->PlayNow(sounds);
}

void SoundTools::PlayNow(std::string_view name) {
  if (auto* device = engine::SoundDevice::Of(GetWorld())) device->audio.PlaySound(name);
}

}  // namespace larder
