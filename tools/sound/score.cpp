/*
 * Turns the text of a score into a Score whose notes are already placed in seconds and moved to
 * their final pitch. LoadScore reads a file and hands its text to ParseScore, which takes
 * instruments first, then patterns, then sounds, because the parts of a sound look up both of the
 * others by name. Objects with a fixed set of keys are read through Fields, and these readers
 * share one error string in which the first failure stays. A failure travels up as false until
 * ParseScore returns nothing, so a half-filled Score never reaches the caller.
 */
#include "sound/score.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace sound {
namespace {

using Json = nlohmann::ordered_json;

// Reads the fields of one JSON object, refusing unknown keys so that a misspelt effect is an error rather than a
// sound that quietly lacks it. The first failure sticks in `error`, prefixed by where in the score it happened.
class Fields {
 public:
  // Keeps references to the JSON object and the error string, so both must outlive the reader;
  // only the context text is its own copy.
  Fields(const Json& fieldsOf, std::string context, std::string& errorSink)
      : object(fieldsOf), where(std::move(context)), error(errorSink) {}

  // Has to come first: it also proves that the value is an object, which Get relies on. Keys are
  // only checked for being known here; whether one is required is up to the caller.
  bool Allow(std::initializer_list<std::string_view> keys) {
    if (!object.is_object()) return Fail("expected an object");
    for (const auto& [key, value] : object.items()) {
      if (std::find(keys.begin(), keys.end(), key) == keys.end()) return Fail(fmt::format("unknown key '{}'", key));
    }
    return true;
  }

  bool Has(const char* key) const { return object.contains(key); }
  const Json& Get(const char* key) const { return object.at(key); }

  // An absent key counts as success and leaves `out` untouched, so the default set in the struct
  // stands. The range is inclusive at both ends and is tested as a double, before narrowing to T.
  template <typename T>
  bool Number(const char* key, T& out, double min, double max) {
    if (!object.contains(key)) return true;
    const Json& value = object.at(key);
    if (!value.is_number()) return Fail(fmt::format("'{}' must be a number", key));
    const double number = value.get<double>();
    if (std::isnan(number) || number < min || number > max)
      return Fail(fmt::format("'{}' is {}, outside {}..{}", key, number, min, max));
    out = static_cast<T>(number);
    return true;
  }

  bool Bool(const char* key, bool& out) {
    if (!object.contains(key)) return true;
    if (!object.at(key).is_boolean()) return Fail(fmt::format("'{}' must be true or false", key));
    out = object.at(key).get<bool>();
    return true;
  }

  // With `required` false, a missing key leaves `out` as it was, as in Number and Bool.
  bool String(const char* key, std::string& out, bool required) {
    if (!object.contains(key)) return required ? Fail(fmt::format("'{}' is missing", key)) : true;
    if (!object.at(key).is_string()) return Fail(fmt::format("'{}' must be a string", key));
    out = object.at(key).get<std::string>();
    return true;
  }

  // Returns false so that a caller can report and leave in one statement. Later failures do not
  // overwrite the message, so the innermost and most precise one survives while callers unwind.
  bool Fail(const std::string& message) {
    if (error.empty()) error = fmt::format("{}: {}", where, message);
    return false;
  }

  const std::string& Where() const { return where; }
  // Lets a reader for a nested object write to the same string, which keeps the first-failure rule
  // across levels.
  std::string& ErrorSink() { return error; }

 private:
  const Json& object;
  std::string where;
  std::string& error;
};

// "C4" is MIDI 60 and "A4" 69; sharps are '#', flats 'b'. A plain number is taken as a MIDI number.
std::optional<float> ParsePitch(const Json& value) {
  // No range check here: ParseNotes tests the pitch once the transposition has been added.
  if (value.is_number()) return value.get<float>();
  if (!value.is_string()) return std::nullopt;
  const std::string text = value.get<std::string>();
  static constexpr std::string_view letters = "CDEFGAB";
  static constexpr std::array<int, 7> semitones = {0, 2, 4, 5, 7, 9, 11};
  if (text.empty()) return std::nullopt;
  const size_t letter = letters.find(text[0]);
  if (letter == std::string_view::npos) return std::nullopt;
  int pitch = semitones[letter];
  size_t i = 1;
  // Accidentals may repeat and each moves the pitch one semitone. "Bb3" starts at 11 for B, drops
  // to 10, and with octave 3 ends as 10 + 48 = 58.
  for (; i < text.size() && (text[i] == '#' || text[i] == 'b'); ++i) pitch += text[i] == '#' ? 1 : -1;
  // A name without an octave, such as "F#", is refused rather than given a default one.
  if (i == text.size()) return std::nullopt;
  int octave = 0;
  std::istringstream rest(text.substr(i));
  // The octave must use up the rest of the text, so "C4x" is refused. Octave -1 is the one that
  // starts at MIDI 0, hence the + 1 below.
  if (!(rest >> octave) || !rest.eof() || octave < -1 || octave > 9) return std::nullopt;
  return static_cast<float>(pitch + (octave + 1) * 12);
}

// `out` is written only after all four values pass, so a bad envelope leaves the defaults in
// place.
bool ParseEnvelope(const Json& value, Envelope& out, Fields& fields) {
  if (!value.is_array() || value.size() != 4) return fields.Fail("'env' must be [attack, decay, sustain, release]");
  std::array<float, 4> numbers{};
  for (size_t i = 0; i < 4; ++i) {
    if (!value[i].is_number() || value[i].get<double>() < 0 || value[i].get<double>() > 10) {
      return fields.Fail("'env' values must be numbers from 0 to 10");
    }
    numbers[i] = value[i].get<float>();
  }
  // The loop above allows up to 10 because three of the values are seconds; sustain is a level and
  // has the tighter limit.
  if (numbers[2] > 1) return fields.Fail("'env' sustain must be at most 1");
  out = {numbers[0], numbers[1], numbers[2], numbers[3]};
  return true;
}

std::optional<Wave> ParseWave(const std::string& name) {
  static const std::map<std::string, Wave, std::less<>> waves = {
      {"additive", Wave::Additive}, {"partials", Wave::Partials}, {"fm", Wave::Fm},
      {"pluck", Wave::Pluck},       {"noise", Wave::Noise},       {"thump", Wave::Thump}};
  const auto found = waves.find(name);
  if (found == waves.end()) return std::nullopt;
  return found->second;
}

// Keys of every wave are accepted whichever wave is chosen; the renderer reads those its wave
// uses. Fields that are absent keep the defaults of Instrument.
bool ParseInstrument(const std::string& name, const Json& object, Instrument& out, std::string& error) {
  Fields fields(object, fmt::format("instrument '{}'", name), error);
  if (!fields.Allow({"wave", "env", "gain", "harmonics", "brightness", "detune", "partials", "ratio", "index",
                     "indexDecay", "damping", "q", "drop", "dropTime", "vibrato", "lowpass"})) {
    return false;
  }
  std::string waveName;
  if (!fields.String("wave", waveName, true)) return false;
  const auto wave = ParseWave(waveName);
  if (!wave) return fields.Fail(fmt::format("unknown wave '{}'", waveName));
  out.wave = *wave;
  if (fields.Has("env") && !ParseEnvelope(fields.Get("env"), out.envelope, fields)) return false;
  if (fields.Has("harmonics")) {
    const Json& harmonics = fields.Get("harmonics");
    if (!harmonics.is_array() || harmonics.empty()) return fields.Fail("'harmonics' must be a list of levels");
    // The list starts out as a single harmonic at full level, which a given list must replace
    // rather than extend.
    out.harmonics.clear();
    for (const Json& level : harmonics) {
      if (!level.is_number()) return fields.Fail("'harmonics' must be a list of levels");
      out.harmonics.push_back(level.get<float>());
    }
  }
  if (fields.Has("partials")) {
    const Json& partials = fields.Get("partials");
    if (!partials.is_array() || partials.empty())
      return fields.Fail("'partials' must be a list of [ratio, level, decay]");
    for (const Json& partial : partials) {
      // The ratio must be above 0, while a decay of 0 is allowed and means the partial does not
      // fade. The level has no limit on its sign.
      if (!partial.is_array() || partial.size() != 3 || !partial[0].is_number() || !partial[1].is_number() ||
          !partial[2].is_number() || partial[0].get<double>() <= 0 || partial[2].get<double>() < 0) {
        return fields.Fail("'partials' must be a list of [ratio, level, decay]");
      }
      out.partials.push_back({partial[0].get<float>(), partial[1].get<float>(), partial[2].get<float>()});
    }
  }
  // Unlike harmonics, partials have no default entry, so this wave would be silent without a list.
  if (out.wave == Wave::Partials && out.partials.empty()) return fields.Fail("a 'partials' wave needs 'partials'");
  if (fields.Has("vibrato")) {
    const Json& vibrato = fields.Get("vibrato");
    if (!vibrato.is_array() || vibrato.size() != 2 || !vibrato[0].is_number() || !vibrato[1].is_number()) {
      return fields.Fail("'vibrato' must be [rate Hz, depth cents]");
    }
    out.vibratoRate = vibrato[0].get<float>();
    out.vibratoCents = vibrato[1].get<float>();
  }
  // The chain stops at the first value out of range. The lower limits above 0 matter to the voice
  // code, which divides by `q` and `dropTime`.
  return fields.Number("gain", out.gain, 0, 10) && fields.Number("brightness", out.brightness, 0, 10) &&
         fields.Number("detune", out.detuneCents, 0, 100) && fields.Number("ratio", out.ratio, 0.01, 32) &&
         fields.Number("index", out.index, 0, 50) && fields.Number("indexDecay", out.indexDecay, 0, 20) &&
         fields.Number("damping", out.damping, 0, 1) && fields.Number("q", out.q, 0.1, 100) &&
         fields.Number("drop", out.drop, 1, 32) && fields.Number("dropTime", out.dropTime, 0.001, 2) &&
         fields.Number("lowpass", out.lowpass, 0, 22000);
}

// Everything a list of note rows needs from its surroundings.
struct Placement {
  double offset = 0;  // in the sound's units
  double secondsPerUnit = 1;
  // Semitones added to every pitch read from the rows.
  float transpose = 0;
  // The part's own position; a note's "pan" option is added to it.
  float pan = 0;
};

// A row is [at, length, pitch, velocity?, {"slide", "pan"}?]; a list of pitches makes a chord.
bool ParseNotes(const Json& rows, const Placement& placement, std::vector<Note>& out, Fields& fields) {
  // Notes are appended and `out` is never cleared, which lets a sequence call this once for each
  // pattern and gather the notes in one list.
  if (!rows.is_array()) return fields.Fail("'notes' must be a list of rows");
  for (size_t r = 0; r < rows.size(); ++r) {
    const Json& row = rows[r];
    // Rows are counted from 1 in messages, as in "sound 'x' part 1: note 3: ...".
    const auto fail = [&](std::string_view message) { return fields.Fail(fmt::format("note {}: {}", r + 1, message)); };
    if (!row.is_array() || row.size() < 3 || row.size() > 5)
      return fail("a row is [at, length, pitch, velocity, options]");
    // A length above 0 is needed later on, where the slide divides the elapsed time by it.
    if (!row[0].is_number() || !row[1].is_number() || row[0].get<double>() < 0 || row[1].get<double>() <= 0) {
      return fail("'at' must be at least 0 and 'length' above 0");
    }
    Note note;
    // Offset and row time are both in the sound's units, so they are added before the conversion.
    // At 120 beats a minute a unit is 0.5 s, and a row at 1 in a part at 4 starts at (4 + 1) * 0.5
    // = 2.5 s.
    note.at = (placement.offset + row[0].get<double>()) * placement.secondsPerUnit;
    note.length = row[1].get<double>() * placement.secondsPerUnit;
    note.pan = placement.pan;
    if (row.size() > 3) {
      if (!row[3].is_number() || row[3].get<double>() < 0 || row[3].get<double>() > 1) {
        return fail("velocity must be from 0 to 1");
      }
      note.velocity = row[3].get<float>();
    }
    if (row.size() > 4) {
      // The options report through the same error string, with the note's number added to the
      // part's context.
      Fields options(row[4], fmt::format("{}: note {}", fields.Where(), r + 1), fields.ErrorSink());
      float pan = 0;
      if (!options.Allow({"slide", "pan"}) || !options.Number("slide", note.slide, -96, 96) ||
          !options.Number("pan", pan, -1, 1)) {
        return false;
      }
      // Two offsets in range can add up to more than 1: a part at 0.8 and a note at 0.5 give 1.3,
      // held at 1.
      note.pan = std::clamp(note.pan + pan, -1.0f, 1.0f);
    }
    // A lone pitch becomes a list of one, so single notes and chords share the loop below.
    const Json pitches = row[2].is_array() ? row[2] : Json::array({row[2]});
    if (pitches.empty()) return fail("a chord needs at least one pitch");
    for (const Json& pitchValue : pitches) {
      const auto pitch = ParsePitch(pitchValue);
      if (!pitch) return fail(fmt::format("cannot read pitch {}", pitchValue.dump()));
      // Set afresh for each pitch of a chord; the other fields of `note` are shared by all of its
      // notes.
      note.pitch = *pitch + placement.transpose;
      if (note.pitch < 0 || note.pitch > 127) return fail("pitch is outside MIDI 0..127");
      out.push_back(note);
    }
  }
  return true;
}

struct Pattern {
  // In the units of the sound that plays it, so one pattern lasts 4 seconds in a sound without a
  // tempo and 4 beats in one with it.
  double length = 0;
  // Kept as raw JSON because the times and pitches depend on the part that plays the pattern. The
  // rows are therefore checked at each use, and errors in them name that part.
  Json notes;
};

bool ParsePart(const Json& object, size_t index, const std::map<std::string, Pattern>& patterns,
               const std::map<std::string, Instrument>& instruments, double secondsPerUnit, const std::string& sound,
               Part& out, std::string& error) {
  // Parts are counted from 1 in messages, like notes.
  Fields fields(object, fmt::format("sound '{}' part {}", sound, index + 1), error);
  if (!fields.Allow({"with", "notes", "pattern", "sequence", "at", "transpose", "gain", "pan"})) return false;
  if (!fields.String("with", out.instrument, true)) return false;
  if (!instruments.contains(out.instrument)) return fields.Fail(fmt::format("no instrument '{}'", out.instrument));
  Placement placement{.secondsPerUnit = secondsPerUnit};
  if (!fields.Number("at", placement.offset, 0, 3600) || !fields.Number("transpose", placement.transpose, -48, 48) ||
      !fields.Number("gain", out.gain, 0, 10) || !fields.Number("pan", placement.pan, -1, 1)) {
    return false;
  }
  // Counts how many of the three keys are present; none at all is refused just as two are.
  const int sources = fields.Has("notes") + fields.Has("pattern") + fields.Has("sequence");
  if (sources != 1) return fields.Fail("give exactly one of 'notes', 'pattern' or 'sequence'");
  if (fields.Has("notes")) return ParseNotes(fields.Get("notes"), placement, out.notes, fields);

  // A sequence plays patterns back to back; an item may be [name, semitones] to move one, so a chord shape serves
  // every chord.
  const Json items = fields.Has("pattern") ? Json::array({fields.Get("pattern")}) : fields.Get("sequence");
  const char* const shape = "'sequence' must list pattern names or [name, semitones]";
  if (!items.is_array() || items.empty()) return fields.Fail(shape);
  // The part's own transposition is saved because the loop overwrites the one in `placement`.
  // Items moved by 5 and then 7 thus get 5 and 7 on top of it, not 5 and 12.
  const float transpose = placement.transpose;
  for (const Json& item : items) {
    const bool moved = item.is_array() && item.size() == 2 && item[0].is_string() && item[1].is_number();
    if (!item.is_string() && !moved) return fields.Fail(shape);
    const std::string name = moved ? item[0].get<std::string>() : item.get<std::string>();
    const auto pattern = patterns.find(name);
    if (pattern == patterns.end()) return fields.Fail(fmt::format("no pattern '{}'", name));
    placement.transpose = transpose + (moved ? item[1].get<float>() : 0.0f);
    if (!ParseNotes(pattern->second.notes, placement, out.notes, fields)) return false;
    // The next pattern starts after the declared length, not after the last note ends, so notes
    // may ring on into it and trailing rests are kept. With a part at 2 and patterns of length 4,
    // they start at 2, 6 and 10.
    placement.offset += pattern->second.length;
  }
  return true;
}

// Reports as "sound 'x' echo: ..." in the sound's error string. When the key is absent this is not
// called and the mix stays 0.
bool ParseEcho(const Json& object, Echo& out, Fields& parent) {
  Fields fields(object, parent.Where() + " echo", parent.ErrorSink());
  return fields.Allow({"delay", "feedback", "mix"}) && fields.Number("delay", out.delay, 0.001, 2) &&
         fields.Number("feedback", out.feedback, 0, 0.95) && fields.Number("mix", out.mix, 0, 1);
}

bool ParseReverb(const Json& object, Reverb& out, Fields& parent) {
  Fields fields(object, parent.Where() + " reverb", parent.ErrorSink());
  return fields.Allow({"size", "mix"}) && fields.Number("size", out.size, 0, 1) && fields.Number("mix", out.mix, 0, 1);
}

// `score` must already hold the instruments and the sounds that come before this one. `out` is
// expected to be freshly made, since parts are appended to it.
bool ParseSound(const std::string& name, const Json& object, const Score& score,
                const std::map<std::string, Pattern>& patterns, Sound& out, std::string& error) {
  Fields fields(object, fmt::format("sound '{}'", name), error);
  // This list covers both forms of a sound; the branch for "like" narrows it again.
  if (!fields.Allow(
          {"like", "transpose", "tempo", "stereo", "loop", "parts", "lowpass", "highpass", "echo", "reverb", "peak"})) {
    return false;
  }
  float transpose = 0;
  if (!fields.Number("transpose", transpose, -48, 48)) return false;

  // A sound "like" an earlier one takes all of it, moved by "transpose": the same motif at another pitch.
  if (fields.Has("like")) {
    // Every other key is refused here, since the copy below would otherwise silently ignore it.
    if (!fields.Allow({"like", "transpose"})) return false;
    std::string model;
    if (!fields.String("like", model, true)) return false;
    // Only the sounds finished so far can be found, so a sound cannot be like itself and no circle
    // can form.
    const Sound* found = score.Find(model);
    if (found == nullptr) return fields.Fail(fmt::format("'like' names no earlier sound '{}'", model));
    // The copy brings loop, effects, peak and notes already in seconds. Its pitches include the
    // model's own transposition, so a sound 3 above one that is itself 2 above a third ends up 5
    // above the third.
    out = *found;
  } else {
    double tempo = 0;
    if (!fields.Number("tempo", tempo, 20, 400) || !fields.Bool("stereo", out.stereo) ||
        !fields.Number("loop", out.loop, 0, 3600) || !fields.Number("lowpass", out.lowpass, 0, 22000) ||
        !fields.Number("highpass", out.highpass, 0, 22000) || !fields.Number("peak", out.peakDb, -40, -0.5)) {
      return false;
    }
    // A tempo of 0 means none was given and units are seconds. A given one is at least 20, so 120
    // yields 0.5 s for a beat.
    const double secondsPerUnit = tempo > 0 ? 60.0 / tempo : 1.0;
    // The loop is written in the same units as the notes: 16 beats at 120 become 8 s.
    out.loop *= secondsPerUnit;
    if (fields.Has("echo") && !ParseEcho(fields.Get("echo"), out.echo, fields)) return false;
    if (fields.Has("reverb") && !ParseReverb(fields.Get("reverb"), out.reverb, fields)) return false;
    if (!fields.Has("parts") || !fields.Get("parts").is_array() || fields.Get("parts").empty()) {
      return fields.Fail("'parts' must be a non-empty list");
    }
    const Json& parts = fields.Get("parts");
    for (size_t i = 0; i < parts.size(); ++i) {
      Part part;
      if (!ParsePart(parts[i], i, patterns, score.instruments, secondsPerUnit, name, part, error)) return false;
      out.parts.push_back(std::move(part));
    }
  }
  // Set after the branches because copying a model also copies its name.
  out.name = name;
  // Applies to both forms. ParseNotes has checked the pitches of a part before this shift, so they
  // are checked once more after it.
  for (Part& part : out.parts) {
    for (Note& note : part.notes) {
      note.pitch += transpose;
      if (note.pitch < 0 || note.pitch > 127) return fields.Fail("a transposed pitch is outside MIDI 0..127");
    }
  }
  return true;
}

}  // namespace

// Null when no sound has the name. The pointer leads into `sounds` and does not survive the vector
// growing.
const Sound* Score::Find(std::string_view name) const {
  const auto found = std::find_if(sounds.begin(), sounds.end(), [&](const Sound& sound) { return sound.name == name; });
  return found == sounds.end() ? nullptr : &*found;
}

std::optional<Score> ParseScore(std::string_view text, std::string& error) {
  // Fail writes only into an empty string, so text left from an earlier call would hide the new
  // error.
  error.clear();
  // With exceptions switched off, bad JSON comes back as a discarded value, which is tested next.
  const Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    error = "the score is not valid JSON";
    return std::nullopt;
  }
  Fields fields(root, "score", error);
  if (!fields.Allow({"instruments", "patterns", "sounds"})) return std::nullopt;
  if (!fields.Has("instruments") || !fields.Has("sounds") || !fields.Get("instruments").is_object() ||
      !fields.Get("sounds").is_object()) {
    fields.Fail("needs 'instruments' and 'sounds' objects");
    return std::nullopt;
  }

  Score score;
  for (const auto& [name, object] : fields.Get("instruments").items()) {
    Instrument instrument;
    if (!ParseInstrument(name, object, instrument, error)) return std::nullopt;
    score.instruments.emplace(name, std::move(instrument));
  }

  std::map<std::string, Pattern> patterns;
  if (fields.Has("patterns")) {
    if (!fields.Get("patterns").is_object()) {
      fields.Fail("'patterns' must be an object");
      return std::nullopt;
    }
    for (const auto& [name, object] : fields.Get("patterns").items()) {
      Fields pattern(object, fmt::format("pattern '{}'", name), error);
      Pattern parsed;
      if (!pattern.Allow({"length", "notes"}) || !pattern.Number("length", parsed.length, 0.001, 3600)) {
        return std::nullopt;
      }
      // Number lets an absent key pass, so presence needs its own test.
      if (!pattern.Has("length") || !pattern.Has("notes")) {
        pattern.Fail("needs 'length' and 'notes'");
        return std::nullopt;
      }
      parsed.notes = pattern.Get("notes");
      patterns.emplace(name, std::move(parsed));
    }
  }

  // The ordered JSON type keeps the keys as written in the file. Both "like", which looks back at
  // earlier sounds, and the order of `score.sounds` depend on this; the library's default type
  // would sort them by name.
  for (const auto& [name, object] : fields.Get("sounds").items()) {
    Sound sound;
    if (!ParseSound(name, object, score, patterns, sound, error)) return std::nullopt;
    score.sounds.push_back(std::move(sound));
  }
  return score;
}

std::optional<Score> LoadScore(const std::string& path, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = fmt::format("cannot read the score '{}'", path);
    return std::nullopt;
  }
  std::ostringstream text;
  text << file.rdbuf();
  auto score = ParseScore(text.str(), error);
  // Only parse errors need the path put in front; the message for an unreadable file already
  // contains it.
  if (!score) error = fmt::format("{}: {}", path, error);
  return score;
}

}  // namespace sound
