// OrvoTools is the bridge to the device tools: the game-wide debug switch, opening a web address and the
// per-install device id. It also takes the device callbacks, of which the Back key opens the developer debug
// dialog in debug mode. A persistent singleton of the platform group; the first instance is the one reached.
#pragma once

#include <memory>
#include <string>

#include "analytics/native/native_classes.h"
#include "engine/component.h"
#include "framework/core/singleton.h"

namespace larder {

class OrvoTools final : public engine::Component, public Singleton<OrvoTools>, public NativeReceiver {
 public:
  static constexpr int kBackKeyCode = 4;

  std::string androidClassName{OrvoToolsNative::kClassName};
  // The engine's per-install identifier, which stands for the device id.
  std::string deviceId;

  // True in the editor; false without a native object; otherwise the device's answer.
  bool IsDebug();
  // The live instance's answer; false when there is none.
  static bool IsDebugNow() { return Ins() && Ins()->IsDebug(); }
  void OpenUrl(const std::string& url);
  const std::string& GetAndroidId() const { return deviceId; }

  bool OnNativeCallback(std::string_view method, const std::string& arg) override;
  void OnAndroidKeyDown(const std::string& keyCode);

 protected:
  void OnCreate() override;
  void OnDestroy() override { ReleaseIns(*this); }

 private:
  std::shared_ptr<OrvoToolsNative> native_;
};

}  // namespace larder
