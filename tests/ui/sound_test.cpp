// Sound through the UI's players: an effect reaches the speakers unless the player muted it, and the music's
// volume comes back after the application was paused, however the pauses arrive.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "../engine/disk_output.h"
#include "engine/audio/sound_device.h"
#include "engine/world.h"
#include "ui/sound/audio_collect_tools.h"
#include "ui/sound/music_tools.h"
#include "ui/sound/sound_tables.h"
#include "ui/sound/sound_tools.h"

namespace larder::testing {
namespace {

template <class T>
T& Make(engine::World& world) {
  T* made = nullptr;
  world.Batch([&] { made = &world.SceneRoot().AddChild("player").Add<T>(); });
  return *made;
}

// A sound device on the dummy driver, added to the world; null when it cannot start.
std::shared_ptr<engine::SoundDevice> SilentDevice(engine::World& world) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto device = std::make_shared<engine::SoundDevice>();
  if (!device->audio.Init(LARDER_TEST_ASSETS_DIR)) return nullptr;
  world.AddSystem(device);
  return device;
}

TEST(SoundTest, EffectsAreAudibleUnlessMuted) {
  for (const bool muted : {false, true}) {
    SCOPED_TRACE(muted ? "muted" : "on");
    engine::DiskOutput output;
    {
      engine::World world;
      auto device = std::make_shared<engine::SoundDevice>();
      ASSERT_TRUE(device->audio.Init(LARDER_TEST_ASSETS_DIR));
      world.AddSystem(device);
      world.Preferences().SetInt(SoundTools::KeyMuteSound, muted ? 1 : 0);
      auto& tools = Make<SoundTools>(world);
      tools.sounds = AudioCollectTools().CollectSounds();
      EXPECT_EQ(SoundTools::IsMute(), muted);
      SoundTools::Play(SoundMgr().dialogPop);
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      device->audio.Shutdown();
    }
    const double rms = output.RootMeanSquare();
    ASSERT_GE(rms, 0) << "the disk driver wrote nothing";
    if (muted) {
      EXPECT_LT(rms, 1e-4);
    } else {
      EXPECT_GT(rms, 0.005);
    }
  }
}

// The level plays a purpose's sound by the name its table gives; without the table it plays nothing.
TEST(SoundTest, LevelSoundsComeFromTheLevelTable) {
  engine::World world;
  auto device = SilentDevice(world);
  ASSERT_TRUE(device);
  Make<SoundTools>(world).sounds = AudioCollectTools().CollectSounds();
  GameSoundData::Play(&GameSoundData::tol_00);
  EXPECT_FALSE(device->audio.IsPlaying(GameSoundData().tol_00)) << "played without a level table";
  auto& table = Make<GameSoundData>(world);
  table.tol_00 = "tool01";
  GameSoundData::Play(&GameSoundData::tol_00);
  EXPECT_TRUE(device->audio.IsPlaying("tool01"));
  GameSoundData::PlayCombo(14);
  EXPECT_TRUE(device->audio.IsPlaying("combo11"));
  device->audio.Shutdown();
}

TEST(SoundTest, MusicComesBackAfterRepeatedPauses) {
  engine::World world;
  auto device = SilentDevice(world);
  ASSERT_TRUE(device);
  auto& music = Make<MusicTools>(world);
  music.tracks = AudioCollectTools::CollectTracks();
  music.PlayMusic("music_main");
  EXPECT_EQ(music.current, "music_main");
  world.Pause(true);
  world.Pause(true);
  EXPECT_FLOAT_EQ(music.pauseVol, 0.6f) << "a second pause saved the silenced volume";
  world.Pause(false);
  EXPECT_TRUE(device->audio.IsMusicPlaying());
  device->audio.Shutdown();
}

}  // namespace
}  // namespace larder::testing
