// The score: instruments, shared patterns and every named sound of the game, as larder-sound reads them from
// assets/score.json. Parsing resolves patterns, sequences, tempo and transposition, so the renderer sees only notes
// placed in seconds.
//
// The file holds three objects:
//   "instruments": name -> {"wave", "env": [attack, decay, sustain, release], and the wave's own fields below}
//   "patterns":    name -> {"length", "notes": [rows]}, shared by any sound
//   "sounds":      name -> {"parts": [{"with": instrument, then "notes", "pattern" or "sequence"; "at",
//                  "transpose", "gain", "pan"}], "tempo", "loop", "stereo", "lowpass", "highpass",
//                  "echo": {"delay", "feedback", "mix"}, "reverb": {"size", "mix"}, "peak"}
//                  or {"like": an earlier sound, "transpose": semitones}
// A note row is [at, length, pitch, velocity?, {"slide", "pan"}?]; a pitch is a name ("C4", "F#5", "Bb3"), a MIDI
// number, or a list of them for a chord. Times are seconds, or beats when the sound has a "tempo". A sequence item is
// a pattern name or [name, semitones]. A sound with a "loop" renders exactly that long and wraps its tail round.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sound {

enum class Wave { Additive, Partials, Fm, Pluck, Noise, Thump };

// Times in seconds; sustain is a level from 0 to 1. A decay of 0 holds the full level until the release.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.1f;
  float sustain = 0.7f;
  float release = 0.1f;
};

// One sine of a struck voice: frequency as a multiple of the note's, level, and its own decay time (0 rings on).
struct Partial {
  float ratio = 1;
  float level = 1;
  float decay = 0;
};

struct Instrument {
  Wave wave = Wave::Additive;
  Envelope envelope;
  float gain = 1;
  std::vector<float> harmonics{1};  // additive: level of harmonic 1, 2, 3...
  float brightness = 0;             // additive: seconds over which the upper harmonics fade (0: they stay)
  float detuneCents = 0;            // additive: a second oscillator this many cents above, for width
  std::vector<Partial> partials;    // partials
  float ratio = 1;                  // fm: modulator frequency over the carrier's
  float index = 0;                  // fm: modulation depth at the onset
  float indexDecay = 0;             // fm: seconds for the depth to fall (0: constant)
  float damping = 0.5f;             // pluck: 0 rings long and bright, 1 dies at once; plucks do not slide
  float q = 1;                      // noise: centre over band width; the centre follows the note's pitch and slide
  float drop = 4;                   // thump: starting frequency as a multiple of the note's
  float dropTime = 0.04f;           // thump: seconds for the fall
  float vibratoRate = 0;            // Hz
  float vibratoCents = 0;
  float lowpass = 0;  // Hz, 0 for none
};

struct Note {
  double at = 0;      // seconds from the start of the sound
  double length = 0;  // seconds until the release begins
  float pitch = 60;   // MIDI number, fractions allowed
  float velocity = 1;
  float slide = 0;  // semitones travelled over the note's length
  float pan = 0;    // -1 left to 1 right; music only
};

struct Part {
  std::string instrument;
  std::vector<Note> notes;
  float gain = 1;
};

struct Echo {
  float delay = 0;  // seconds
  float feedback = 0;
  float mix = 0;
};

struct Reverb {
  float size = 0;  // 0 a small room to 1 a hall
  float mix = 0;
};

struct Sound {
  std::string name;
  bool stereo = false;
  double loop = 0;  // seconds; a looping sound renders exactly this long and wraps its tail round to the start
  std::vector<Part> parts;
  float lowpass = 0;
  float highpass = 0;
  Echo echo;
  Reverb reverb;
  float peakDb = -3;
};

struct Score {
  std::map<std::string, Instrument> instruments;
  std::vector<Sound> sounds;  // in the score's order

  const Sound* Find(std::string_view name) const;
};

// Both return nothing and set `error` (naming the sound, part or instrument) when the score is malformed.
std::optional<Score> ParseScore(std::string_view text, std::string& error);
std::optional<Score> LoadScore(const std::string& path, std::string& error);

}  // namespace sound
