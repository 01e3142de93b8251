// A player's first two launches of the real game on an empty data folder: the first grants the starting coins and
// lives and writes the save files in their exact format; the second grants nothing again.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "programs.h"

namespace {

using namespace larder::testing;

class FirstLaunchTest : public ProcessTest {
 protected:
  // Starts the drive at `clock`, runs two seconds of frames and quits.
  void Launch(const std::string& clock) {
    const Result r = RunProgram({drive, "--data-dir", data, "--clock", clock}, {}, "wait 2\n");
    ASSERT_EQ(r.code, 0) << r.err;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(data + "/" + name, std::ios::binary);
    if (!in) return "<missing>";
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Neither a damaged file kept aside nor a write left half done.
  void ExpectNothingLeftOver() const {
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
      const std::string ext = entry.path().extension().string();
      EXPECT_TRUE(ext != ".bad" && ext != ".tmp") << entry.path();
    }
  }
  std::string data;
  void SetUp() override {
    ProcessTest::SetUp();
    data = dir + "/data";
  }
};

// The byte-order mark every save file begins with.
std::string Saved(const std::string& json) { return "\xEF\xBB\xBF" + json; }

TEST_F(FirstLaunchTest, GrantsTheStartOnceInTheExactSaveFormat) {
  Launch("2026-01-05 10:00:00");
  const std::string coinsAndLives = Saved(R"({"idNumArr":[{"id":"tol_01","num":500},{"id":"tol_02","num":4}],)"
                                          R"("OnResUpdateEvent":{},"$type":"ResRecords"})");
  const std::string nextLife =
      Saved(R"({"times":[{"id":"_PassKey","startTimeString":"2026-01-05 10:00:00",)"
            R"("finishTimeString":"2026-01-12 10:00:00","state":"Working","autoRemove":false,)"
            R"("listener":null,"userObject":null},{"id":"LifeRecover","startTimeString":"2026-01-05 10:00:00",)"
            R"("finishTimeString":"2026-01-05 10:30:00","state":"Working","autoRemove":false,)"
            R"("listener":null,"userObject":null}],)"
            R"("OnTimeUpdateEvent":{"m_PersistentCalls":{"m_Calls":[]}},"$type":"TimeRecords"})");
  EXPECT_EQ(Read("app.firstStart"), Saved("true"));
  EXPECT_EQ(Read("ResRecords"), coinsAndLives);
  EXPECT_EQ(Read("TimeRecords"), nextLife);
  const std::string prefs = Read("prefs.json");
  EXPECT_NE(prefs.find(R"("app.firstStartTime": "2026-01-05 10:00:00")"), std::string::npos) << prefs;
  ExpectNothingLeftOver();

  // Twenty minutes later, before the next life is due: the same coins, lives, timer and first-start moment.
  Launch("2026-01-05 10:20:00");
  EXPECT_EQ(Read("app.firstStart"), Saved("true"));
  EXPECT_EQ(Read("ResRecords"), coinsAndLives);
  EXPECT_EQ(Read("TimeRecords"), nextLife);
  EXPECT_EQ(Read("prefs.json"), prefs);
  ExpectNothingLeftOver();
}

}  // namespace
