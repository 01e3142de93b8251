// The clips of the game by name, loaded from JSON files (assets/clips/*.json) or added from code. The app owns
// one and hands clips to the animators it builds.
//
// A file holds {"clips": [...]}; a clip is
//   {"name": "dialog_center_in", "length": 0.25, "loop": false,
//    "tracks": [{"path": "", "channel": "scale", "keys": [
//        [0, 0.6, "OutBack"],
//        [0.25, 1]]}],
//    "events": [
//        [0.25, "OnShowFinish"],
//        [0.1, "SetMultiple", 3]]}
// A key row is [time, value], with an ease for the segment it opens ("OutBack"), "step", or two Hermite tangents
// [time, value, in, out]. Vector channels ("position", "anchored", "euler", "size", "tint", and "scale" keyed with
// arrays) take arrays for values and tangents and become one track per component. "path" names a descendant
// ("" or absent: the node itself); "length" and "loop" may be left out. Times rise strictly within a track.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/clip.h"

namespace engine {

class ClipLibrary {
 public:
  // Adds every clip of the text; on any fault nothing of it is added, and one log line names the source, the
  // clip and the row.
  bool LoadText(std::string_view text, std::string_view source);
  bool LoadFile(const std::string& path);
  // Every *.json file of the folder, in name order; false if any fails (the others still load).
  bool LoadFolder(const std::string& folder);
  // False (and a log line) when the name is taken.
  bool Add(std::shared_ptr<const Clip> clip);

  std::shared_ptr<const Clip> Find(std::string_view name) const;
  size_t Size() const { return clips_.size(); }

 private:
  std::map<std::string, std::shared_ptr<const Clip>, std::less<>> clips_;
};

}  // namespace engine
