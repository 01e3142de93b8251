// What the drive asks of the game beyond the engine: the open dialogs, the board, and the long commands that
// play the game. Each later part of the game fills in its piece; an empty hook answers "not available".
#pragma once

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

namespace larder {

// What a long command may do to the game through the real input path: window pixels, one frame a step.
struct DriveActions {
  std::function<void(glm::vec2 from, glm::vec2 to)> drag;
  std::function<void(glm::vec2 at)> tap;
  std::function<void(int frames)> frames;
  // The controls a press would reach now: name, window x, window y.
  std::function<std::vector<std::tuple<std::string, float, float>>()> controls;
  // Moves the wall clock on by that many seconds, as a suspension of the game would.
  std::function<void(double seconds)> clock;
  // The visible texts.
  std::function<std::vector<std::string>()> texts;
};

// What "campaign N [DAYS]" asks for: play until level `level` is next, the wall clock moving on by `days` in
// all, in sittings of a few levels with long absences between them (`CampaignPause`).
struct CampaignRequest {
  int level = 0;
  double days = 0;
};

struct DriveHooks {
  std::function<std::vector<std::string>()> openDialogs;
  // The dialogs the current scene can open ("<nickname> <class>"), in its list order.
  std::function<std::vector<std::string>()> sceneDialogs;
  // Opens a dialog of the current scene by nickname; returns "" or an error.
  std::function<std::string(const std::string& nickName)> openDialog;
  // Closes every open dialog and forgets the queued ones.
  std::function<void()> closeDialogs;
  // Switches the language by its pack name, as the language dialog does; returns "" or an error.
  std::function<std::string(const std::string& name)> language;
  // Adds fields such as "board" to a state reply.
  std::function<void(nlohmann::ordered_json&)> extendState;
  // Plays the current board to its end; returns "" or an error.
  std::function<std::string(const DriveActions&)> solve;
  // Plays as a newcomer until the level asked for is next; returns "" or an error, and fills `report` with what
  // the run met on its way.
  std::function<std::string(const DriveActions&, const CampaignRequest&, nlohmann::ordered_json& report)> campaign;
  // Puts a test board in place of a level's own for the rest of the run (the level loaded after it); returns ""
  // or an error.
  std::function<std::string(const std::string& name, int level)> fixture;
  // Extra tappable things that are not UI controls (name, window x, window y).
  std::function<void(std::vector<std::tuple<std::string, float, float>>&)> extraControls;
};

DriveHooks& GetDriveHooks();

}  // namespace larder
