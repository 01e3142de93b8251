// The scenes the code names. app/ registers them.
#pragma once

#include <string_view>

namespace larder {

inline constexpr std::string_view kMainLoadingScene = "MainLoadingScene";
inline constexpr std::string_view kGameLoadingScene = "GameLoadingScene";
inline constexpr std::string_view kMainScene = "MainScene";
inline constexpr std::string_view kGameScene = "GameScene";
// The developer scene of the auto-play bot, which the start hook leaves alone.
inline constexpr std::string_view kAutomationTestScene = "GameScene_自动机器_不要打包_测试使用";

}  // namespace larder
