// The results pop-ups keep what they show: a settled week or race whose pop-up is left without its Collect (the
// drive's close, then a kill) shows the same names, places and prize at the next starts, each with another seed,
// until it is collected; then it pays once and does not come back. One table, one row per pop-up.
#include <fstream>
#include <functional>
#include <ostream>
#include <regex>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "drive_process.h"

namespace larder::testing {
namespace {

struct ResultCase {
  std::string name;
  std::string clock;
  // The pop-up and its title, where its own texts begin (it is the top dialog, drawn last).
  std::string nick, title;
  // Writes the saves of the player's folder, the result waiting or due.
  std::function<void(const std::string& dir)> prepare;
  // The entry that opens the pop-up again at a later start; empty where it pops up by itself every time.
  std::string entry;
  std::string collect;
  int coins;
};

void PrintTo(const ResultCase& c, std::ostream* out) { *out << c.name; }

// A rival's line of a race record.
nlohmann::json Rival(const std::string& name, int stars, int nid = 0) {
  return {{"userName", name}, {"userIcon", ""}, {"userStar", stars}, {"nid", nid}};
}

// A player before level 55, where every race is unlocked, with the lessons behind them and every activity but
// `keep` quiet on `today`.
void Prepare(const std::string& dir, const std::string& today, const std::set<std::string>& keep) {
  std::ofstream(dir + "/prefs.json") << R"({"FirstLoading": 1, "_GG_1": 1, "_GG_2": 1, "_GG_3": 1, "_GG_4": 1,
                                           "_GG_5": 1, "_GG_6": 1, "_GG_7": 1, "_GG_8": 1})";
  WriteSave(dir, "LevelRecords", R"({"levelidx":54,"showLevel":0,"victorycount_streak":0,"$type":"LevelRecords"})");
  WriteSave(dir, "UnlockRecords",
            R"({"idArr":["tol_06","tol_04","tol_07","tol_03","tol_08","tol_05","tol_09"],"$type":"UnlockRecords"})");
  QuietActivities(dir, today, keep);
}

void WriteRecord(const std::string& dir, const std::string& name, nlohmann::json record) {
  record["$type"] = name;
  WriteSave(dir, name, record.dump());
}

const std::vector<ResultCase>& Cases() {
  static const std::vector<ResultCase> cases = {
      {"a week settled at this start", "2026-01-06 10:00:00", "0501", "Weekly Ranking",
       [](const std::string& dir) {
         Prepare(dir, "2026-01-06", {});
         // Last week ended at place 650: the fourth tier, 100 coins.
         WriteRecord(dir, "WeekRankRecords", {{"rank", 650}, {"endTime", "2026-01-05 00:00:00"}, {"lastRank", 0}});
       },
       "", "ok", 100},
      {"a week's result kept without its board", "2026-01-06 10:00:00", "0501", "Weekly Ranking",
       [](const std::string& dir) {
         Prepare(dir, "2026-01-06", {});
         // As an earlier version left it: the place and nothing of the board.
         WriteRecord(dir, "WeekRankRecords", {{"rank", 700}, {"endTime", "2026-01-12 00:00:00"}, {"lastRank", 2}});
       },
       "", "ok", 600},
      {"a lightning race past its hour", "2026-01-05 10:30:00", "0603", "Race Over",
       [](const std::string& dir) {
         Prepare(dir, "2026-01-05", {"lightning"});
         WriteRecord(dir, "LightningChallengeRecords",
                     {{"todayTiming", "2026-01-05"},
                      {"endTiming", "2026-01-05 10:20:00"},
                      {"isStart", true},
                      {"userStar", 30},
                      {"npcs", {Rival("Ava", 12), Rival("Bruno", 25), Rival("Cleo", 8), Rival("Dmitri", 19)}},
                      {"iconToday", "2026-01-05"},
                      {"isAddNpc", true}});
       },
       "", "ok", 300},
      {"a star challenge past its end", "2026-01-06 13:00:00", "0631", "Results",
       [](const std::string& dir) {
         Prepare(dir, "2026-01-06", {"star"});
         nlohmann::json rivals = nlohmann::json::array();
         const char* names[] = {"Ava", "Bruno", "Cleo", "Dmitri", "Elin", "Farid", "Greta", "Hugo"};
         // Four ahead of the player's 20 stars: place 5, 800 coins.
         for (int i = 0; i < 8; ++i) rivals.push_back(Rival(names[i], i < 4 ? 40 - i * 3 : 10 - i));
         WriteRecord(dir, "StarRichListRecord",
                     {{"todayTiming", "2026-01-06"},
                      {"endTiming", "2026-01-06 12:30:00"},
                      {"isStart", true},
                      {"userStar", 20},
                      {"npcs", rivals},
                      {"iconToday", "2026-01-06"},
                      {"isAutoPop", true},
                      {"isShowNpcAdd", true}});
       },
       "", "ok", 800},
      {"a treasure hunt won", "2026-01-04 10:00:00", "0671", "Treasure Hunt",
       [](const std::string& dir) {
         Prepare(dir, "2026-01-04", {"treasure"});
         nlohmann::json racers = {Rival("Ava", 6), Rival("Bruno", 9), Rival("Cleo", 3), Rival("Dmitri", 7)};
         racers.push_back({{"userName", ""}, {"userStar", 10}, {"isUser", true}});
         WriteRecord(dir, "TreasureHunterRecord",
                     {{"todayTiming", "2026-01-04"},
                      {"endDateTime", "2026-01-04 12:00:00"},
                      {"isStart", true},
                      {"isEnd", true},
                      {"isAutoPop", true},
                      {"iconToday", "2026-01-04"},
                      {"isShowNpcAdd", true},
                      {"npcs", racers},
                      {"hasRewards", true}});
       },
       // It pops up once; later the entry opens it.
       "treasure", "claim", 800},
      {"a speed race step completed", "2026-01-07 10:00:00", "0731", "Stage 1",
       [](const std::string& dir) {
         Prepare(dir, "2026-01-07", {"speed"});
         nlohmann::json racers = {{{"userName", ""}, {"userStar", 60}, {"isUser", true}}};
         for (const nlohmann::json& rival :
              {Rival("Ava", 20, 1), Rival("Bruno", 55, 2), Rival("Cleo", 41, 3), Rival("Dmitri", 59, 4)})
           racers.push_back(rival);
         const std::string end = "2026-01-07 11:30:00";
         WriteRecord(dir, "SpeedRacingRecord",
                     {{"todayTiming", "2026-01-07"},
                      {"endDateTime", end},
                      {"isStart", true},
                      {"isAutoPop", true},
                      {"iconToday", "2026-01-07"},
                      {"currentTaskId", 1},
                      {"_stepRecords",
                       {{{"sid", 1}, {"count", 60}, {"isStart", true}, {"endDateTime", end}, {"npcs", racers}}}}});
       },
       // Place 1 of step 1: 600 coins.
       "", "ok", 600},
  };
  return cases;
}

// A countdown or a clock, which moves with the time and is not part of what a result keeps.
bool IsClock(const std::string& text) {
  static const std::regex clock(R"(.*\d+[DHM]\b.*|.*\d+:\d+.*)");
  return std::regex_match(text, clock);
}

// The texts of the top dialog whose title is `title`, clocks left out.
std::vector<std::string> DialogTexts(const nlohmann::json& state, const std::string& title) {
  std::vector<std::string> texts = state["texts"].get<std::vector<std::string>>();
  auto at = std::find(texts.rbegin(), texts.rend(), title);
  if (at == texts.rend()) return {};
  std::vector<std::string> own;
  for (auto it = at.base() - 1; it != texts.end(); ++it) {
    if (!IsClock(*it)) own.push_back(*it);
  }
  return own;
}

class ResultsKeptJourneyTest : public DriveFolderTest, public ::testing::WithParamInterface<ResultCase> {
 protected:
  DriveProcess Start(int seed) const {
    return DriveProcess(dir, {"--seed", std::to_string(seed), "--clock", GetParam().clock});
  }
  static int Coins(DriveProcess& drive) { return drive.State()["home"]["coins"].get<int>(); }
  // Home up to the result pop-up, through the entry at a later start where it asks for one; its texts once its
  // lines have come in.
  std::vector<std::string> Reach(DriveProcess& drive, bool first) const {
    const ResultCase& c = GetParam();
    drive.Send("until scene MainScene");
    drive.SettleHome({c.nick});
    if (!first && !c.entry.empty() && !DriveProcess::HasDialog(drive.State(), c.nick)) {
      drive.SettleHome();
      drive.Send("tap " + c.entry);
    }
    drive.Send("until dialog " + c.nick);
    drive.Send("wait 4");
    return DialogTexts(drive.State(), c.title);
  }
};

TEST_P(ResultsKeptJourneyTest, ShownTheSameUntilCollectedThenPaidOnce) {
  const ResultCase& c = GetParam();
  c.prepare(dir);
  std::vector<std::string> shown;
  {
    DriveProcess drive = Start(11);
    shown = Reach(drive, true);
    ASSERT_GT(shown.size(), 3u) << "the pop-up's own texts";
    drive.Send("close");
    drive.Send("wait 1");
    EXPECT_FALSE(DriveProcess::HasDialog(drive.State(), c.nick));
  }
  {
    DriveProcess drive = Start(12);
    EXPECT_EQ(Reach(drive, false), shown) << "after the drive's close";
    drive.Kill();
  }
  int coins = 0;
  {
    DriveProcess drive = Start(13);
    EXPECT_EQ(Reach(drive, false), shown) << "after a kill";
    const int before = Coins(drive);
    drive.Send("tap " + c.collect);
    drive.Send("wait 2");
    coins = Coins(drive);
    EXPECT_EQ(coins - before, c.coins);
    drive.SettleHome();
  }
  DriveProcess drive = Start(14);
  drive.Send("until scene MainScene");
  EXPECT_EQ(Coins(drive), coins) << "kept as paid";
  const std::vector<std::string> seen = drive.SettleHome();
  EXPECT_EQ(std::count(seen.begin(), seen.end(), c.nick), 0) << "collected: it does not come back";
  if (!c.entry.empty() && DriveProcess::Offers(drive.State(), c.entry)) {
    drive.Send("tap " + c.entry);
    drive.Send("wait 3");
    EXPECT_FALSE(DriveProcess::Offers(drive.State(), c.collect)) << "nothing left to collect";
  }
  EXPECT_EQ(Coins(drive), coins) << "paid once";
}

INSTANTIATE_TEST_SUITE_P(Results, ResultsKeptJourneyTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<ResultCase>& info) {
                           std::string name;
                           for (char ch : info.param.name)
                             name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return name;
                         });

}  // namespace
}  // namespace larder::testing
