/*
 * Owns two node trees, one for the current scene and one that outlives scene switches, and drives
 * their components frame by frame. A component enters through Register, is created when its batch
 * closes, is started at the next Tick that finds it active, and from then on is updated in
 * execution order. Changes that would disturb a running frame are queued: new components wait in
 * added_, destroyed objects stay in place until FlushDestroyed, and requested scenes wait for the
 * start of the next Tick.
 */
#include "engine/world.h"

#include <algorithm>
#include <unordered_set>

#include "engine/log.h"

namespace engine {
World::World()
    : clock_(std::make_shared<SystemWallClock>()),
      sceneRoot_(new Node(*this, "Scene", nullptr)),
      persistentRoot_(new Node(*this, "Persistent", nullptr)) {}

World::~World() { Shutdown(); }

void World::RegisterScene(std::string name, Template builder) { scenes_[std::move(name)] = std::move(builder); }

bool World::Boot(const std::string& firstScene) {
  activeScene_ = firstScene;
  pendingScene_.clear();
  auto hooks = std::move(startHooks_);
  startHooks_.clear();
  for (auto& hook : hooks) hook(*this);
  // A start hook may call LoadScene to choose another first scene; its choice wins over the
  // argument.
  std::string target = pendingScene_.empty() ? firstScene : pendingScene_;
  pendingScene_.clear();
  if (!scenes_.contains(target)) {
    Log::Error("Unknown scene: {}", target);
    return false;
  }
  SwitchScene(target);
  return true;
}

void World::LoadScene(const std::string& name) {
  if (!scenes_.contains(name)) {
    Log::Error("Unknown scene: {}", name);
    return;
  }
  // Only noted here, so the caller's own scene stays intact until the next Tick. A later request
  // replaces an earlier one.
  pendingScene_ = name;
}

std::shared_ptr<SceneLoad> World::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  auto load = std::make_shared<SceneLoad>();
  load->sceneName = name;
  load->mode = mode;
  load->allowSceneActivation = true;
  if (!scenes_.contains(name)) {
    Log::Error("Unknown scene: {}", name);
    return load;
  }
  loads_.push_back(load);
  return load;
}

void World::AdvanceLoads() {
  // Our scenes are code and build in one step; a background load is paced so that loading screens show.
  constexpr float kLoadSeconds = 0.3f;
  for (auto& load : loads_) {
    if (load->isDone || load->progress >= 1.0f) continue;
    // Progress stops at 0.9 until activation is allowed. With frames of 0.1 s it climbs by 0.3
    // each, so that takes about three frames.
    load->progress = std::min(0.9f, load->progress + time_.UnscaledDeltaTime() / kLoadSeconds * 0.9f);
    if (load->progress >= 0.9f && load->allowSceneActivation && pendingScene_.empty()) {
      load->progress = 1.0f;
      if (load->mode == LoadSceneMode::Additive) {
        additive_.push_back(load);
      } else {
        pendingScene_ = load->sceneName;
      }
    }
  }
}

void World::AddScenes() {
  auto adding = std::move(additive_);
  additive_.clear();
  for (auto& load : adding) {
    std::erase(loads_, load);
    load->isDone = true;
    auto it = scenes_.find(load->sceneName);
    if (it == scenes_.end()) continue;
    // Copied, because a builder that registers its own name again would otherwise replace the
    // function while it runs.
    const Template builder = it->second;
    Batch([&] { builder(*sceneRoot_); });
  }
}

void World::MakePersistent(Node& node) {
  if (&node == persistentRoot_.get() || node.IsChildOf(*persistentRoot_)) return;
  // SwitchScene empties only the scene root, so a node moved here survives it.
  node.SetParent(persistentRoot_.get(), true);
}

Node& World::Instantiate(Node& parent, const Template& build, std::string name) {
  Node* made = nullptr;
  // Within the batch, creation hooks wait until build has finished, so they see the complete
  // subtree; they have still run by the time the node is returned.
  Batch([&] {
    made = &parent.AddChild(std::move(name));
    if (parent.HasRect()) {
      made->EnableRect();
    }
    if (build) build(*made);
  });
  return *made;
}

void World::Batch(const std::function<void()>& build) {
  batches_.emplace_back();
  build();
  // The batch is closed before its hooks run. A component added by a hook is therefore created at
  // once, or joins the enclosing batch if there is one.
  std::vector<Component*> batch = std::move(batches_.back());
  batches_.pop_back();
  std::sort(batch.begin(), batch.end(), ByOrder);
  // Hold handles: a creation hook may destroy a sibling of its batch.
  std::vector<Ref<Component>> refs(batch.begin(), batch.end());
  for (auto& r : refs) {
    if (Component* c = r.Get()) CreateNow(*c);
  }
}

void World::Register(Component& c) {
  c.seq_ = nextSeq_++;
  // Read once and kept, so that the sorted lists stay consistent even if ExecutionOrder would
  // later answer differently.
  c.order_ = c.ExecutionOrder();
  added_.push_back(&c);
  if (!batches_.empty()) {
    batches_.back().push_back(&c);
  } else {
    CreateNow(c);
  }
}

void World::Track(const std::type_info& type, Component& c) { tracked_[std::type_index(type)].emplace_back(&c); }

// The live components listed under `type`, in the order GetAllInChildren meets them: the scene's tree before the
// persistent one, a node's own components before its children's, siblings in their order.
std::vector<Component*> World::Tracked(const std::type_info& type, bool includeInactive) const {
  std::vector<Component*> out;
  auto found = tracked_.find(std::type_index(type));
  if (found == tracked_.end()) return out;
  // Handles of freed components are dropped here, at lookup, rather than when the component dies.
  std::erase_if(found->second, [](const Ref<Component>& r) { return !r; });
  for (const Ref<Component>& r : found->second) {
    Component* c = r.Get();
    if (c->IsDestroying() || (!includeInactive && !c->Host().ActiveInHierarchy())) continue;
    out.push_back(c);
  }
  if (out.size() < 2) return out;
  // The path holds child indexes from the root down, then the component's own index. The second
  // component on the third child of the scene's first child gives {0, 0, 2, 1}.
  auto place = [this](const Component* c) {
    std::vector<size_t> path;
    const Node* node = &c->Host();
    const auto& own = node->components_;
    path.push_back(static_cast<size_t>(
        std::find_if(own.begin(), own.end(), [c](const auto& p) { return p.get() == c; }) - own.begin()));
    for (; node->parent_; node = node->parent_) {
      const auto& siblings = node->parent_->children_;
      path.push_back(static_cast<size_t>(
          std::find_if(siblings.begin(), siblings.end(), [node](const auto& p) { return p.get() == node; }) -
          siblings.begin()));
    }
    path.push_back(node == sceneRoot_.get() ? 0 : 1);
    std::reverse(path.begin(), path.end());
    return path;
  };
  // The last entry is the component's index on its node: an ancestor's path without it is a prefix of a
  // descendant's, so compare the nodes' paths first and the component's index only between equal nodes.
  std::vector<std::pair<std::vector<size_t>, Component*>> keyed;
  for (Component* c : out) keyed.emplace_back(place(c), c);
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    const auto& x = a.first;
    const auto& y = b.first;
    // Take {0, 2, 3} on a parent and {0, 2, 0, 0} on its child: compared whole, the child would
    // come first because 0 < 3. Without the last entry, {0, 2} is a prefix of {0, 2, 0} and the
    // parent leads.
    const bool nodeBefore = std::lexicographical_compare(x.begin(), x.end() - 1, y.begin(), y.end() - 1);
    const bool nodeAfter = std::lexicographical_compare(y.begin(), y.end() - 1, x.begin(), x.end() - 1);
    if (nodeBefore || nodeAfter) return nodeBefore;
    return x.back() < y.back();
  });
  for (size_t i = 0; i < keyed.size(); ++i) out[i] = keyed[i].second;
  return out;
}

void World::CreateNow(Component& c) {
  if (c.created_) return;
  // Set before the hook, so a call that comes back here from OnCreate does nothing. Inactive
  // components are created too; only enabling depends on activity.
  c.created_ = true;
  c.OnCreate();
  OnActivityChanged(c);
}

void World::OnActivityChanged(Component& c) {
  if (!c.created_) return;
  // Compares what should hold with what was last reported, so repeated calls send no second hook.
  // The flags change before the hooks run because a hook may switch the component again.
  const bool should = c.enabled_ && c.node_->ActiveInHierarchy() && !c.IsDestroying();
  if (should && !c.enableCalled_) {
    c.enableCalled_ = true;
    if (!c.started_ && !c.startQueued_) {
      c.startQueued_ = true;
      pendingStart_.emplace_back(&c);
    }
    c.OnEnable();
  } else if (!should && c.enableCalled_) {
    c.enableCalled_ = false;
    c.CancelRoutines();
    c.OnDisable();
  }
}

void World::MergeAdded() {
  if (added_.empty()) return;
  std::vector<Component*> fresh = std::move(added_);
  added_.clear();
  std::sort(fresh.begin(), fresh.end(), ByOrder);
  std::vector<Component*> merged;
  merged.reserve(ordered_.size() + fresh.size());
  // ordered_ is already sorted, so one linear merge is enough: orders 0, 0, 10 joined by 5 become
  // 0, 0, 5, 10.
  std::merge(ordered_.begin(), ordered_.end(), fresh.begin(), fresh.end(), std::back_inserter(merged), ByOrder);
  ordered_ = std::move(merged);
}

void World::StartPending() {
  if (pendingStart_.empty()) return;
  std::vector<Ref<Component>> waiting = std::move(pendingStart_);
  // Emptied before any OnStart runs: components enabled by those hooks queue for the next Tick.
  pendingStart_.clear();
  std::vector<Component*> ready;
  for (auto& r : waiting) {
    Component* c = r.Get();
    if (!c || c->started_) continue;
    if (c->IsActiveAndEnabled() && !c->IsDestroying()) {
      ready.push_back(c);
    } else {
      c->startQueued_ = false;  // queued again when it is next enabled
    }
  }
  std::sort(ready.begin(), ready.end(), ByOrder);
  std::vector<Ref<Component>> refs(ready.begin(), ready.end());
  for (auto& r : refs) {
    Component* c = r.Get();
    if (!c || c->started_) continue;
    // An earlier first frame may have switched this one off: it then waits for its next activation.
    if (!c->IsActiveAndEnabled() || c->IsDestroying()) {
      c->startQueued_ = false;
      continue;
    }
    c->started_ = true;
    c->startQueued_ = false;
    c->OnStart();
  }
}

void World::Tick(double realDelta) {
  if (shutDown_) return;
  // Scenes added before a switch in the same frame go with the scene they joined.
  AddScenes();
  if (!pendingScene_.empty()) {
    std::string next = std::move(pendingScene_);
    pendingScene_.clear();
    SwitchScene(next);
  }
  time_.BeginFrame(realDelta);
  scheduler_.BeginFrame(time_.FrameCount(), time_.Time(), time_.UnscaledTime());

  // By index: a system may add another while they run.
  for (size_t i = 0; i < earlySystems_.size(); ++i) earlySystems_[i]->Update(*this);  // NOLINT(modernize-loop-convert)
  MergeAdded();
  StartPending();

  // Start hooks may have added components. They take their place in the order now, but are passed
  // over below until they have started.
  MergeAdded();
  const size_t n = ordered_.size();
  for (size_t i = 0; i < n; ++i) {
    // Raw pointers hold through the loop because Destroy only marks and queues; entries leave
    // ordered_ when the object is freed.
    Component* c = ordered_[i];
    if (!c->started_ || !c->wantsUpdate_ || !c->enableCalled_ || c->IsDestroying() || c->node_->IsDestroying()) {
      continue;
    }
    c->OnUpdate();
  }
  scheduler_.Step(false);
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Update(*this);  // NOLINT(modernize-loop-convert)
  AdvanceLoads();

  MergeAdded();
  const size_t m = ordered_.size();
  for (size_t i = 0; i < m; ++i) {
    Component* c = ordered_[i];
    if (!c->started_ || !c->wantsLateUpdate_ || !c->enableCalled_ || c->IsDestroying() || c->node_->IsDestroying()) {
      continue;
    }
    c->OnLateUpdate();
  }
  scheduler_.Step(true);
  FlushDestroyed();
}

void World::Pause(bool paused) {
  MergeAdded();
  std::vector<Ref<Component>> refs(ordered_.begin(), ordered_.end());
  for (auto& r : refs) {
    // Disabled components are told as well; having been created is the only condition.
    if (Component* c = r.Get(); c && c->created_) c->OnPause(paused);
  }
}

void World::Quit() {
  MergeAdded();
  std::vector<Ref<Component>> refs(ordered_.begin(), ordered_.end());
  for (auto& r : refs) {
    if (Component* c = r.Get(); c && c->created_) c->OnQuit();
  }
}

void World::Destroy(Node& node) {
  if (node.destroying_ || &node == sceneRoot_.get() || &node == persistentRoot_.get()) return;
  std::function<void(Node&)> mark = [&](Node& n) {
    n.destroying_ = true;
    for (auto& c : n.children_) mark(*c);
  };
  // The whole subtree is marked at once, so its components get no further updates this frame, but
  // only the top node is queued.
  mark(node);
  destroyNodes_.emplace_back(&node);
}

void World::Destroy(Component& component) {
  if (component.destroying_) return;
  component.destroying_ = true;
  destroyComponents_.emplace_back(&component);
}

void World::DestroyChildren(Node& node) {
  for (auto& c : node.children_) Destroy(*c);
}

void World::DestroyComponentNow(Component& c) {
  if (c.enableCalled_) {
    c.enableCalled_ = false;
    c.CancelRoutines();
    c.OnDisable();
  }
  // Also ends routines that OnDisable itself started.
  c.CancelRoutines();
  if (c.created_) c.OnDestroy();
}

void World::DestroyNow(Node& node) {
  // Hooks first, over the whole subtree, while everything is still in place.
  std::vector<Ref<Component>> comps;
  std::function<void(Node&)> collect = [&](Node& n) {
    // Marked here too, since scene switches and shutdown come here without going through Destroy.
    n.destroying_ = true;
    for (auto& c : n.components_) comps.emplace_back(c.get());
    for (auto& child : n.children_) collect(*child);
  };
  collect(node);
  for (auto& r : comps) {
    if (Component* c = r.Get()) DestroyComponentNow(*c);
  }
  std::unordered_set<const Component*> dead;
  std::function<void(Node&)> gather = [&](Node& n) {
    for (auto& c : n.components_) dead.insert(c.get());
    for (auto& child : n.children_) gather(*child);
  };
  // Collected afresh, as the hooks may have added or moved nodes and components. ordered_ and
  // added_ hold plain pointers and must lose them before the subtree is freed.
  gather(node);
  std::erase_if(ordered_, [&](Component* c) { return dead.contains(c); });
  std::erase_if(added_, [&](Component* c) { return dead.contains(c); });
  if (Node* parent = node.parent_) {
    auto& s = parent->children_;
    auto it = std::find_if(s.begin(), s.end(), [&](const auto& p) { return p.get() == &node; });
    if (it != s.end()) {
      // Taken out of the list first, so the node's destructor runs when the parent no longer lists
      // it.
      std::unique_ptr<Node> owned = std::move(*it);
      s.erase(it);
      Node::Touch();
    }
  }
}

void World::FlushDestroyed() {
  // Destroy hooks may ask for more destruction; it still happens in this frame.
  for (int round = 0; round < 16 && (!destroyNodes_.empty() || !destroyComponents_.empty()); ++round) {
    auto comps = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto& r : comps) {
      Component* c = r.Get();
      if (!c) continue;
      DestroyComponentNow(*c);
      std::erase(ordered_, c);
      std::erase(added_, c);
      auto& list = c->node_->components_;
      auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
      if (it != list.end()) {
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
      }
    }
    // Taken after the component hooks, so nodes they destroyed go in this same round. After
    // sixteen rounds the rest waits for the next flush.
    auto nodes = std::move(destroyNodes_);
    destroyNodes_.clear();
    for (auto& r : nodes) {
      if (Node* n = r.Get()) DestroyNow(*n);
    }
  }
}

void World::SwitchScene(const std::string& name) {
  while (!sceneRoot_->children_.empty()) DestroyNow(*sceneRoot_->children_.back());
  // Finishes what the old scene's hooks queued before the new one is built.
  FlushDestroyed();
  for (auto& load : loads_) {
    if (load->sceneName == name && load->progress >= 1.0f) load->isDone = true;
  }
  loads_.clear();
  ++sceneGeneration_;
  activeScene_ = name;
  auto it = scenes_.find(name);
  if (it == scenes_.end()) return;
  const Template builder = it->second;
  Batch([&] { builder(*sceneRoot_); });
}

void World::Shutdown() {
  if (shutDown_) return;
  // Set first, so that Tick does nothing from here on. Scene nodes go before persistent ones, and
  // the systems last, so destroy hooks can still reach them.
  shutDown_ = true;
  while (!sceneRoot_->children_.empty()) DestroyNow(*sceneRoot_->children_.back());
  while (!persistentRoot_->children_.empty()) DestroyNow(*persistentRoot_->children_.back());
  FlushDestroyed();
  systems_.clear();
  earlySystems_.clear();
}

bool World::ByOrder(const Component* a, const Component* b) {
  // Equal orders fall back to registration sequence, which differs for each component, so an
  // unstable sort still gives one result: (order 0, seq 3), (0, 7), (10, 1).
  return a->order_ != b->order_ ? a->order_ < b->order_ : a->seq_ < b->seq_;
}

}  // namespace engine
