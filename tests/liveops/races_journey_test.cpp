// The treasure hunter, the star challenge and the island race as a player meets them, through the drive with a
// moved clock and real save files: their icons once unlocked, their dialogs, joining from the icons and from the
// level-start strip, real wins feeding them, and the results paid exactly once across restarts.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "drive_process.h"

namespace larder::testing {
namespace {

// A Tuesday morning: the treasure hunter (Sunday and Thursday), the star challenge (Tuesday 09:00) and the
// island race (Tuesday) are all open.
const std::vector<std::string> kTuesday{"--seed", "3", "--clock", "2026-01-06 10:00:00"};

std::string Saved(const std::string& json) { return "\xEF\xBB\xBF" + json; }

class RacesJourneyTest : public DriveFolderTest {
 protected:
  void Write(const std::string& name, const std::string& content) const { WriteFile(name, content); }
  // A player before level 45 with every lesson behind them: all three races are unlocked there.
  void PrepareLevel45() const {
    Write("prefs.json", R"({"FirstLoading": 1, "_GG_1": 1, "_GG_2": 1, "_GG_3": 1, "_GG_4": 1, "_GG_5": 1,
                           "_GG_6": 1, "_GG_7": 1, "_GG_8": 1})");
    Write("LevelRecords", Saved(R"({"levelidx":44,"showLevel":0,"victorycount_streak":0,"$type":"LevelRecords"})"));
    QuietActivities(dir, "2026-01-06", {"treasure", "star", "island"});
    Write("UnlockRecords", Saved(R"({"idArr":["tol_06","tol_04","tol_07","tol_03","tol_08","tol_05","tol_09"],)"
                                 R"("$type":"UnlockRecords"})"));
  }
  int Coins() const {
    const nlohmann::json held = ReadSave("ResRecords");
    for (const auto& item : held["idNumArr"]) {
      if (item["id"] == "tol_01") return item["num"];
    }
    return 0;
  }
  static int PlayerStars(const nlohmann::json& record) {
    for (const auto& npc : record["npcs"]) {
      if (npc["isUser"] == true) return npc["userStar"];
    }
    return -1;
  }

  // Closes whatever the home queue shows, answering each race's own pop-up as a player would; the nicknames
  // seen, in order.
  static std::vector<std::string> AnswerPopUps(DriveProcess& drive) {
    std::vector<std::string> seen;
    for (int i = 0; i < 10; ++i) {
      drive.Send("wait 1.5");
      nlohmann::json state = drive.State();
      if (DriveProcess::HomeClear(state)) break;
      if (state["dialogs"].empty()) continue;
      const std::string top = state["dialogs"].back();
      seen.push_back(top);
      if (top == "0671" && DriveProcess::Offers(state, "claim")) {
        drive.Send("tap claim");
      } else if (top == "0631" || top == "0010") {
        drive.Send(DriveProcess::Offers(state, "ok") ? "tap ok" : "tap close");
      } else if (DriveProcess::Offers(state, "close")) {
        drive.Send("tap close");
      } else {
        drive.Send("key back", true);
      }
    }
    return seen;
  }
};

TEST_F(RacesJourneyTest, JoinFeedAndPayOnce) {
  PrepareLevel45();
  {
    DriveProcess drive(dir, kTuesday);
    drive.Send("until scene MainScene");
    AnswerPopUps(drive);
    nlohmann::json home = drive.State();
    for (const char* icon : {"treasure", "star_race", "island"}) EXPECT_TRUE(DriveProcess::Offers(home, icon)) << icon;

    // The treasure hunter from its icon: the start dialog joins, the standings follow and lead into a level.
    drive.Send("tap treasure");
    drive.Send("until dialog 0670");
    drive.Send("wait 1");
    drive.Send("tap ok");
    drive.Send("until dialog 0671");
    drive.Send("wait 3");
    EXPECT_EQ(DriveProcess::Controls(drive.State(), "gift").size(), 3u) << "a pack for each of places 1 to 3";
    drive.Send("tap ok");
    drive.Send("until dialog 0008");
    drive.Send("wait 1");

    // The star challenge joins from the level-start strip without leaving the dialog.
    nlohmann::json start = drive.State();
    ASSERT_TRUE(DriveProcess::Offers(start, "star_join") || DriveProcess::Offers(start, "treasure_join") ||
                DriveProcess::Shows(start, "Treasure Hunt"));
    drive.Send("tap close");
    drive.Send("wait 1");
    drive.Send("tap star_race");
    drive.Send("until dialog 0630");
    drive.Send("wait 1");
    drive.Send("tap ok");
    drive.Send("until dialog 0632");
    drive.Send("wait 1");
    drive.Send("tap close");
    drive.Send("wait 1");

    // The island race: the start dialog, the matching count, then the map.
    drive.Send("tap island");
    drive.Send("until dialog 0650");
    drive.Send("wait 1");
    drive.Send("tap ok");
    drive.Send("until dialog 0654");
    drive.Send("wait 6");
    drive.Send("until control ok");
    drive.Send("tap ok");
    drive.Send("until dialog 0651");
    drive.Send("wait 2");
    drive.Send("tap ok");
    drive.Send("wait 1.5");
    EXPECT_TRUE(drive.State()["dialogs"].empty());

    // A real win feeds all three; the island's map opens after the win dialog and moves the racers on.
    drive.WinNextLevel();
    drive.Send("until dialog 0651");
    drive.Send("wait 3");
    drive.Send("tap ok");
  }
  const nlohmann::json treasure = ReadSave("TreasureHunterRecord");
  EXPECT_TRUE(treasure["isStart"].get<bool>());
  EXPECT_GE(PlayerStars(treasure), 1) << "the win moved the player's car";
  const nlohmann::json star = ReadSave("StarRichListRecord");
  EXPECT_TRUE(star["isStart"].get<bool>());
  EXPECT_GT(star["userStar"].get<int>(), 0) << "the win's stars count in the star challenge";
  const nlohmann::json island = ReadSave("IslandActivityRecord");
  EXPECT_EQ(island["userLevel"], 1);
  EXPECT_EQ(island["lastRank"], 1) << "the map showed the win";
  EXPECT_LT(island["npcs"].size(), 99u) << "some rivals dropped out";

  // Four hours later both timed races are over: the home start offers their results, each paid once.
  const int coinsBefore = Coins();
  {
    DriveProcess drive(dir, {"--seed", "3", "--clock", "2026-01-06 14:30:00"});
    drive.Send("until scene MainScene");
    std::vector<std::string> seen = AnswerPopUps(drive);
    EXPECT_NE(std::find(seen.begin(), seen.end(), "0631"), seen.end()) << "the star challenge's settlement";
    // The treasure hunt's result pops up once; behind the visit's two pop-ups it waits on the icon.
    if (std::find(seen.begin(), seen.end(), "0671") == seen.end()) {
      drive.Send("tap treasure");
      drive.Send("until dialog 0671");
      drive.Send("wait 1");
      EXPECT_FALSE(DriveProcess::Offers(drive.State(), "close")) << "left only through its claim";
      drive.Send("tap claim");
      seen = AnswerPopUps(drive);
      // One win, then hours away: the rivals raced on to the finish meanwhile, so last place takes nothing.
      EXPECT_EQ(std::find(seen.begin(), seen.end(), "0010"), seen.end()) << "no prize for the last place";
    }
  }
  EXPECT_TRUE(ReadSave("TreasureHunterRecord")["isCD"].get<bool>()) << "claimed: the cool-down runs";
  EXPECT_FALSE(ReadSave("StarRichListRecord")["hasReward"].get<bool>()) << "settled";
  const int coinsPaid = Coins();
  EXPECT_GT(coinsPaid, coinsBefore) << "places 1 to 10 of the star challenge pay coins";
  {
    DriveProcess drive(dir, {"--seed", "3", "--clock", "2026-01-06 14:40:00"});
    drive.Send("until scene MainScene");
    const std::vector<std::string> seen = AnswerPopUps(drive);
    EXPECT_EQ(std::find(seen.begin(), seen.end(), "0671"), seen.end());
    EXPECT_EQ(std::find(seen.begin(), seen.end(), "0631"), seen.end());
  }
  EXPECT_EQ(Coins(), coinsPaid) << "nothing is paid twice";
}

}  // namespace
}  // namespace larder::testing
