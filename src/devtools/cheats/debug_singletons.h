// The small developer objects beside the cheat panel: DebugMgrUI switches a scene's developer widgets, DebugInfo
// shows two read-outs, DebugTools and PackageTools hold flags and the build's version, and JsonDebugMgr is an
// empty marker. Each is a component of the persistent group (DebugInfo of a screen); Ins is their rule's.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "framework/core/game_object_event.h"
#include "framework/core/singleton.h"

namespace larder {

class UITexts;

class DebugMgrUI : public engine::Component, public Singleton<DebugMgrUI> {
 public:
  int ExecutionOrder() const override { return -200; }
  engine::Ref<engine::Node> debugUINode;
  std::vector<engine::Ref<engine::Node>> hideNodeArr;
  bool isshowui = true;
  // Whether the game runs in debug mode; the app sets it.
  bool debugMode = false;

  static DebugMgrUI* GetEdiorIns(engine::World& world) { return FindActiveIns(world); }
  void SwitchUIActive();

 protected:
  void OnCreate() override { ClaimIns(*this, SingletonRule::LastWins); }
  void OnStart() override;
  void OnDestroy() override { ReleaseIns(*this); }
};

class DebugInfo : public engine::Component {
 public:
  engine::Ref<UITexts> text1, text2;
  void UpdateUI();

 protected:
  void OnStart() override { UpdateUI(); }
};

class DebugTools : public engine::Component, public Singleton<DebugTools> {
 public:
  int value = 100000;
  bool infiniteCash = false;
  static DebugTools* GetEdiorIns(engine::World& world) { return FindActiveIns(world); }

 protected:
  void OnCreate() override { ClaimIns(*this, SingletonRule::FirstWins); }
  void OnDestroy() override { ReleaseIns(*this); }
};

class PackageTools : public engine::Component, public Singleton<PackageTools> {
 public:
  std::string mainVersionCode = "0";
  std::string subVersionCode = "00";
  std::string sdkVersionCode = "5078";
  // Raised by the authoring tool's build button; the game neither raises nor reads it.
  GameObjectEvent<> OnButtonEvent;
  std::string versionString;
  int versionCode = 0;
  std::string packageName;

 protected:
  void OnCreate() override { ClaimIns(*this, SingletonRule::FirstWins); }
  void OnDestroy() override { ReleaseIns(*this); }
};

class JsonDebugMgr : public engine::Component, public Singleton<JsonDebugMgr> {
 public:
  int ExecutionOrder() const override { return -8; }
  static JsonDebugMgr* GetEdiorIns(engine::World& world) { return FindActiveIns(world); }

 protected:
  void OnCreate() override { ClaimIns(*this, SingletonRule::FirstWins); }
  void OnDestroy() override { ReleaseIns(*this); }
};

}  // namespace larder
