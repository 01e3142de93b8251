#include "engine/audio/haptics.h"

#include <SDL.h>

namespace engine {

namespace {
constexpr float kStrength = 0.6f;
}

struct Haptics::Device {
  SDL_Haptic* haptic = nullptr;
};

Haptics::Haptics() = default;

Haptics::~Haptics() { Shutdown(); }

bool Haptics::Init() {
  if (device) return true;
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return false;
  SDL_Haptic* haptic = SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr;
  if (haptic == nullptr || SDL_HapticRumbleSupported(haptic) != SDL_TRUE || SDL_HapticRumbleInit(haptic) != 0) {
    if (haptic != nullptr) SDL_HapticClose(haptic);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return false;
  }
  device = std::make_unique<Device>(Device{haptic});
  return true;
}

void Haptics::Shutdown() {
  if (!device) return;
  SDL_HapticClose(device->haptic);
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  device.reset();
}

bool Haptics::IsAvailable() const { return device != nullptr; }

void Haptics::Vibrate(int milliseconds) {
  if (milliseconds <= 0) return;
  ++requests_;
  if (device) SDL_HapticRumblePlay(device->haptic, kStrength, static_cast<Uint32>(milliseconds));
}

}  // namespace engine
