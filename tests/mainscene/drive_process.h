// One running larder-drive that a test talks to line by line, so that what it sends next can follow what the
// game shows: a command in, its JSON reply out. Closing it ends the process as a player closing the game would;
// another one on the same folder is the restart.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace larder::testing {

class DriveProcess {
 public:
  DriveProcess(const std::string& dataDir, std::vector<std::string> options = {});
  ~DriveProcess();
  DriveProcess(const DriveProcess&) = delete;
  DriveProcess& operator=(const DriveProcess&) = delete;

  // Sends one command and reads its reply; a reply that is not ok fails the test unless `mayFail`.
  nlohmann::json Send(const std::string& command, bool mayFail = false);
  nlohmann::json State() { return Send("state"); }
  bool Running() const { return pid_ > 0; }
  // Plays the next level from the home screen through its start dialog, wins it and leaves the win dialog.
  void WinNextLevel();
  void Close();

  // What a state reply shows.
  static bool Offers(const nlohmann::json& state, const std::string& control);
  static bool Shows(const nlohmann::json& state, const std::string& text);
  static std::vector<std::string> Controls(const nlohmann::json& state, const std::string& prefix);
  static bool HasDialog(const nlohmann::json& state, const std::string& nick);

 private:
  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
  std::string buffer_;
};

}  // namespace larder::testing
