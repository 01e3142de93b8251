/*
 * Turns JSON text into clips and keeps them by name for lookup. LoadFolder calls LoadFile for its
 * files, and that hands the text to LoadText, where a Parser checks and builds one clip after
 * another. A document is taken whole or not at all: its clips are gathered aside and enter the
 * library after the last one has passed. Names are unique across everything loaded or added.
 */
#include "engine/anim/clip_library.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "engine/log.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// The components of the vector channels, by name.
const std::map<std::string_view, std::vector<ClipChannel>, std::less<>>& VectorChannels() {
  // The order within a list matters: the first number of a key's array goes to the first channel,
  // and so on. Of these names only "scale" is also a channel of its own.
  static const std::map<std::string_view, std::vector<ClipChannel>, std::less<>> channels{
      {"position", {ClipChannel::PositionX, ClipChannel::PositionY, ClipChannel::PositionZ}},
      {"anchored", {ClipChannel::AnchoredX, ClipChannel::AnchoredY}},
      {"scale", {ClipChannel::ScaleX, ClipChannel::ScaleY, ClipChannel::ScaleZ}},
      {"euler", {ClipChannel::EulerX, ClipChannel::EulerY, ClipChannel::EulerZ}},
      {"size", {ClipChannel::Width, ClipChannel::Height}},
      {"tint", {ClipChannel::TintR, ClipChannel::TintG, ClipChannel::TintB, ClipChannel::TintA}},
  };
  return channels;
}

// Builds a clip from its JSON and logs what is wrong at the place where it is found. Callers just
// pass the false or null upwards, so a refused document gives one log line. The source name is
// held as a view and must outlive the parser.
class Parser {
 public:
  explicit Parser(std::string_view source) : source_(source) {}

  // The place grows more exact on the way down, as in "walk.json: clip 'walk', track 2, key 3:
  // ...". An empty place leaves that part out.
  bool Fail(const std::string& where, const std::string& what) {
    Log::Error("{}: {}{}", source_, where.empty() ? "" : where + ": ", what);
    return false;
  }

  std::shared_ptr<Clip> Refuse(const std::string& where, const std::string& what) {
    Fail(where, what);
    return nullptr;
  }

  // Makes a misspelt field an error instead of a setting silently ignored; extra receives the
  // first unknown key.
  static bool OnlyKeys(const Json& object, std::initializer_list<std::string_view> allowed, std::string& extra) {
    for (const auto& [key, value] : object.items()) {
      if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
        extra = key;
        return false;
      }
    }
    return true;
  }

  // Reads one component (or the only value) of a number-or-array field.
  static bool Component(const Json& v, size_t width, size_t i, float& out) {
    // Width 0 stands for a plain number, and i is then unused. Otherwise the array must have
    // exactly width entries, which also keeps v[i] in range.
    if (width == 0) {
      if (!v.is_number()) return false;
      out = v.get<float>();
      return true;
    }
    if (!v.is_array() || v.size() != width || !v[i].is_number()) return false;
    out = v[i].get<float>();
    return true;
  }

  // Reads one track entry, which becomes one clip track per component: a "position" entry adds
  // three, all with the same path and key times. Nothing is added to the clip until all keys have
  // passed.
  bool Track(const Json& t, const std::string& where, Clip& clip) {
    if (!t.is_object()) return Fail(where, "a track is an object");
    std::string extra;
    if (!OnlyKeys(t, {"path", "channel", "keys"}, extra)) return Fail(where, "unknown field '" + extra + "'");
    std::string path;
    if (t.contains("path")) {
      if (!t["path"].is_string()) return Fail(where, "'path' is a string");
      path = t["path"].get<std::string>();
    }
    if (!t.contains("channel") || !t["channel"].is_string()) return Fail(where, "'channel' is missing");
    const std::string channel = t["channel"].get<std::string>();
    if (!t.contains("keys") || !t["keys"].is_array() || t["keys"].empty()) return Fail(where, "'keys' is missing");
    const Json& keys = t["keys"];
    // A vector channel when keyed with arrays ("scale" alone is uniform).
    std::vector<ClipChannel> targets;
    std::string property;
    // The first key alone decides the form. If later keys differ from it, Component refuses them
    // below.
    const bool arrays = keys[0].is_array() && keys[0].size() >= 2 && keys[0][1].is_array();
    // "scale" with plain numbers falls through to the uniform channel. The other vector names have
    // no such meaning, so plain numbers under "position" are refused at the first key for not
    // being arrays.
    if (auto it = VectorChannels().find(channel); it != VectorChannels().end() && (arrays || channel != "scale")) {
      targets = it->second;
    } else if (auto c = ChannelFromName(channel)) {
      targets = {*c};
      if (*c == ClipChannel::Float) {
        // Skips the six characters of "float:", so "float:glow" leaves "glow".
        property = channel.substr(6);
        if (property.empty()) return Fail(where, "'float:' needs a property name");
      }
    } else {
      return Fail(where, "unknown channel '" + channel + "'");
    }
    const size_t width = targets.size() > 1 ? targets.size() : 0;
    std::vector<Curve> curves(targets.size());
    // Below any allowed time, so that a first key at 0 passes. From then on times must strictly
    // rise, and two keys at the same time are refused.
    float lastTime = -1;
    for (size_t k = 0; k < keys.size(); ++k) {
      const std::string at = where + ", key " + std::to_string(k + 1);
      const Json& row = keys[k];
      if (!row.is_array() || row.size() < 2 || row.size() > 4 || !row[0].is_number()) {
        return Fail(at, "a key is [time, value], [time, value, ease] or [time, value, in, out]");
      }
      const float time = row[0].get<float>();
      if (time < 0 || time <= lastTime) return Fail(at, "times must be positive and rise");
      lastTime = time;
      // A key of two entries keeps these settings and is eased linearly.
      KeyShape shape = KeyShape::Ease;
      Ease ease = Ease::Linear;
      if (row.size() == 3) {
        if (!row[2].is_string()) return Fail(at, "the third entry is an ease name or \"step\"");
        const std::string name = row[2].get<std::string>();
        if (name == "step") {
          shape = KeyShape::Step;
        } else if (auto e = EaseFromName(name)) {
          ease = *e;
        } else {
          return Fail(at, "unknown ease '" + name + "'");
        }
      } else if (row.size() == 4) {
        shape = KeyShape::Hermite;
      }
      // Splits the row over the curves: [0, [1, 2, 3]] under "position" puts 1, 2 and 3 at time 0
      // into the x, y and z curves. Shape and ease are shared by the components, while four-entry
      // keys carry separate tangents for each.
      for (size_t i = 0; i < curves.size(); ++i) {
        Keyframe key{.time = time, .shape = shape, .ease = ease};
        if (!Component(row[1], width, i, key.value)) {
          return Fail(at, width ? "the value is an array of " + std::to_string(width) + " numbers"
                                : std::string("the value is a number"));
        }
        if (shape == KeyShape::Hermite &&
            (!Component(row[2], width, i, key.inTangent) || !Component(row[3], width, i, key.outTangent))) {
          return Fail(at, "tangents are shaped like the value");
        }
        curves[i].Add(key);
      }
    }
    // The curve is assigned in the same statement because the reference AddTrack returns does not
    // outlast the next AddTrack.
    for (size_t i = 0; i < curves.size(); ++i) clip.AddTrack(path, targets[i], property) = std::move(curves[i]);
    return true;
  }

  // Returns null as soon as anything is wrong, and the partly built clip is dropped with it. The
  // name is settled first so that later messages can use it.
  std::shared_ptr<Clip> ClipOf(const Json& c, size_t index) {
    // Counted from one for the reader, and used until the clip's name is known.
    std::string where = "clip " + std::to_string(index + 1);
    if (!c.is_object()) return Refuse(where, "a clip is an object");
    if (!c.contains("name") || !c["name"].is_string() || c["name"].get<std::string>().empty()) {
      return Refuse(where, "'name' is missing");
    }
    where = "clip '" + c["name"].get<std::string>() + "'";
    std::string extra;
    if (!OnlyKeys(c, {"name", "length", "loop", "tracks", "events"}, extra)) {
      return Refuse(where, "unknown field '" + extra + "'");
    }
    auto clip = std::make_shared<Clip>(c["name"].get<std::string>());
    if (c.contains("loop")) {
      if (!c["loop"].is_boolean()) return Refuse(where, "'loop' is true or false");
      clip->SetLoop(c["loop"].get<bool>());
    }
    if (c.contains("tracks")) {
      if (!c["tracks"].is_array()) return Refuse(where, "'tracks' is a list");
      for (size_t i = 0; i < c["tracks"].size(); ++i) {
        if (!Track(c["tracks"][i], where + ", track " + std::to_string(i + 1), *clip)) return nullptr;
      }
    }
    if (c.contains("events")) {
      if (!c["events"].is_array()) return Refuse(where, "'events' is a list");
      for (size_t i = 0; i < c["events"].size(); ++i) {
        const Json& e = c["events"][i];
        const std::string at = where + ", event " + std::to_string(i + 1);
        // The size is tested before the entries are looked at, so e[2] is touched only when there
        // are three.
        if (!e.is_array() || e.size() < 2 || e.size() > 3 || !e[0].is_number() || !e[1].is_string() ||
            (e.size() == 3 && !e[2].is_number_integer())) {
          return Refuse(at, R"(an event is [time, "name"] or [time, "name", int])");
        }
        const float time = e[0].get<float>();
        if (time < 0) return Refuse(at, "time is negative");
        std::optional<int> arg;
        if (e.size() == 3) arg = e[2].get<int>();
        clip->AddEvent(time, e[1].get<std::string>(), arg);
      }
    }
    // Comes after the events because it is checked against them: with length 1 an event at 1 is
    // accepted and one at 1.5 refused. Without a length the clip measures itself by its last key
    // or event. Keys past the length are not refused.
    if (c.contains("length")) {
      if (!c["length"].is_number() || c["length"].get<float>() < 0) {
        return Refuse(where, "'length' is a number of seconds");
      }
      const float length = c["length"].get<float>();
      for (const auto& e : clip->Events()) {
        if (e.time > length) return Refuse(where, "event '" + e.name + "' lies past the length");
      }
      clip->SetLength(length);
    }
    return clip;
  }

 private:
  std::string_view source_;
};

}  // namespace

bool ClipLibrary::LoadText(std::string_view text, std::string_view source) {
  Parser parser(source);
  // The last argument turns exceptions off, so malformed text comes back as a discarded value,
  // tested next.
  const Json doc = Json::parse(text, nullptr, false);
  if (doc.is_discarded()) return parser.Fail("", "not valid JSON");
  // Exactly one top-level field is allowed. The object test stands first because the later ones
  // look inside.
  if (!doc.is_object() || !doc.contains("clips") || !doc["clips"].is_array() || doc.size() != 1) {
    return parser.Fail("", "expected {\"clips\": [...]}");
  }
  std::vector<std::shared_ptr<Clip>> loaded;
  for (size_t i = 0; i < doc["clips"].size(); ++i) {
    auto clip = parser.ClipOf(doc["clips"][i], i);
    if (!clip) return false;
    // Looks for the name among the clips of this document, which are not in the library yet; the
    // next line covers those that are.
    const bool twice =
        std::any_of(loaded.begin(), loaded.end(), [&](const auto& c) { return c->Name() == clip->Name(); });
    if (twice || clips_.contains(clip->Name())) return parser.Fail("clip '" + clip->Name() + "'", "the name is taken");
    loaded.push_back(std::move(clip));
  }
  // Reached when the whole document has passed, with names already known to be free, so no
  // insertion is turned away.
  for (auto& clip : loaded) clips_.emplace(clip->Name(), std::move(clip));
  return true;
}

bool ClipLibrary::LoadFile(const std::string& path) {
  const auto text = ReadFile(path);
  if (!text) {
    Log::Error("{}: cannot be read", path);
    return false;
  }
  // Only the file name goes into messages. The temporary string lives until LoadText returns,
  // which is as long as the parser's view of it is needed.
  return LoadText(*text, std::filesystem::path(path).filename().string());
}

// Takes the ".json" files directly in the folder and does not go into subfolders. An empty folder
// counts as success.
bool ClipLibrary::LoadFolder(const std::string& folder) {
  std::error_code error;
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path().string());
  }
  if (error) {
    Log::Error("{}: clip folder cannot be read", folder);
    return false;
  }
  // Directory order is unspecified. Sorting makes the outcome repeatable when two files claim the
  // same name: the first by path keeps it and the other file is refused.
  std::sort(files.begin(), files.end());
  bool ok = true;
  // The call stands before the && so that the remaining files are still loaded after one has
  // failed.
  for (const auto& f : files) ok = LoadFile(f) && ok;
  return ok;
}

// The way in for clips built in code, under the same naming rule as loaded ones. A clip already
// present is kept and not replaced.
bool ClipLibrary::Add(std::shared_ptr<const Clip> clip) {
  if (!clip || clip->Name().empty() || clips_.contains(clip->Name())) {
    Log::Error("Clips: '{}' cannot be added twice or unnamed", clip ? clip->Name() : "");
    return false;
  }
  clips_.emplace(clip->Name(), std::move(clip));
  return true;
}

// An unknown name gives null without a log line; Animator::AddState reports it if the result is
// passed on. The caller shares ownership, so a clip in use does not depend on the library's
// lifetime.
std::shared_ptr<const Clip> ClipLibrary::Find(std::string_view name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second;
}

}  // namespace engine
