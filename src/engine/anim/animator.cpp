/*
 * Each update runs Advance, which takes a due transition, moves the clock, writes the pose, fires
 * the events passed and then looks for a transition again. Enter starts a state: it sets the
 * clock, writes the first pose and raises generation_. Pose writes and event handlers run outside
 * code that may replace the state underneath, so long steps keep the generation they began with
 * and ask Live before going on. Sample resolves a clip's tracks through Bind, stages the values
 * per node and leaves the writing to Apply. Bind also records the values it finds before the first
 * write, which Rebind writes back later.
 */
#include "engine/anim/animator.h"

#include <cmath>

#include "engine/anim/alpha_group.h"
#include "engine/anim/animatable.h"
#include "engine/log.h"
#include "engine/world.h"

namespace engine {
namespace {

// A looping state with a very short clip under a very long step fires the events of its last passes only.
constexpr int64_t kMaxPassesPerStep = 256;

// One bit per channel, by its place in the enum: ScaleX is entry 5, so its bit is 32. The 21
// channels fit in 32 bits; an enum grown past 32 entries would need a wider mask here and in
// NodeBinding.
constexpr uint32_t Bit(ClipChannel c) { return 1u << static_cast<uint32_t>(c); }
constexpr uint32_t kPosition = Bit(ClipChannel::PositionX) | Bit(ClipChannel::PositionY) | Bit(ClipChannel::PositionZ);
constexpr uint32_t kAnchored = Bit(ClipChannel::AnchoredX) | Bit(ClipChannel::AnchoredY);
// Holds the uniform channel as well as the axes, so that Apply merges both kinds into one scale
// write.
constexpr uint32_t kScale =
    Bit(ClipChannel::ScaleX) | Bit(ClipChannel::ScaleY) | Bit(ClipChannel::ScaleZ) | Bit(ClipChannel::Scale);
constexpr uint32_t kEuler = Bit(ClipChannel::EulerX) | Bit(ClipChannel::EulerY) | Bit(ClipChannel::EulerZ);
constexpr uint32_t kTint =
    Bit(ClipChannel::TintR) | Bit(ClipChannel::TintG) | Bit(ClipChannel::TintB) | Bit(ClipChannel::TintA);
constexpr uint32_t kSize = Bit(ClipChannel::Width) | Bit(ClipChannel::Height);

// The tint of a node is that of its first live component that reports one. Reading and writing
// both go through here, so the recorded default and the animated value concern the same component
// as long as the node's components stay the same.
Animatable* TintOf(const Node& node) {
  for (const auto& c : node.Components()) {
    if (c->IsDestroying()) continue;
    auto* a = dynamic_cast<Animatable*>(c.get());
    if (a && a->AnimatedTint()) return a;
  }
  return nullptr;
}

// Reads the value a channel has now, for Bind to keep as the default. The angles come from the
// caller's remembered set, not from the node. Where a component is missing, alpha and tint read as
// 1, which is what Rebind will then write.
float Read(const Node& n, ClipChannel c, const glm::vec3& euler) {
  switch (c) {
    case ClipChannel::PositionX:
      return n.LocalPosition().x;
    case ClipChannel::PositionY:
      return n.LocalPosition().y;
    case ClipChannel::PositionZ:
      return n.LocalPosition().z;
    case ClipChannel::AnchoredX:
      return n.AnchoredPosition().x;
    case ClipChannel::AnchoredY:
      return n.AnchoredPosition().y;
    case ClipChannel::ScaleX:
      return n.LocalScale().x;
    case ClipChannel::ScaleY:
      return n.LocalScale().y;
    case ClipChannel::ScaleZ:
      return n.LocalScale().z;
    case ClipChannel::Scale:
      return n.LocalScale().x;
    case ClipChannel::EulerX:
      return euler.x;
    case ClipChannel::EulerY:
      return euler.y;
    case ClipChannel::EulerZ:
      return euler.z;
    case ClipChannel::Alpha: {
      const auto* g = n.Get<AlphaGroup>();
      return g ? g->Alpha() : 1.0f;
    }
    case ClipChannel::TintR:
    case ClipChannel::TintG:
    case ClipChannel::TintB:
    case ClipChannel::TintA: {
      const Animatable* a = TintOf(n);
      const glm::vec4 tint = a ? a->AnimatedTint().value_or(glm::vec4(1)) : glm::vec4(1);
      // Works because the four tint channels stand together in the enum in r, g, b, a order: TintB
      // is two after TintR and so picks tint[2].
      return tint[static_cast<int>(c) - static_cast<int>(ClipChannel::TintR)];
    }
    case ClipChannel::Width:
      return n.Size().x;
    case ClipChannel::Height:
      return n.Size().y;
    case ClipChannel::Active:
      return n.ActiveSelf() ? 1.0f : 0.0f;
    case ClipChannel::Float:
      return 0;
  }
  return 0;
}

}  // namespace

// Refuses a null clip, an empty name or a name in use, so later code can follow a state's clip
// without a null check and Find has one match at most. A negative speed becomes 0, which holds the
// state at its entry time, so a clip never runs backwards.
bool Animator::AddState(std::string name, std::shared_ptr<const Clip> clip, float speed, std::optional<bool> loop) {
  if (!clip || name.empty() || HasState(name)) {
    Log::Error("Animator on {}: state '{}' is {}", Host().Path(), name,
               !clip ? "without a clip" : (name.empty() ? "unnamed" : "already there"));
    return false;
  }
  // Read before the clip pointer is moved into the new state; after the move there would be
  // nothing to ask.
  const bool loops = loop.value_or(clip->Loop());
  states_.push_back({std::move(name), std::move(clip), speed < 0 ? 0 : speed, loops});
  return true;
}

// Both ends must already exist, so states are added before the transitions that name them. States
// are never removed, so the lookup of the target in TakeTransition cannot fail later.
bool Animator::AddTransition(AnimatorTransition t) {
  const bool known = (t.from.empty() || HasState(t.from)) && HasState(t.to);
  if (!known || (t.trigger.empty() && !t.atEnd)) {
    Log::Error("Animator on {}: transition '{}' -> '{}' {}", Host().Path(), t.from, t.to,
               known ? "needs a trigger or the end of the state" : "names an unknown state");
    return false;
  }
  transitions_.push_back(std::move(t));
  return true;
}

int Animator::Find(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// Gives -1 when there are no states or the chosen default has not been added. SetDefaultState does
// not check its name, so this is where an unknown one shows.
int Animator::DefaultIndex() const {
  if (states_.empty()) return -1;
  if (defaultState_.empty()) return 0;
  return Find(defaultState_);
}

bool Animator::Play(std::string_view state, float normalizedTime) {
  const int index = Find(state);
  if (index < 0) {
    Log::Error("Animator on {}: no state '{}'", Host().Path(), state);
    return false;
  }
  // Only the latest request is kept, since a second Play overwrites the first. The name is stored
  // instead of the index and looked up again in OnEnable.
  if (!IsActiveAndEnabled() || IsDestroying()) {
    pending_ = std::make_pair(std::string(state), normalizedTime);
    return true;
  }
  Enter(index, normalizedTime);
  return true;
}

// The match is case-sensitive and goes by the order of adding: with "walk_left" and "walk_right",
// the part "walk" plays whichever was added first. An empty part matches the first state.
bool Animator::PlayLike(std::string_view part, float normalizedTime) {
  for (const auto& s : states_) {
    if (s.name.find(part) != std::string::npos) return Play(s.name, normalizedTime);
  }
  Log::Error("Animator on {}: no state like '{}'", Host().Path(), part);
  return false;
}

// The result refers into states_, and adding a state may move that storage, so copy the name if it
// must outlast an AddState.
const std::string& Animator::CurrentState() const {
  static const std::string none;
  return current_ >= 0 ? states_[static_cast<size_t>(current_)].name : none;
}

bool Animator::IsPlaying() const {
  if (current_ < 0) return false;
  const State& s = states_[static_cast<size_t>(current_)];
  return s.loop || time_ < s.clip->Length();
}

float Animator::NormalizedTime() const {
  if (current_ < 0) return 0;
  const float length = states_[static_cast<size_t>(current_)].clip->Length();
  // time_ is not wrapped for looping states: 2.5 seconds into a 1 second loop gives 2.5. A clip
  // without length counts as finished and gives 1, which also avoids dividing by zero.
  return length > 0 ? static_cast<float>(time_ / length) : 1.0f;
}

// The two speeds multiply: a 2 second clip at state speed 0.5 under animator speed 2 takes 2
// seconds. An unknown state gives 0, and so does a standstill, which would otherwise divide by
// zero.
float Animator::StateDuration(std::string_view state) const {
  const int index = Find(state);
  if (index < 0) return 0;
  const State& s = states_[static_cast<size_t>(index)];
  const float rate = s.speed * speed_;
  return rate > 0 ? s.clip->Length() / rate : 0;
}

float Animator::CurrentDuration() const { return current_ >= 0 ? StateDuration(CurrentState()) : 0; }

const Clip* Animator::CurrentClip() const {
  return current_ >= 0 ? states_[static_cast<size_t>(current_)].clip.get() : nullptr;
}

const Clip* Animator::FindClip(std::string_view clipName) const {
  for (const auto& s : states_) {
    if (s.clip->Name() == clipName) return s.clip.get();
  }
  return nullptr;
}

void Animator::SetTrigger(std::string_view trigger) {
  // A trigger is a flag and not a counter: setting it twice before it is used allows one
  // transition. It stays set until a transition uses it, ResetTrigger removes it or Rebind clears
  // them all.
  if (!IsTriggerSet(trigger)) triggers_.emplace_back(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) { std::erase(triggers_, trigger); }

bool Animator::IsTriggerSet(std::string_view trigger) const {
  return std::find(triggers_.begin(), triggers_.end(), trigger) != triggers_.end();
}

void Animator::On(std::string event, std::function<void()> handler) {
  handlers_[std::move(event)].push_back({std::move(handler), nullptr});
}

void Animator::On(std::string event, std::function<void(int)> handler) {
  handlers_[std::move(event)].push_back({nullptr, std::move(handler)});
}

void Animator::OnAnyEvent(std::function<void(const ClipEvent&)> handler) { anyHandlers_.push_back(std::move(handler)); }

// A kept Play request comes first, then resuming the state that was paused, then the default
// state. Both flags are cleared up front so that an early return leaves nothing behind for a later
// enable.
void Animator::OnEnable() {
  wantDefault_ = false;
  const bool resume = resumeOnEnable_;
  resumeOnEnable_ = false;
  if (pending_) {
    auto [name, at] = *pending_;
    pending_.reset();
    if (const int index = Find(name); index >= 0) {
      Enter(index, at);
      return;
    }
  }
  // After a Rebind made while disabled there is no current state to resume, so the default is
  // entered instead.
  if (resume && current_ >= 0) return;
  if (const int index = DefaultIndex(); index >= 0) {
    Enter(index, 0);
  } else {
    wantDefault_ = true;  // states may still be added
  }
}

void Animator::OnDisable() {
  pending_.reset();
  // Switched off by its own flag (a pause) rather than by its node going inactive.
  resumeOnEnable_ = !Enabled() && Host().ActiveInHierarchy();
}

void Animator::OnUpdate() {
  if (wantDefault_) {
    wantDefault_ = false;
    // The postponed default gets one attempt, on the first update after enabling. A state entered
    // by Play in the meantime is kept.
    if (const int index = DefaultIndex(); index >= 0 && current_ < 0) Enter(index, 0);
  }
  const GameTime& time = GetWorld().Time();
  Advance((unscaled_ ? time.UnscaledDeltaTime() : time.DeltaTime()) * speed_);
}

// Expects a valid index. The start point is clamped: a negative one becomes 0, and 1.5 on a 2
// second clip gives 3 seconds when looping but 2 when not. Entering the state that is already
// current restarts it.
void Animator::Enter(int index, float normalizedTime) {
  // Raised before the pose is written, so that work begun for the previous state, such as an event
  // pass further up the call stack, finds itself out of date in Live.
  ++generation_;
  current_ = index;
  const State& s = states_[static_cast<size_t>(index)];
  const float length = s.clip->Length();
  time_ = std::max(0.0f, normalizedTime) * length;
  if (!s.loop) time_ = std::min<double>(time_, length);
  fresh_ = true;
  ended_ = false;
  const auto clip = s.clip;  // sampling may run hooks that add states
  const bool loop = s.loop;
  Sample(*clip, loop && length > 0 ? static_cast<float>(std::fmod(time_, length)) : static_cast<float>(time_));
  if (!loop && time_ >= length) ended_ = true;
}

// Asks whether work begun under this generation may go on. Enter and Rebind change the number, so
// even replaying the same state ends the old pass.
bool Animator::Live(uint64_t generation) const {
  return generation_ == generation && IsActiveAndEnabled() && !IsDestroying() && !Host().IsDestroying();
}

// Enters at most one new state per call, so a chain of transitions cannot loop here. The trigger
// is used up before Enter, and only by the transition that is taken. A transition from any state
// also applies when its target is already current, and restarts it.
bool Animator::TakeTransition() {
  if (current_ < 0) return false;
  const std::string from = CurrentState();
  const State& s = states_[static_cast<size_t>(current_)];
  // Since time_ keeps growing in a loop, a looping state counts as played from the end of its
  // first pass onwards.
  const bool played = time_ >= s.clip->Length();
  // Transitions from this state first, then those from any state, each in the order added.
  for (const bool specific : {true, false}) {
    for (const auto& t : transitions_) {
      if (specific ? t.from != from : !t.from.empty()) continue;
      if (t.atEnd && !played) continue;
      if (!t.trigger.empty() && !IsTriggerSet(t.trigger)) continue;
      if (!t.trigger.empty()) ResetTrigger(t.trigger);
      Enter(Find(t.to), 0);
      return true;
    }
  }
  return false;
}

void Animator::Advance(float dt) {
  if (current_ < 0) return;
  // Triggers set since the last update take effect before the clock moves, so the new state gets
  // this step. The second call at the end answers an end just reached or a trigger set by a
  // handler; a state entered there starts moving with the next update.
  TakeTransition();
  // Read after the transition, because Enter has just raised it if one was taken; the older number
  // would stop this update in Live.
  uint64_t generation = generation_;
  if (!Live(generation)) return;
  // A copy, since hooks and handlers may add states and move the storage. It also holds the clip
  // for the rest of the update.
  const State s = states_[static_cast<size_t>(current_)];
  const double length = s.clip->Length();
  const double from = time_;
  // dt already includes the animator's speed. With dt 0.1, state speed 2 and a clock at 0.9, the
  // result is 1.1: a clip of length 1 stops at 1, while a looping one keeps 1.1 and is sampled at
  // 0.1.
  double to = time_ + static_cast<double>(dt) * s.speed;
  if (!s.loop) to = std::min(to, length);
  time_ = to;
  if (!ended_) {
    Sample(*s.clip, s.loop && length > 0 ? static_cast<float>(std::fmod(to, length)) : static_cast<float>(to));
    if (!s.loop && to >= length) ended_ = true;
  }
  if (!Live(generation)) return;
  const bool includeFrom = fresh_;
  // Cleared before the handlers run, so that a handler that enters a state can set it again for
  // that state.
  fresh_ = false;
  FireEvents(*s.clip, from, to, includeFrom, s.loop, generation);
  if (!Live(generation)) return;
  TakeTransition();
}

void Animator::FireEvents(const Clip& clip, double from, double to, bool includeFrom, bool loop, uint64_t generation) {
  const auto& events = clip.Events();
  if (events.empty()) return;
  const double length = clip.Length();
  // The span leaves out its start and includes its end, so an event exactly on the border of two
  // steps fires in the first and not again. Right after entry the start is included, or an event
  // at time 0 would be lost.
  auto due = [&](double at) { return (includeFrom ? at >= from : at > from) && at <= to; };
  std::vector<const ClipEvent*> fire;
  if (!loop || length <= 0) {
    if (!includeFrom && from >= to) return;
    for (const auto& e : events) {
      if (due(e.time)) fire.push_back(&e);
    }
  } else {
    // Passes are numbered from entry. With length 1 and events at 0 and 1, a step from 0.9 to 1.1
    // covers passes 0 and 1: the end event of pass 0 fires at 1, then the start event of pass 1,
    // also at 1.
    int64_t first = static_cast<int64_t>(std::floor(from / length));
    const int64_t last = static_cast<int64_t>(std::floor(to / length));
    // Drops the oldest passes: for passes 0 to 1000, first becomes 744.
    first = std::max(first, last - kMaxPassesPerStep);
    for (int64_t k = first; k <= last; ++k) {
      for (const auto& e : events) {
        if (due(static_cast<double>(k) * length + e.time)) fire.push_back(&e);
      }
    }
  }
  // The clip stays alive through the handlers: the caller holds its state's copy.
  for (const ClipEvent* e : fire) {
    if (!Live(generation)) return;
    Dispatch(*e, generation);
  }
}

void Animator::Dispatch(const ClipEvent& event, uint64_t generation) {
  // A handler may end the clip that holds the event.
  const ClipEvent copy = event;  // NOLINT(performance-unnecessary-copy-initialization)
  if (auto it = handlers_.find(copy.name); it != handlers_.end()) {
    const std::vector<Handler> handlers = it->second;  // handlers may add handlers
    for (const auto& h : handlers) {
      if (!Live(generation)) return;
      if (h.plain) h.plain();
      if (h.withInt) h.withInt(copy.intArg.value_or(0));
    }
  }
  const auto any = anyHandlers_;
  for (const auto& h : any) {
    if (!Live(generation)) return;
    h(copy);
  }
}

// Resolves each track of a clip to an index into nodes_ or floats_, once per clip until Rebind.
// The clip's address can serve as the key because states_ keeps its clips and drops none. A target
// that is not found stays unbound and is logged this once, not on every sample.
const std::vector<Animator::TrackBinding>& Animator::Bind(const Clip& clip) {
  if (auto it = clipBindings_.find(&clip); it != clipBindings_.end()) return it->second;
  std::vector<TrackBinding> bound;
  bound.reserve(clip.Tracks().size());
  for (const auto& track : clip.Tracks()) {
    TrackBinding b;
    if (track.channel == ClipChannel::Float) {
      b.value = BindFloat(track.path, track.property);
    } else if (b.node = BindNode(track.path); b.node >= 0) {
      NodeBinding& nb = nodes_[static_cast<size_t>(b.node)];
      const uint32_t bit = Bit(track.channel);
      Node* n = nb.node.Get();
      if (n && (bit & kEuler) && !(nb.animated & kEuler)) {
        // One rotation: all three angles are remembered together, so putting one back keeps the others.
        nb.euler = n->LocalEuler();
        nb.defaults[static_cast<size_t>(ClipChannel::EulerX)] = nb.euler.x;
        nb.defaults[static_cast<size_t>(ClipChannel::EulerY)] = nb.euler.y;
        nb.defaults[static_cast<size_t>(ClipChannel::EulerZ)] = nb.euler.z;
      } else if (n && !(nb.animated & bit)) {
        // Recorded when a channel is first bound, before any clip has written it. A second clip on
        // the same channel finds its bit set and leaves the default alone; reading again would
        // record an animated value.
        nb.defaults[static_cast<size_t>(track.channel)] = Read(*n, track.channel, nb.euler);
      }
      nb.animated |= bit;
    }
    if (b.node < 0 && b.value < 0) {
      Log::Warning("Animator on {}: clip '{}' animates {} of '{}', which is not there", Host().Path(), clip.Name(),
                   track.channel == ClipChannel::Float ? track.property : std::string(ChannelName(track.channel)),
                   track.path);
    }
    bound.push_back(b);
  }
  return clipBindings_.emplace(&clip, std::move(bound)).first->second;
}

// A path that leads nowhere is remembered too, with an empty node, so the tree is not searched for
// it again. A node created later under that path is found after a Rebind.
int Animator::BindNode(const std::string& path) {
  for (size_t i = 0; i < nodes_.size(); ++i) {
    if (nodes_[i].path == path) return nodes_[i].node ? static_cast<int>(i) : -1;
  }
  Node* n = path.empty() ? &Host() : Host().Find(path);
  NodeBinding b;
  b.path = path;
  b.node = n;
  if (n) b.euler = n->LocalEuler();
  nodes_.push_back(std::move(b));
  return n ? static_cast<int>(nodes_.size() - 1) : -1;
}

int Animator::BindFloat(const std::string& path, const std::string& name) {
  for (size_t i = 0; i < floats_.size(); ++i) {
    if (floats_[i].path == path && floats_[i].name == name) return static_cast<int>(i);
  }
  Node* n = path.empty() ? &Host() : Host().Find(path);
  if (!n) return -1;
  for (const auto& c : n->Components()) {
    if (c->IsDestroying()) continue;
    const auto* a = dynamic_cast<const Animatable*>(c.get());
    if (!a) continue;
    // Asking for the value both tests whether the component knows the name and yields the default
    // for Rebind.
    if (auto value = a->AnimatedFloat(name)) {
      floats_.push_back({path, name, Ref<Component>(c.get()), *value});
      return static_cast<int>(floats_.size() - 1);
    }
  }
  return -1;
}

// Works in two steps: float properties are set at once, node channels are staged first. All tracks
// of one node then reach it in a single Apply, so x, y and z of a position are one write. When two
// tracks drive the same channel, the later one wins.
void Animator::Sample(const Clip& clip, float time) {
  const std::vector<TrackBinding> bound = Bind(clip);  // applying may add components, and with them bindings
  const auto& tracks = clip.Tracks();
  std::vector<int> touched;
  for (size_t i = 0; i < tracks.size() && i < bound.size(); ++i) {
    const float v = tracks[i].curve.Evaluate(time);
    if (bound[i].value >= 0) {
      FloatBinding& f = floats_[static_cast<size_t>(bound[i].value)];
      if (auto* a = dynamic_cast<Animatable*>(f.component.Get())) a->SetAnimatedFloat(f.name, v);
    } else if (bound[i].node >= 0) {
      NodeBinding& nb = nodes_[static_cast<size_t>(bound[i].node)];
      // An empty mask means the node has not been seen in this sample, so it is listed once
      // however many tracks it has.
      if (!nb.staged) touched.push_back(bound[i].node);
      nb.staged |= Bit(tracks[i].channel);
      nb.values[static_cast<size_t>(tracks[i].channel)] = v;
    }
  }
  for (int index : touched) Apply(nodes_[static_cast<size_t>(index)]);
}

void Animator::Apply(NodeBinding& b) {
  const uint32_t m = b.staged;
  b.staged = 0;
  Node* n = b.node.Get();
  if (!n) return;
  auto v = [&](ClipChannel c) { return b.values[static_cast<size_t>(c)]; };
  auto has = [&](ClipChannel c) { return (m & Bit(c)) != 0; };
  if (m & kPosition) {
    // Starts from the node's present value, so axes without a track keep whatever other code has
    // given them.
    glm::vec3 p = n->LocalPosition();
    if (has(ClipChannel::PositionX)) p.x = v(ClipChannel::PositionX);
    if (has(ClipChannel::PositionY)) p.y = v(ClipChannel::PositionY);
    if (has(ClipChannel::PositionZ)) p.z = v(ClipChannel::PositionZ);
    n->SetLocalPosition(p);
  }
  if (m & kAnchored) {
    glm::vec2 p = n->AnchoredPosition();
    if (has(ClipChannel::AnchoredX)) p.x = v(ClipChannel::AnchoredX);
    if (has(ClipChannel::AnchoredY)) p.y = v(ClipChannel::AnchoredY);
    n->SetAnchoredPosition(p);
  }
  if (m & kScale) {
    // The uniform value is laid down first and single axes go over it: Scale 2 with ScaleX 3 gives
    // (3, 2, 2).
    glm::vec3 s = has(ClipChannel::Scale) ? glm::vec3(v(ClipChannel::Scale)) : n->LocalScale();
    if (has(ClipChannel::ScaleX)) s.x = v(ClipChannel::ScaleX);
    if (has(ClipChannel::ScaleY)) s.y = v(ClipChannel::ScaleY);
    if (has(ClipChannel::ScaleZ)) s.z = v(ClipChannel::ScaleZ);
    n->SetLocalScale(s);
  }
  if (m & kEuler) {
    // Unlike position, the angles build on the remembered set and are not read back, so a rotation
    // set elsewhere is overwritten on all three axes.
    if (has(ClipChannel::EulerX)) b.euler.x = v(ClipChannel::EulerX);
    if (has(ClipChannel::EulerY)) b.euler.y = v(ClipChannel::EulerY);
    if (has(ClipChannel::EulerZ)) b.euler.z = v(ClipChannel::EulerZ);
    n->SetLocalEuler(b.euler);
  }
  if (m & kSize) {
    glm::vec2 s = n->Size();
    if (has(ClipChannel::Width)) s.x = v(ClipChannel::Width);
    if (has(ClipChannel::Height)) s.y = v(ClipChannel::Height);
    n->SetSize(s);
  }
  if (has(ClipChannel::Alpha)) {
    auto* group = n->Get<AlphaGroup>();
    if (!group) group = &n->Add<AlphaGroup>();
    group->SetAlpha(v(ClipChannel::Alpha));
  }
  if (m & kTint) {
    if (Animatable* a = TintOf(*n)) {
      glm::vec4 tint = a->AnimatedTint().value_or(glm::vec4(1));
      for (int i = 0; i < 4; ++i) {
        const auto c = static_cast<ClipChannel>(static_cast<int>(ClipChannel::TintR) + i);
        if (has(c)) tint[i] = v(c);
      }
      a->SetAnimatedTint(tint);
    }
  }
  // Last: it may switch this animator off.
  if (has(ClipChannel::Active)) n->SetActive(v(ClipChannel::Active) >= 0.5f);
}

// Stages the recorded defaults as if they were a sample and writes them through Apply. The default
// state is entered last, because Enter binds afresh and must find the restored values, not the
// animated ones, to record as defaults.
void Animator::Rebind() {
  ++generation_;
  for (auto& b : nodes_) {
    b.values = b.defaults;
    if (b.animated & kEuler) {
      b.euler = glm::vec3(b.defaults[static_cast<size_t>(ClipChannel::EulerX)],
                          b.defaults[static_cast<size_t>(ClipChannel::EulerY)],
                          b.defaults[static_cast<size_t>(ClipChannel::EulerZ)]);
    }
    b.staged = b.animated;
  }
  // Writing may deactivate nodes and so run hooks: take the bindings out first.
  auto nodes = std::move(nodes_);
  auto floats = std::move(floats_);
  nodes_.clear();
  floats_.clear();
  clipBindings_.clear();
  for (auto& b : nodes) Apply(b);
  for (auto& f : floats) {
    if (auto* a = dynamic_cast<Animatable*>(f.component.Get())) a->SetAnimatedFloat(f.name, f.defaultValue);
  }
  triggers_.clear();
  pending_.reset();
  current_ = -1;
  time_ = 0;
  if (IsActiveAndEnabled() && !IsDestroying()) {
    if (const int index = DefaultIndex(); index >= 0) Enter(index, 0);
  }
}

}  // namespace engine
