// The whole game without a window, driven one command a line: each command advances the game in steps of
// 1/60 s (the wall clock with it) and answers with one line of JSON. Used by tests, journeys and screenshots.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/options.h"
#include "engine/app/application.h"
#include "engine/random.h"

namespace larder {

class Driver {
 public:
  Driver(std::unique_ptr<engine::Application> app, std::shared_ptr<engine::ManualWallClock> clock, uint32_t seed);

  // Runs one command line; the reply has "ok" and either its fields or "error".
  nlohmann::ordered_json Execute(const std::string& line);
  // SIGTERM and SIGINT end the drive: a command that runs frames stops at the next one and answers so; a drive
  // waiting for a command ends as at the end of its input.
  static void EndOnTerminate();
  static bool Terminated();
  static constexpr int kMostMonkeyActions = 10'000'000;
  engine::Application& App() { return *app_; }

 private:
  // "store next complete|cancel|fail|error" answers the next purchase without its sheet; "store repeat N"
  // delivers every answer of the stand-ins N more times.
  nlohmann::ordered_json Store(const std::vector<std::string>& words);
  void Frame(bool draw = false);
  void Frames(int n);
  // Moves the wall clock, the game paused around it as a suspension would.
  void MoveClock(double seconds);
  nlohmann::ordered_json Fail(const std::string& message) const;
  nlohmann::ordered_json State();
  // The controls a press would reach now: name and window centre; `sizes`, when given, gets each one's window
  // width and height.
  std::vector<std::tuple<std::string, float, float>> Controls(std::vector<glm::vec2>* sizes = nullptr);
  // The visible texts; `unfit`, when given, gets those that overflow their box even at the smallest size or
  // need a glyph no font has.
  std::vector<std::string> Texts(std::vector<std::string>* unfit = nullptr);
  void Press(glm::vec2 p);
  void Release(glm::vec2 p);
  void Tap(glm::vec2 p);
  // With `hold` the finger stays down at `to` until the next release.
  void Drag(glm::vec2 from, glm::vec2 to, int steps = 12, bool hold = false);
  nlohmann::ordered_json Until(const std::string& kind, const std::string& what);
  nlohmann::ordered_json Measure(double seconds);
  nlohmann::ordered_json Monkey(int actions);

  std::unique_ptr<engine::Application> app_;
  std::shared_ptr<engine::ManualWallClock> clock_;
  engine::Random monkeyRandom_;
  std::optional<glm::vec2> held_;
};

}  // namespace larder
