// The World owns the scene tree and runs the frame: scene changes between frames, creation batches, the first
// frame, update, routines, late update, end of frame and deferred destruction, always in ascending execution
// order. One World exists per running game (and one per test that needs it).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/clock.h"
#include "engine/component.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/routine.h"

namespace engine {

// A template builds a subtree under the node it is given; the creation hooks of everything it added run, in
// execution order, as soon as it returns.
using Template = std::function<void(Node& root)>;

// Single replaces the open scene; Additive builds the new one beside it, and a later single load replaces both.
enum class LoadSceneMode { Single, Additive };

// A background scene load: progress runs to 0.9 and holds there until activation is allowed.
struct SceneLoad {
  std::string sceneName;
  LoadSceneMode mode = LoadSceneMode::Single;
  float progress = 0;
  bool allowSceneActivation = true;
  bool isDone = false;
};

// Something other than a component that runs every frame: input dispatch before the first frame hooks, or the
// tween runner after routines and before the late update.
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void Update(World& world) = 0;
};

enum class SystemPhase { BeforeUpdate, AfterRoutines };

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  GameTime& Time() { return time_; }
  const GameTime& Time() const { return time_; }
  Scheduler& Routines() { return scheduler_; }
  // The injected services every component may reach: input, the one generator, the wall clock, preferences.
  Input& GetInput() { return input_; }
  Random& Rng() { return random_; }
  const WallClock& Clock() const { return *clock_; }
  void SetClock(std::shared_ptr<WallClock> clock) { clock_ = std::move(clock); }
  Prefs& Preferences() { return prefs_; }

  // Scenes are code: a name and the template that builds it.
  void RegisterScene(std::string name, Template builder);
  bool HasScene(const std::string& name) const { return scenes_.contains(name); }
  // Every registered scene's name, in name order.
  std::vector<std::string> SceneNames() const {
    std::vector<std::string> names;
    names.reserve(scenes_.size());
    for (const auto& entry : scenes_) names.push_back(entry.first);
    return names;
  }
  // Hooks that run once, before the first scene is built; they may ask for another scene.
  void AddStartHook(std::function<void(World&)> hook) { startHooks_.push_back(std::move(hook)); }
  // Builds the first scene (after the start hooks) without running a frame.
  bool Boot(const std::string& firstScene);

  // Switches scene between frames: the old scene is destroyed first, then the new one is built.
  void LoadScene(const std::string& name);
  // An additive load leaves the active scene as it is.
  std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  const std::string& ActiveSceneName() const { return activeScene_; }
  // The name of the scene about to open during the start hooks, else the active one.
  Node& SceneRoot() { return *sceneRoot_; }
  Node& PersistentRoot() { return *persistentRoot_; }
  // Moves a top-level object out of the scene so that it survives scene changes.
  void MakePersistent(Node& node);
  uint64_t SceneGeneration() const { return sceneGeneration_; }

  // Instantiates a template as a new child of `parent`.
  Node& Instantiate(Node& parent, const Template& build, std::string name = "Node");
  // Runs the creation hooks of everything `build` adds under existing nodes, as one batch.
  void Batch(const std::function<void()>& build);

  void Destroy(Node& node);
  void Destroy(Component& component);
  void DestroyChildren(Node& node);

  // Searches the scene and the persistent objects; inactive ones only when asked. A type that names itself as
  // its `TrackedAs` (cameras and canvases, which the drawing looks for every frame) is listed as it is added and
  // found without walking the tree, in the same order.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

  void AddSystem(std::shared_ptr<FrameSystem> system, SystemPhase phase = SystemPhase::AfterRoutines) {
    (phase == SystemPhase::BeforeUpdate ? earlySystems_ : systems_).push_back(std::move(system));
  }
  template <class T>
  T* GetSystem() const {
    for (const auto* list : {&earlySystems_, &systems_}) {
      for (const auto& s : *list) {
        if (auto* t = dynamic_cast<T*>(s.get())) return t;
      }
    }
    return nullptr;
  }

  // One frame with the given real time step.
  void Tick(double realDelta);
  void Pause(bool paused);
  void Quit();
  // Asks the application to close after this frame (the window's close button does the same).
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }
  // Tears down scene and persistent objects with their destroy hooks (also done by the destructor).
  void Shutdown();

  size_t ComponentCount() const { return ordered_.size() + added_.size(); }

 private:
  friend class Node;
  friend class Component;
  static bool ByOrder(const Component* a, const Component* b);
  void Register(Component& c);
  void Track(const std::type_info& type, Component& c);
  std::vector<Component*> Tracked(const std::type_info& type, bool includeInactive) const;
  void CreateNow(Component& c);
  void MergeAdded();
  void StartPending();
  void OnActivityChanged(Component& c);
  void SetComponentEnabled(Component& c, bool enabled);
  void DestroyNow(Node& node);
  void DestroyComponentNow(Component& c);
  void FlushDestroyed();
  void SwitchScene(const std::string& name);
  void AddScenes();
  void AdvanceLoads();
  void Prune();

  GameTime time_;
  Input input_;
  Random random_;
  std::shared_ptr<WallClock> clock_;
  Prefs prefs_;
  Scheduler scheduler_;
  std::map<std::string, Template> scenes_;
  std::vector<std::function<void(World&)>> startHooks_;
  std::string activeScene_;
  std::string pendingScene_;
  std::vector<std::shared_ptr<SceneLoad>> loads_;
  std::vector<std::shared_ptr<SceneLoad>> additive_;  // activated, built at the next frame's start
  std::unique_ptr<Node> sceneRoot_;
  std::unique_ptr<Node> persistentRoot_;
  uint64_t sceneGeneration_ = 0;
  uint64_t nextSeq_ = 1;
  std::vector<Component*> ordered_;
  std::vector<Component*> added_;
  mutable std::unordered_map<std::type_index, std::vector<Ref<Component>>> tracked_;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<std::vector<Component*>> batches_;
  std::vector<Ref<Node>> destroyNodes_;
  std::vector<Ref<Component>> destroyComponents_;
  std::vector<std::shared_ptr<FrameSystem>> earlySystems_;
  std::vector<std::shared_ptr<FrameSystem>> systems_;
  bool needsPrune_ = false;
  bool quitRequested_ = false;
  bool shutDown_ = false;
};

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  for (const Node* root : {sceneRoot_.get(), persistentRoot_.get()}) {
    if (auto* t = root->GetInChildren<T>(includeInactive)) {
      if (!t->IsDestroying()) return t;
    }
  }
  return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  if constexpr (requires { typename T::TrackedAs; }) {
    if constexpr (std::is_same_v<typename T::TrackedAs, T>) {
      std::vector<T*> out;
      for (Component* c : Tracked(typeid(T), includeInactive)) out.push_back(static_cast<T*>(c));
      return out;
    }
  }
  auto out = sceneRoot_->GetAllInChildren<T>(includeInactive);
  auto more = persistentRoot_->GetAllInChildren<T>(includeInactive);
  out.insert(out.end(), more.begin(), more.end());
  return out;
}

}  // namespace engine
