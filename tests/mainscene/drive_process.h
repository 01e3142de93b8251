// One running larder-drive that a test talks to line by line, so that what it sends next can follow what the
// game shows: a command in, its JSON reply out. Closing it ends the process as a player closing the game would;
// another one on the same folder is the restart.
#pragma once

#include <sys/types.h>

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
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
  // On the board: makes one move into an open slot, which starts the clock, and waits until it has run out and
  // the revive offer shows.
  void LoseByTime();
  // Answers the home pop-ups (close, else ok, else the drive's close) until home is clear, or until the top
  // dialog is one of `stopAt`, which is left open. The nicknames seen, in order.
  std::vector<std::string> SettleHome(const std::set<std::string>& stopAt = {});
  void Close();
  // Ends the process at once, as a kill would: it gets no chance to write anything more.
  void Kill();
  // Plays the next level from home through its start dialog and wins it, up to the win dialog.
  void PlayAndWin();
  // With LARDER_SHOT_DIR set, leaves a picture of the screen there as NAME.png; otherwise does nothing.
  void Shot(const std::string& name);

  // What a state reply shows.
  static bool Offers(const nlohmann::json& state, const std::string& control);
  static bool Shows(const nlohmann::json& state, const std::string& text);
  static std::vector<std::string> Controls(const nlohmann::json& state, const std::string& prefix);
  static bool HasDialog(const nlohmann::json& state, const std::string& nick);
  // Home shows no dialog, runs no pop-up and has none left to run in this visit.
  static bool HomeClear(const nlohmann::json& state);

 private:
  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
  std::string buffer_;
};

// A test with a player folder of its own, `dir`: empty at the start, named for the test, and removed after it
// unless the test failed, so that a failure leaves the saves to look at.
class DriveFolderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Writes a file into the folder exactly as given.
  void WriteFile(const std::string& name, const std::string& content) const;
  // A save file's JSON behind its byte-order mark; discarded for a file that is missing or does not parse.
  nlohmann::json ReadSave(const std::string& name) const;

  std::string dir;
};

// Writes a save file into a player's folder as the game stores it, behind a byte-order mark.
void WriteSave(const std::string& dataDir, const std::string& name, const std::string& json);

// Puts every home activity but those named in `keep` into a quiet state on `today` ("yyyy-MM-dd") through its
// save file, so that its pop-ups take none of a visit's turns: "lightning", "speed", "treasure", "star",
// "island" and "king" have greeted the player that day, "exchange" is done and "daily" is over for the day,
// "flowers" rests between two runs, and "lesson" puts the decoration lessons behind the player.
void QuietActivities(const std::string& dataDir, const std::string& today, const std::set<std::string>& keep = {});

}  // namespace larder::testing
