// The level's part of the drive: the board in a state reply and the "solve" command, which plays the board to
// its end through the real pointer path. Installed into the drive hooks by the game.
#pragma once

#include <string>

namespace larder {

struct DriveActions;

void InstallBoardDriveHooks();
// Plays the current board to its end; "" or why it could not.
std::string DriveSolve(const DriveActions& act);

}  // namespace larder
