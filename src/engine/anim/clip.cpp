/*
 * Maps channel names to ClipChannel and back, and builds clips: AddTrack and AddEvent fill them,
 * and Length measures them when no length was set.
 */
#include "engine/anim/clip.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// Must follow the order of ClipChannel, since both lookups turn a place in one into a place in the
// other.
constexpr std::array<std::string_view, 21> kChannelNames{
    "position.x", "position.y", "position.z", "anchored.x", "anchored.y", "scale.x", "scale.y",
    "scale.z",    "scale",      "euler.x",    "euler.y",    "euler.z",    "alpha",   "tint.r",
    "tint.g",     "tint.b",     "tint.a",     "size.x",     "size.y",     "active",  "float"};

}  // namespace

std::optional<ClipChannel> ChannelFromName(std::string_view name) {
  if (name.starts_with("float:")) return ClipChannel::Float;
  // Leaves out the last entry, so a bare "float" without a property name is not a channel.
  for (size_t i = 0; i + 1 < kChannelNames.size(); ++i) {
    if (kChannelNames[i] == name) return static_cast<ClipChannel>(i);
  }
  return std::nullopt;
}

std::string_view ChannelName(ClipChannel channel) { return kChannelNames[static_cast<size_t>(channel)]; }

float Clip::Length() const {
  if (length_) return *length_;
  float end = 0;
  for (const auto& t : tracks_) end = std::max(end, t.curve.EndTime());
  for (const auto& e : events_) end = std::max(end, e.time);
  return end;
}

Curve& Clip::AddTrack(std::string path, ClipChannel channel, std::string property) {
  tracks_.push_back({std::move(path), channel, std::move(property), {}});
  return tracks_.back().curve;
}

void Clip::AddEvent(float time, std::string name, std::optional<int> intArg) {
  // Inserting after events of equal time is what keeps their order of adding.
  auto it =
      std::upper_bound(events_.begin(), events_.end(), time, [](float t, const ClipEvent& e) { return t < e.time; });
  events_.insert(it, ClipEvent{time, std::move(name), intArg});
}

}  // namespace engine
