// The score renders every sound the game plays, within level, and the synthesiser keeps pitch and loops honest.
#include "sound/score.h"

#include <cmath>
#include <numeric>

#include <gtest/gtest.h>

#include "sound/renderer.h"
#include "sound/wav_file.h"

namespace sound {
namespace {

// Every name the game asks the audio layer for.
const std::vector<std::string> kGameSounds = {
    "eliminate02",  "tool01",   "tool02",       "tool03",   "tool04",   "tool06",    "tool07",   "tool08",    "combo1",
    "combo2",       "combo3",   "combo4",       "combo5",   "combo6",   "combo7",    "combo8",   "combo9",    "combo10",
    "combo11",      "collect1", "collect2",     "collect3", "putup",    "timing",    "fail",     "timefail",  "victory",
    "give",         "按钮出现", "抽奖物品出现", "元素改变", "获得钥匙", "dialogPop", "btnClick", "lockBreak", "star",
    "collectStart", "theme1",   "theme2",       "theme3",   "theme4",   "theme5"};
// Names listed here must render in stereo and last 30 to 40 seconds; every other sound must be
// mono and under 2.5 seconds.
const std::vector<std::string> kMusic = {"music_main", "music_level"};

std::vector<float> Channel(const Rendered& rendered, int channel) {
  std::vector<float> out(rendered.Frames());
  // Samples are interleaved by frame: in stereo, frame 3 of channel 1 is sample 3 * 2 + 1 = 7.
  for (size_t n = 0; n < out.size(); ++n) out[n] = rendered.samples[n * rendered.channels + channel];
  return out;
}

// YIN's cumulative mean normalised difference over one window from `start`: the first dip under 0.15, refined.
double EstimatePitch(std::span<const float> x, size_t start, int sampleRate) {
  constexpr size_t kWindow = 1024;
  // The lags searched cover pitches from 2000 Hz down to 80 Hz; at 44100 samples a second that is
  // 22 to 551.
  const size_t tauMin = static_cast<size_t>(sampleRate / 2000.0);
  const size_t tauMax = static_cast<size_t>(sampleRate / 80.0);
  // The furthest read is start + 1023 + tauMax + 1. A sound too short for that answers 0, the same
  // as no pitch found.
  if (start + kWindow + tauMax + 1 > x.size()) return 0;
  // One lag more than the search needs, so that the last candidate still has a right-hand
  // neighbour.
  std::vector<double> d(tauMax + 2, 0.0);
  for (size_t tau = 1; tau <= tauMax + 1; ++tau) {
    for (size_t j = 0; j < kWindow; ++j) {
      const double diff = x[start + j] - x[start + j + tau];
      d[tau] += diff * diff;
    }
  }
  std::vector<double> normalised(tauMax + 2, 1.0);
  double running = 0;
  for (size_t tau = 1; tau <= tauMax + 1; ++tau) {
    running += d[tau];
    // Dividing by the mean of the differences so far stops tiny lags from winning just because the
    // signal has hardly moved. Silence has a mean of 0 and counts as 1, so it never dips.
    normalised[tau] = running > 0 ? d[tau] * static_cast<double>(tau) / running : 1;
  }
  for (size_t tau = tauMin; tau <= tauMax; ++tau) {
    // Takes the first dip and not the deepest: twice the period matches as well and would read an
    // octave low.
    if (normalised[tau] >= 0.15) continue;
    while (tau < tauMax && normalised[tau + 1] < normalised[tau]) ++tau;
    // A parabola through the dip and its neighbours places the minimum between whole lags. With
    // 0.10, 0.04 and 0.06 the shift is 0.5 * 0.04 / 0.08 = 0.25, so lag 100 becomes 100.25, or
    // 439.9 Hz instead of 441.
    const double a = normalised[tau - 1], b = normalised[tau], c = normalised[tau + 1];
    const double shift = (a - 2 * b + c) != 0 ? 0.5 * (a - c) / (a - 2 * b + c) : 0;
    return sampleRate / (static_cast<double>(tau) + shift);
  }
  return 0;
}

// Finds the first sample that reaches a twentieth of the peak: with a peak of 0.8, the first at
// 0.04 or more. Empty or silent input gives 0.
size_t Onset(std::span<const float> x) {
  float peak = 0;
  for (const float sample : x) peak = std::max(peak, std::abs(sample));
  size_t n = 0;
  while (n < x.size() && std::abs(x[n]) < 0.05f * peak) ++n;
  return n;
}

// Loads the score once for the whole suite, and the tests share it through the static pointer.
class ScoreTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    auto loaded = LoadScore(LARDER_SCORE, error);
    ASSERT_TRUE(loaded) << error;
    score = std::make_unique<Score>(std::move(*loaded));
  }
  static void TearDownTestSuite() { score.reset(); }

  static Rendered Render(const std::string& name) {
    const Sound* sound = score->Find(name);
    EXPECT_NE(sound, nullptr) << "the score has no sound '" << name << "'";
    if (sound == nullptr) return {};
    std::string error;
    auto rendered = RenderSound(*score, *sound, error);
    EXPECT_TRUE(rendered) << error;
    // ASSERT cannot be used in a function that returns a value, so a failure is noted and an empty
    // sound returned. Callers that index samples check the length first.
    return rendered ? std::move(*rendered) : Rendered{};
  }

  static inline std::unique_ptr<Score> score;
};

TEST_F(ScoreTest, EverySoundRendersAudibleWithoutClipping) {
  std::vector<std::string> names = kGameSounds;
  names.insert(names.end(), kMusic.begin(), kMusic.end());
  for (const Sound& sound : score->sounds) {
    // Sounds the game list lacks are checked too, while a listed name missing from the score fails
    // inside Render.
    if (std::find(names.begin(), names.end(), sound.name) == names.end()) names.push_back(sound.name);
  }
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const Rendered rendered = Render(name);
    ASSERT_GT(rendered.Frames(), 0u);
    float peak = 0;
    double energy = 0;
    for (const float sample : rendered.samples) {
      peak = std::max(peak, std::abs(sample));
      energy += static_cast<double>(sample) * sample;
    }
    const double rms = std::sqrt(energy / static_cast<double>(rendered.samples.size()));
    EXPECT_LT(peak, 0.99f);
    EXPECT_GT(peak, 0.5f);
    // The peak alone would let a single click in near silence pass; the mean level asks for sound
    // throughout.
    EXPECT_GT(rms, 0.01);
    const bool music = std::find(kMusic.begin(), kMusic.end(), name) != kMusic.end();
    EXPECT_EQ(rendered.channels, music ? 2 : 1);
    if (music) {
      EXPECT_GT(rendered.Seconds(), 30);
      EXPECT_LT(rendered.Seconds(), 40);
    } else {
      EXPECT_LT(rendered.Seconds(), 2.5);
    }
  }
}

TEST_F(ScoreTest, RendersRepeatExactly) {
  // The noise is seeded, so a build renders the same bytes every time.
  for (const std::string& name : {"tool01", "eliminate02"}) {
    // Compares the floats exactly, with no tolerance. Both renders use the same loaded score, so
    // anything the first one changed in it would show here too.
    EXPECT_EQ(Render(name).samples, Render(name).samples) << name;
  }
}

TEST_F(ScoreTest, CombosRiseStepByStep) {
  double previous = 0;
  for (int step = 1; step <= 11; ++step) {
    const std::string name = fmt::format("combo{}", step);
    const std::vector<float> mono = Channel(Render(name), 0);
    // Starts 220 samples after the onset, about 5 ms, to leave the attack out of the window.
    const double pitch = EstimatePitch(mono, Onset(mono) + 220, kSampleRate);
    // A semitone is a ratio of about 1.059, so any real step up passes while a repeated pitch
    // fails. For the first combo the bound is 0, which only an undetected pitch fails.
    EXPECT_GT(pitch, previous * 1.04) << name << " is not a step above the combo before it";
    previous = pitch;
  }
}

TEST_F(ScoreTest, MusicLoopsWithoutAClick) {
  for (const std::string& name : kMusic) {
    const Rendered rendered = Render(name);
    for (int channel = 0; channel < rendered.channels; ++channel) {
      SCOPED_TRACE(fmt::format("{} channel {}", name, channel));
      const std::vector<float> x = Channel(rendered, channel);
      ASSERT_GT(x.size(), 2u);
      // The step from the last sample to the first must look like any other step near the seam.
      double nearby = 0;
      const size_t span = kSampleRate / 10;
      for (size_t n = 1; n < span; ++n)
        nearby += std::abs(x[n] - x[n - 1]) + std::abs(x[x.size() - n] - x[x.size() - n - 1]);
      // The loop adds one step from each end for every n from 1 to span - 1, hence twice that
      // count.
      nearby /= 2.0 * (span - 1);
      // The floor of 0.001 keeps a nearly silent seam from setting a limit close to zero.
      EXPECT_LT(std::abs(x.front() - x.back()), std::max(4 * nearby, 1e-3));
    }
  }
}

TEST(SynthTest, NotesSoundAtTheirPitch) {
  const struct {
    std::string pitch;
    double hz;
  } cases[] = {{"\"A4\"", 440.0}, {"\"C5\"", 523.25}, {"57", 220.0}, {"\"F#3\"", 185.0}, {"\"Bb5\"", 932.33}};
  // The names carry their own quotes because the text goes into the JSON as it is, which lets 57
  // go in as a bare number.
  for (const auto& [pitch, hz] : cases) {
    SCOPED_TRACE(pitch);
    const std::string json =
        fmt::format(R"({{"instruments": {{"sine": {{"wave": "additive", "env": [0.01, 0, 1, 0.05]}}}},
        "sounds": {{"tone": {{"parts": [{{"with": "sine", "notes": [[0, 0.3, {}, 1]]}}]}}}}}})",
                    pitch);
    std::string error;
    const auto score = ParseScore(json, error);
    ASSERT_TRUE(score) << error;
    const auto rendered = RenderSound(*score, score->sounds.at(0), error);
    ASSERT_TRUE(rendered) << error;
    // Half a percent of 440 Hz is 2.2 Hz, far less than the 26 Hz to the next semitone, so a note
    // one step off fails.
    EXPECT_NEAR(EstimatePitch(rendered->samples, 2000, kSampleRate), hz, hz * 0.005);
  }
}

TEST(SynthTest, MalformedScoresNameWhatIsWrong) {
  const std::string instruments = R"("instruments": {"sine": {"wave": "additive"}})";
  const struct {
    std::string sounds;
    std::string expected;
  } cases[] = {
      {R"("a": {"parts": [{"with": "sine", "notes": [[0, 0.1, "H4"]]}]})",
       "sound 'a' part 1: note 1: cannot read pitch"},
      {R"("a": {"parts": [{"with": "organ", "notes": [[0, 0.1, "C4"]]}]})", "no instrument 'organ'"},
      {R"("a": {"parts": [{"with": "sine", "notes": [[0, 0.1, "C4"]]}], "reverb": {"szie": 1}})", "unknown key 'szie'"},
      {R"("a": {"like": "b"}, "b": {"parts": [{"with": "sine", "notes": [[0, 0.1, "C4"]]}]})", "no earlier sound 'b'"},
      {R"("a": {"parts": [{"with": "sine", "pattern": "none"}]})", "no pattern 'none'"},
      {R"("a": {"parts": [{"with": "sine", "notes": [[0, 0, "C4"]]}]})", "'length' above 0"},
      {R"("a": {"parts": [{"with": "sine", "notes": [[0, 0.1, "C4", 0]]}]})", "sound 'a' is silent"},
  };
  for (const auto& [sounds, expected] : cases) {
    SCOPED_TRACE(sounds);
    std::string error;
    auto score = ParseScore(fmt::format("{{{}, \"sounds\": {{{}}}}}", instruments, sounds), error);
    // Some mistakes are found while parsing and others only while rendering. Both write to the
    // same `error`, so the check below serves either.
    if (score) {
      const auto rendered = RenderSound(*score, score->sounds.at(0), error);
      EXPECT_FALSE(rendered);
    }
    EXPECT_NE(error.find(expected), std::string::npos) << error;
  }
}

TEST(SynthTest, LoopTailWrapsToTheStart) {
  // A note ringing past the loop's end is heard at its start, not cut.
  const std::string json = R"({"instruments": {"sine": {"wave": "additive", "env": [0.01, 0, 1, 0.2]}},
      "sounds": {"loop": {"tempo": 60, "loop": 1, "parts": [{"with": "sine", "notes": [[0.5, 0.6, "A4", 1]]}]}}})";
  std::string error;
  const auto score = ParseScore(json, error);
  ASSERT_TRUE(score) << error;
  const auto rendered = RenderSound(*score, score->sounds.at(0), error);
  ASSERT_TRUE(rendered) << error;
  ASSERT_EQ(rendered->Frames(), static_cast<size_t>(kSampleRate));
  // The note starts at 0.5 s, is held until 1.1 s and fades until 1.3 s, so in a loop of one
  // second its tail covers 0 to 0.3 s. The window begins at 0.05 s and ends before the fade.
  EXPECT_NEAR(EstimatePitch(rendered->samples, kSampleRate / 20, kSampleRate), 440.0, 3.0);
  // Sample 20050 lies at about 0.45 s, after the wrapped tail and before the note, so it must be
  // exactly zero.
  EXPECT_EQ(rendered->samples[kSampleRate / 2 - 2000], 0.0f);
}

TEST(WavFileTest, EncodesSixteenBitPcm) {
  Rendered rendered{.channels = 2, .samples = {0.5f, -0.5f, 1.0f, -1.0f}};
  const std::vector<uint8_t> bytes = EncodeWav(rendered);
  // A header of 44 bytes, then four samples of two bytes each.
  ASSERT_EQ(bytes.size(), 44u + 8u);
  // WAV numbers are little-endian, so the low byte comes first.
  const auto word = [&](size_t at) { return bytes[at] | bytes[at + 1] << 8; };
  const auto dword = [&](size_t at) { return static_cast<uint32_t>(word(at) | word(at + 2) << 16); };
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
  // The RIFF size leaves out its own first eight bytes.
  EXPECT_EQ(dword(4), 44u + 8u - 8u);
  EXPECT_EQ(word(22), 2);            // channels
  EXPECT_EQ(dword(24), 44100u);      // frames a second
  EXPECT_EQ(dword(28), 44100u * 4);  // bytes a second
  EXPECT_EQ(word(34), 16);           // bits
  EXPECT_EQ(dword(40), 8u);          // data bytes
  // Full scale is 32767 both ways, so 0.5 gives 16383.5, rounded away from zero, and -1 gives
  // -32767, not -32768.
  EXPECT_EQ(static_cast<int16_t>(word(44)), 16384);
  EXPECT_EQ(static_cast<int16_t>(word(46)), -16384);
  EXPECT_EQ(static_cast<int16_t>(word(48)), 32767);
  EXPECT_EQ(static_cast<int16_t>(word(50)), -32767);
}

}  // namespace
}  // namespace sound
