// The audio layer against SDL's disk and dummy drivers, and with no driver at all: what reaches the output, the
// voice caps, the music's pause and resume, and failures that must stay harmless.
#include "engine/audio/audio.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "disk_output.h"
#include "engine/audio/haptics.h"
#include "engine/audio/peak_limiter.h"
#include "engine/log.h"

namespace engine {
namespace {

void Pump(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

TEST(AudioTest, OutputIsAudibleUnlessMuted) {
  const struct {
    const char* name;
    bool music;
    bool muted;
  } cases[] = {
      {"按钮出现", false, false},
      {"eliminate02", false, true},
      {"music_main", true, false},
      {"music_level", true, true},
  };
  for (const auto& [name, music, muted] : cases) {
    SCOPED_TRACE(fmt::format("{}{}", name, muted ? ", muted" : ""));
    DiskOutput output;
    {
      Audio audio;
      ASSERT_TRUE(audio.Init(LARDER_ASSETS_DIR));
      if (music) {
        audio.SetMusicMuted(muted);
        EXPECT_TRUE(audio.PlayMusic(name, 0.6f));
      } else {
        audio.SetSoundMuted(muted);
        EXPECT_EQ(audio.PlaySound(name), !muted);
      }
      Pump(300);
    }
    const double rms = output.RootMeanSquare();
    ASSERT_GE(rms, 0) << "the disk driver wrote nothing";
    if (muted) {
      EXPECT_LT(rms, 1e-4);
    } else {
      EXPECT_GT(rms, 0.01);
    }
  }
}

class DummyDeviceTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(audio.Init(LARDER_ASSETS_DIR));
  }
  Audio audio;
};

// The window's game looks for the device only after its first frame; what was asked for before holds then.
// The loudest second of play: the level music under two triples with their combos and collect sounds, then a
// reward flying in with three stars landing. Rendered by the real mixer into the disk driver's file.
TEST(AudioTest, ABusySecondStaysUnderFullScale) {
  DiskOutput output;
  Audio::MixPeaks peaks;
  {
    Audio audio;
    ASSERT_TRUE(audio.Init(LARDER_ASSETS_DIR));
    ASSERT_TRUE(audio.PlayMusic("music_level", 0.6f));
    Pump(150);
    const std::pair<int, const char*> score[] = {
        {0, "putup"},         {10, "eliminate02"}, {10, "combo3"},    {40, "collect1"}, {250, "putup"},
        {260, "eliminate02"}, {260, "combo4"},     {290, "collect2"}, {300, "give"},    {320, "star"},
        {400, "star"},        {480, "star"},       {500, "victory"},
    };
    // Every voice is let through, so that a slow machine that bunches them up only makes the moment busier.
    for (const auto& [when, name] : score) audio.SetCap(name, 3);
    int at = 0;
    for (const auto& [when, name] : score) {
      Pump(when - at);
      at = when;
      EXPECT_TRUE(audio.PlaySound(name)) << name;
    }
    Pump(1000 - at);
    peaks = audio.Peaks();
  }
  const double peak = output.Peak();
  ASSERT_GT(peak, 0) << "the disk driver wrote nothing";
  std::printf("busy second: the mix peaks at %.1f dBFS, %.1f dBFS leave the limiter, %.1f dBFS reach the device\n",
              20 * std::log10(peaks.sum), 20 * std::log10(peaks.output), 20 * std::log10(peak));
  EXPECT_GT(peak, 0.2) << "the moment is loud";
  EXPECT_LT(peaks.sum, 1.0f) << "the buses leave headroom before the limiter";
  EXPECT_LE(peak, PeakLimiter::kCeiling + 1e-4);
}

TEST(PeakLimiterTest, HoldsPileUpsUnderItsCeilingAndLeavesQuietSoundAlone) {
  PeakLimiter limiter(1000, 2, 0.05f);
  // Quiet stereo frames pass untouched.
  std::vector<float> quiet{0.3f, -0.5f, 0.9f, -0.2f};
  const std::vector<float> before = quiet;
  limiter.Process(quiet.data(), quiet.size());
  EXPECT_EQ(quiet, before);
  // Four full-scale sounds at once: held at the ceiling from the first frame, with the balance kept.
  std::vector<float> loud(200, 4.0f);
  for (size_t i = 1; i < loud.size(); i += 2) loud[i] = -2.0f;
  limiter.Process(loud.data(), loud.size());
  for (size_t i = 0; i < loud.size(); i += 2) {
    ASSERT_LE(loud[i], PeakLimiter::kCeiling + 1e-6f) << i;
    ASSERT_NEAR(loud[i + 1], -loud[i] / 2, 1e-6f) << i;
  }
  // Afterwards it recovers smoothly, not at once: no step back to full gain.
  std::vector<float> after(400, 0.5f);
  limiter.Process(after.data(), after.size());
  EXPECT_LT(after.front(), 0.3f);
  EXPECT_GT(after.back(), 0.45f);
  for (size_t i = 2; i < after.size(); ++i) EXPECT_GE(after[i], after[i - 2] - 1e-6f);
}

TEST(AudioTest, APreparedLayerIsSilentUntilOpenedThenStartsTheMusicAskedFor) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const struct {
    const char* what;
    bool stopBefore;
    bool pausedBefore;
    bool playing;
  } cases[] = {
      {"asked for", false, false, true},
      {"asked for, then stopped", true, false, false},
      {"asked for while the application is paused", false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Audio audio;
    audio.Prepare(LARDER_ASSETS_DIR);
    EXPECT_TRUE(audio.IsSilent());
    EXPECT_FALSE(audio.PlaySound("tool01")) << "nothing sounds before the device is open";
    EXPECT_FALSE(audio.PlayMusic("music_main", 0.6f));
    if (c.stopBefore) audio.StopMusic();
    if (c.pausedBefore) audio.PauseAll();
    ASSERT_TRUE(audio.Open());
    EXPECT_FALSE(audio.IsSilent());
    EXPECT_EQ(audio.IsMusicPlaying(), c.playing);
    if (c.pausedBefore) {
      audio.ResumeAll();
      EXPECT_TRUE(audio.IsMusicPlaying()) << "the held track moves on resuming";
    }
    EXPECT_TRUE(audio.PlaySound("tool01")) << "a sound first met while silent loads once the device is open";
  }
}

TEST_F(DummyDeviceTest, CapsDropSurplusVoices) {
  EXPECT_TRUE(audio.PlaySound("tool01"));
  EXPECT_FALSE(audio.PlaySound("tool01")) << "the default cap is one voice";
  EXPECT_TRUE(audio.IsPlaying("tool01"));

  audio.SetCap("combo1", 3);
  for (int voice = 0; voice < 3; ++voice) EXPECT_TRUE(audio.PlaySound("combo1")) << voice;
  EXPECT_FALSE(audio.PlaySound("combo1"));
  audio.StopSound("combo1");
  EXPECT_FALSE(audio.IsPlaying("combo1"));
  EXPECT_TRUE(audio.IsPlaying("tool01")) << "stopping one sound leaves the others";
  EXPECT_TRUE(audio.PlaySound("combo1"));

  // A voice that has played out frees its place, even after its channel goes to another sound.
  EXPECT_TRUE(audio.PlaySound("btnClick"));
  Pump(200);
  EXPECT_FALSE(audio.IsPlaying("btnClick"));
  EXPECT_TRUE(audio.PlaySound("putup"));
  EXPECT_TRUE(audio.PlaySound("btnClick"));
}

TEST_F(DummyDeviceTest, MusicPauseAndResumeAlternate) {
  // Each scenario starts where the one before it left the music: playing.
  const struct {
    const char* scenario;
    std::vector<std::pair<std::string_view, bool>> steps;  // a step, then whether the music plays after it
  } scenarios[] = {
      {"a resume with no pause before it is ignored", {{"resume", true}, {"pause", false}, {"resume", true}}},
      {"a second pause is ignored", {{"pause", false}, {"pause", false}, {"resume", true}}},
      {"the application's pause holds the music", {{"pauseAll", false}, {"resume", false}, {"resumeAll", true}}},
      {"the application's resume keeps the music's own pause",
       {{"pause", false}, {"pauseAll", false}, {"resumeAll", false}, {"resume", true}}},
      {"a track asked for during a pause waits for the resume", {{"pause", false}, {"play", false}, {"resume", true}}},
      {"a stopped track is silent until asked for again", {{"stop", false}, {"play", true}}},
  };
  ASSERT_TRUE(audio.PlayMusic("music_main", 0.6f));
  ASSERT_TRUE(audio.IsMusicPlaying());
  for (const auto& [scenario, steps] : scenarios) {
    for (size_t i = 0; i < steps.size(); ++i) {
      const auto [step, playing] = steps[i];
      if (step == "pause") audio.PauseMusic();
      if (step == "resume") audio.ResumeMusic();
      if (step == "pauseAll") audio.PauseAll();
      if (step == "resumeAll") audio.ResumeAll();
      if (step == "play") EXPECT_TRUE(audio.PlayMusic("music_level", 0.6f));
      if (step == "stop") audio.StopMusic();
      EXPECT_EQ(audio.IsMusicPlaying(), playing) << scenario << ", after step " << i + 1 << " (" << step << ")";
    }
  }
}

TEST_F(DummyDeviceTest, ApplicationPauseDropsNewSounds) {
  audio.PauseAll();
  EXPECT_FALSE(audio.PlaySound("tool01"));
  audio.ResumeAll();
  EXPECT_TRUE(audio.PlaySound("tool01"));
}

TEST(AudioTest, MissingSoundsFailCleanly) {
  for (const char* driver : {"dummy", "no-such-driver"}) {
    SCOPED_TRACE(driver);
    setenv("SDL_AUDIODRIVER", driver, 1);
    Audio audio;
    audio.Init(LARDER_ASSETS_DIR);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(audio.PlaySound("no_such_sound"));
    EXPECT_FALSE(audio.PlaySound("no_such_sound"));
    EXPECT_FALSE(audio.PlayMusic("no_such_music"));
    EXPECT_FALSE(audio.IsPlaying("no_such_sound"));
    audio.StopSound("no_such_sound");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("'no_such_sound'"), std::string::npos) << log;
    EXPECT_NE(log.find("'no_such_music'"), std::string::npos) << log;
    EXPECT_EQ(log.find("'no_such_sound'"), log.rfind("'no_such_sound'")) << "one report a name, not one a call";
  }
}

TEST(AudioTest, WithoutADeviceEverythingIsAHarmlessNoOp) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Audio audio;
  std::vector<std::pair<LogType, std::string>> lines;
  const int listener = Log::AddListener(
      [&](LogType type, const std::string& text, const std::string&) { lines.emplace_back(type, text); });
  EXPECT_FALSE(audio.Init(LARDER_ASSETS_DIR));
  EXPECT_TRUE(audio.IsSilent());
  audio.SetCap("tool01", 4);
  EXPECT_FALSE(audio.PlaySound("tool01"));
  EXPECT_FALSE(audio.IsPlaying("tool01"));
  audio.StopSound("tool01");
  EXPECT_FALSE(audio.PlayMusic("music_main", 0.6f));
  audio.PauseMusic();
  audio.ResumeMusic();
  audio.SetMusicVolume(0.5f);
  audio.SetSoundVolume(0.5f);
  audio.SetMusicMuted(true);
  audio.SetSoundMuted(true);
  audio.PauseAll();
  audio.ResumeAll();
  EXPECT_FALSE(audio.IsMusicPlaying());
  audio.StopMusic();
  audio.Shutdown();
  Log::RemoveListener(listener);
  ASSERT_EQ(lines.size(), 1u) << "only the line saying the game runs silent";
  EXPECT_EQ(lines[0].first, LogType::Log) << lines[0].second;

  // A machine may or may not have something to rumble; either way a vibration is safe.
  Haptics haptics;
  EXPECT_EQ(haptics.Init(), haptics.IsAvailable());
  haptics.Vibrate(40);
  haptics.Shutdown();
  EXPECT_FALSE(haptics.IsAvailable());
  haptics.Vibrate(40);
}

}  // namespace
}  // namespace engine
