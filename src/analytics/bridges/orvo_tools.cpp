/*
 * Answers whether the game is in debug mode, opens web addresses and sorts the device callbacks by
 * name. A key press goes from OnNativeCallback to OnAndroidKeyDown, which opens the debug dialog
 * only for the Back key and in debug mode.
 */
#include "analytics/bridges/orvo_tools.h"

#include <cctype>
#include <charconv>

#include "analytics/ports.h"
#include "engine/log.h"

namespace larder {
namespace {

// The platform's integer parse: surrounding blanks and a sign allowed, anything else reads as 0.
int KeyCodeOf(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  // from_chars accepts a minus sign but not a plus.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: " 4 " gives 4, while "4x", an empty text or an overflow gives
  // 0, which is not the Back key's code.
  return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

void OrvoTools::OnCreate() {
  // A later instance stops here and never gets a native object.
  if (!ClaimIns(*this, SingletonRule::FirstWins)) return;
  native_ = MakeNativeObject<OrvoToolsNative>(*this, androidClassName);
}

bool OrvoTools::IsDebug() {
  if (NativePlugin::Of(GetWorld()).inEditor) return true;
  return native_ && native_->IsDebug();
}

void OrvoTools::OpenUrl(const std::string& url) {
  if (native_) native_->OpenUrl(url);
}

bool OrvoTools::OnNativeCallback(std::string_view method, const std::string& arg) {
  if (method == "OnAndroidPause" || method == "OnAndroidResume" || method == "OnAndroidDestroy") return true;
  if (method == "OnAndroidKeyDown") {
    OnAndroidKeyDown(arg);
    return true;
  }
  return false;
}

void OrvoTools::OnAndroidKeyDown(const std::string& keyCode) {
  engine::Log::Info("OrvoTools : key down {}", keyCode);
  if (KeyCodeOf(keyCode) != kBackKeyCode) return;
  // The cheat panel is for debug mode only: a player's Back key must never reach it.
  if (!IsDebug()) return;
  const auto& links = AnalyticsLinks::Of(GetWorld());
  // A second Back press must not open another dialog over the first.
  if (links.DebugDialogShown() || !links.openDebugDialog) return;
  links.openDebugDialog();
}

}  // namespace larder
