/*
 * Checks date arithmetic, date parsing, the frame clock and the seeded generator against fixed
 * inputs. Each test builds its own objects, so none depends on another having run first.
 */
#include "engine/clock.h"

#include <gtest/gtest.h>

#include "engine/random.h"

using namespace engine;

TEST(ClockTest, CalendarFieldsAndFormats) {
  const LocalTime t = LocalTime::FromCivil(2026, 1, 5, 10, 0, 0);  // a Monday
  EXPECT_EQ(t.Weekday(), 1);
  EXPECT_EQ(t.Format(), "2026-01-05 10:00:00");
  EXPECT_EQ(t.FormatDate(), "2026-01-05");
  EXPECT_EQ(t.AddDays(-5).FormatDate(), "2025-12-31");
  EXPECT_EQ(t.AddDays(-1).Weekday(), 0);  // Sunday 0
  // The 365 days after 29 February 2024 hold no further leap day, so the count stops one day short
  // of 1 March 2025.
  EXPECT_EQ(LocalTime::FromCivil(2024, 2, 29).AddDays(365).FormatDate(), "2025-02-28");
  EXPECT_EQ(LocalTime::FromCivil(2026, 12, 31).DayOfYear(), 365);
  EXPECT_EQ(t.AddSeconds(3599.5).Date(), t.Date());
}

TEST(ClockTest, ParseAcceptsTheStoredFormsOnly) {
  struct Case {
    const char* text;
    bool ok;
    const char* formatted;
  };
  const Case cases[] = {
      {"2026-01-05 10:00:00", true, "2026-01-05 10:00:00"},
      {"2026-01-05", true, "2026-01-05 00:00:00"},
      {"2026/01/05 07:08", true, "2026-01-05 07:08:00"},
      {"2026-01-05T23:59:59", true, "2026-01-05 23:59:59"},
      {"", false, ""},
      {"2026-13-01", false, ""},
      {"2026-01-05 10", false, ""},
      {"5.1.2026", false, ""},
      {"2026-01-05 10:00:00 junk", false, ""},
  };
  for (const auto& c : cases) {
    LocalTime out;
    EXPECT_EQ(LocalTime::Parse(c.text, out), c.ok) << c.text;
    if (c.ok) EXPECT_EQ(out.Format(), c.formatted) << c.text;
  }
}

TEST(ClockTest, GameTimeScalesAndCapsTheStep) {
  GameTime time;
  time.BeginFrame(1.0 / 60);
  EXPECT_NEAR(time.DeltaTime(), 1.0f / 60, 1e-6f);
  time.BeginFrame(5.0);  // a stall
  // The five-second frame is cut to the cap in the scaled step only; the unscaled step keeps its
  // full length.
  EXPECT_FLOAT_EQ(time.DeltaTime(), time.MaxDelta());
  EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 5.0f);
  time.SetTimeScale(0);
  time.BeginFrame(1.0 / 60);
  EXPECT_EQ(time.DeltaTime(), 0);
}

TEST(RandomTest, SeedRepeatsAndRangesHoldTheirBounds) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 1000; ++i) {
    const int x = a.Range(3, 9);
    EXPECT_EQ(x, b.Range(3, 9));
    EXPECT_GE(x, 3);
    EXPECT_LT(x, 9);
    differs |= x != c.Range(3, 9);
    const float f = a.Range(-1.0f, 1.0f);
    // Drawn and thrown away, so that b and c use up as many values as a; otherwise the next round
    // would compare different places in the sequences.
    b.Range(-1.0f, 1.0f);
    c.Range(-1.0f, 1.0f);
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
  }
  EXPECT_TRUE(differs);
  // An empty range gives its first bound, and so does a reversed one: 7 for (7, 2).
  EXPECT_EQ(a.Range(5, 5), 5);
  EXPECT_EQ(a.Range(7, 2), 7);
}
