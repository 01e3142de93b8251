// The Animator plays keyframe clips on its node and the nodes under it: a set of named states (a clip each, with
// speed and looping), triggers and transitions between states, and an event sink that turns clip events into
// calls. It belongs to the node it animates; like any component it gets no updates while inactive or disabled,
// so its pose and events then stand still. Switched back on (SetEnabled) it goes on where it was; when its
// node becomes active again it enters the default state afresh.
//
// Timing: Play shows the new state's first pose at once; its clock runs from the animator's next update, which
// fires the events of each pass over their time exactly once, in time order, however large the step. A looping
// state fires an event at its end and one at its start both at every wrap. A state that does not loop writes its
// last pose once and then leaves the nodes to others. A handler may destroy the node, deactivate it, disable the
// animator or play another state: the events of the old pass then stop.
//
// Every property a clip touches is remembered as it was when first bound; Rebind puts them all back.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/component.h"
#include "engine/node.h"

namespace engine {

struct AnimatorTransition {
  std::string from;  // empty: from any state
  std::string to;
  std::string trigger;  // empty: no trigger needed
  bool atEnd = false;   // only once the state has played through
};

class Animator final : public Component {
 public:
  static constexpr int kExecutionOrder = 1000;  // after ordinary updates, before late updates
  int ExecutionOrder() const override { return kExecutionOrder; }

  // `loop` overrides the clip's own setting.
  bool AddState(std::string name, std::shared_ptr<const Clip> clip, float speed = 1,
                std::optional<bool> loop = std::nullopt);
  bool HasState(std::string_view name) const { return Find(name) >= 0; }
  // Entered when the animator is enabled; the first state added unless set.
  void SetDefaultState(std::string name) { defaultState_ = std::move(name); }
  // False (and a log line) for unknown states or a transition that would need nothing.
  bool AddTransition(AnimatorTransition transition);

  // Plays a state by its exact name from a point of its length. While the animator is inactive the request is
  // kept and played when it is next enabled, in place of the default state.
  bool Play(std::string_view state, float normalizedTime = 0);
  // The first state (in the order added) whose name contains `part`.
  bool PlayLike(std::string_view part, float normalizedTime = 0);
  // Empty before any state has been entered.
  const std::string& CurrentState() const;
  // A state is current and is looping or has not reached its end.
  bool IsPlaying() const;
  // Time into the state over its length; the whole part counts the passes of a looping state.
  float NormalizedTime() const;
  // Seconds of one pass of the current state at its own speed and the animator's.
  float CurrentDuration() const;
  float StateDuration(std::string_view state) const;
  // The clip of the current state; null before any state has been entered.
  const Clip* CurrentClip() const;
  // The first clip of that name, in the order its states were added.
  const Clip* FindClip(std::string_view clipName) const;

  void SetTrigger(std::string_view trigger);
  void ResetTrigger(std::string_view trigger);
  bool IsTriggerSet(std::string_view trigger) const;

  void SetSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }
  float Speed() const { return speed_; }
  void SetUnscaledTime(bool unscaled) { unscaled_ = unscaled; }
  bool UnscaledTime() const { return unscaled_; }

  // Puts every property the clips have touched back as it was when first bound, forgets triggers and bindings
  // (paths are looked up again) and returns to the default state.
  void Rebind();

  void On(std::string event, std::function<void()> handler);
  // For events that carry an int; events without one pass 0.
  void On(std::string event, std::function<void(int)> handler);
  void OnAnyEvent(std::function<void(const ClipEvent&)> handler);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  struct State {
    std::string name;
    std::shared_ptr<const Clip> clip;
    float speed = 1;
    bool loop = false;
  };
  static constexpr size_t kChannels = static_cast<size_t>(ClipChannel::Float);
  struct NodeBinding {
    std::string path;
    Ref<Node> node;
    uint32_t animated = 0;  // channels ever bound, by bit
    uint32_t staged = 0;    // channels set by the sample being written
    std::array<float, kChannels> defaults{};
    std::array<float, kChannels> values{};
    glm::vec3 euler{0};  // as last written, so an unanimated axis keeps angles beyond 180
  };
  struct FloatBinding {
    std::string path;
    std::string name;
    Ref<Component> component;
    float defaultValue = 0;
  };
  struct TrackBinding {
    int node = -1;
    int value = -1;
  };
  struct Handler {
    std::function<void()> plain;
    std::function<void(int)> withInt;
  };

  int Find(std::string_view name) const;
  int DefaultIndex() const;
  void Enter(int index, float normalizedTime);
  void Advance(float dt);
  bool TakeTransition();
  bool Live(uint64_t generation) const;
  void FireEvents(const Clip& clip, double from, double to, bool includeFrom, bool loop, uint64_t generation);
  void Dispatch(const ClipEvent& event, uint64_t generation);
  void Sample(const Clip& clip, float time);
  const std::vector<TrackBinding>& Bind(const Clip& clip);
  int BindNode(const std::string& path);
  int BindFloat(const std::string& path, const std::string& name);
  void Apply(NodeBinding& binding);

  std::vector<State> states_;
  std::vector<AnimatorTransition> transitions_;
  std::string defaultState_;
  int current_ = -1;
  double time_ = 0;
  bool fresh_ = false;  // the events at the entry time are still to fire
  bool ended_ = false;  // a state that does not loop has written its last pose
  uint64_t generation_ = 0;
  std::optional<std::pair<std::string, float>> pending_;
  bool wantDefault_ = false;
  bool resumeOnEnable_ = false;
  std::vector<std::string> triggers_;
  float speed_ = 1;
  bool unscaled_ = false;

  std::vector<NodeBinding> nodes_;
  std::vector<FloatBinding> floats_;
  std::map<const Clip*, std::vector<TrackBinding>> clipBindings_;

  std::map<std::string, std::vector<Handler>, std::less<>> handlers_;
  std::vector<std::function<void(const ClipEvent&)>> anyHandlers_;
};

}  // namespace engine
