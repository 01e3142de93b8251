// A keyframe clip: named tracks of curves over time, each driving one channel of the node an animator sits on
// or of a descendant found by relative path, plus events at times that call handlers by name. Clips are shared,
// read-only data (loaded by the ClipLibrary or built in code) played by Animators.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/curve.h"

namespace engine {

enum class ClipChannel : uint8_t {
  PositionX,
  PositionY,
  PositionZ,
  AnchoredX,
  AnchoredY,
  ScaleX,
  ScaleY,
  ScaleZ,
  Scale,  // uniform
  EulerX,
  EulerY,
  EulerZ,
  Alpha,  // the target's AlphaGroup
  TintR,
  TintG,
  TintB,
  TintA,  // through Animatable::SetAnimatedTint
  Width,
  Height,
  Active,  // on at 0.5 and above; best keyed with steps
  Float,   // a named float of an Animatable component
};

// "position.x", "scale", "euler.z", "tint.a", "size.x", "active", ...; "float:<name>" is Float.
std::optional<ClipChannel> ChannelFromName(std::string_view name);
std::string_view ChannelName(ClipChannel channel);

struct ClipTrack {
  std::string path;  // relative to the animator's node; empty for the node itself
  ClipChannel channel = ClipChannel::PositionX;
  std::string property;  // the name of a Float channel
  Curve curve;
};

struct ClipEvent {
  float time = 0;
  std::string name;
  std::optional<int> intArg;
};

class Clip {
 public:
  explicit Clip(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  // The set length, else the time of the last key or event.
  float Length() const;
  void SetLength(float seconds) { length_ = seconds; }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }

  // The new track's curve, to be keyed at once: the reference lasts until the next track is added.
  Curve& AddTrack(std::string path, ClipChannel channel, std::string property = {});
  void AddEvent(float time, std::string name, std::optional<int> intArg = std::nullopt);

  const std::vector<ClipTrack>& Tracks() const { return tracks_; }
  // In time order; events at one time keep the order they were added in.
  const std::vector<ClipEvent>& Events() const { return events_; }

 private:
  std::string name_;
  std::optional<float> length_;
  bool loop_ = false;
  std::vector<ClipTrack> tracks_;
  std::vector<ClipEvent> events_;
};

}  // namespace engine
