/*
 * Checks the text helpers: reading and writing numbers, times and dates, splitting designer
 * strings into pairs, pooling those pairs, and building JSON and colour tags. The number and date
 * tests run under a fixture that switches the process to German punctuation and restores it
 * afterwards, so a helper that leaned on the global locale would give different text. The
 * remaining tests need no fixture and compare inputs directly with expected results.
 */
#include <clocale>
#include <locale>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/clock.h"
#include "engine/log.h"
#include "framework/extensions/common_extensions.h"
#include "framework/extensions/game_extensions.h"
#include "framework/extensions/invariant_number.h"
#include "framework/extensions/key_val.h"

using namespace engine;
using namespace larder;
using C = CommonExtensions;

namespace {

// German number punctuation, whether or not the machine has the locale installed.
struct GermanPunct : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The character with value 3, not the digit: it means groups of three.
  std::string do_grouping() const override { return "\3"; }
};

// Every test here runs with the process set to German conventions: our reading and writing must not notice.
class GermanLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copied into a string because a later setlocale call may overwrite the text that the returned
    // pointer refers to.
    savedC = std::setlocale(LC_ALL, nullptr);
    // Changes nothing if the machine lacks this locale; the C++ locale set next applies either
    // way.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    // The new locale owns the facet and deletes it, so there is no matching delete here.
    savedCpp = std::locale::global(std::locale(std::locale::classic(), new GermanPunct));
  }
  void TearDown() override {
    // Goes first because setting a named C++ locale also sets the C locale; the saved C locale is
    // then put back last.
    std::locale::global(savedCpp);
    std::setlocale(LC_ALL, savedC.c_str());
  }
  std::string savedC;
  std::locale savedCpp;
};

TEST_F(GermanLocale, NumbersReadTheSameEverywhere) {
  struct Case {
    const char* text;
    int toInt;
    int intNumber;
  };
  // ToInt wants the whole text to be a number, while GetIntNumber picks out the digits and drops
  // the sign. So "-7" gives -7 and 7, and "12a" gives 0 and 12. A value too large for an int gives
  // 0 from both.
  for (const Case& c : {Case{"-7", -7, 7}, Case{" 42 ", 42, 42}, Case{"12a", 0, 12}, Case{"", 0, 0},
                        Case{"9999999999", 0, 0}, Case{"tol_03", 0, 3}, Case{"lv_0012", 0, 12}, Case{"abc", 0, 0}}) {
    EXPECT_EQ(C::ToInt(c.text), c.toInt) << c.text;
    EXPECT_EQ(C::GetIntNumber(c.text), c.intNumber) << c.text;
  }
  EXPECT_FLOAT_EQ(*C::ToFloat("1.5"), 1.5f);
  EXPECT_FLOAT_EQ(*C::ToFloat("50%"), 0.5f);
  // The comma is a thousands separator whatever the locale, so it is dropped. For the same reason
  // "4,99" below reads as 499 and not as 4.99.
  EXPECT_FLOAT_EQ(*C::ToFloat("1,234.5"), 1234.5f);
  EXPECT_FLOAT_EQ(*C::ToFloat(" -2.5e1 "), -25.0f);
  EXPECT_FALSE(C::ToFloat("abc"));
  EXPECT_FALSE(C::ToFloat(""));
  EXPECT_FLOAT_EQ(*C::GetFloatNumber("$4.99"), 4.99f);
  EXPECT_FLOAT_EQ(*C::GetFloatNumber("4,99"), 499.0f);
  EXPECT_FALSE(C::GetFloatNumber("free"));
  // The suffix scales to seconds: 5m is 5 * 60 = 300 and 2h is 2 * 3600 = 7200. No suffix means
  // seconds already.
  EXPECT_EQ(*C::ToTimeSec("30s"), 30);
  EXPECT_EQ(*C::ToTimeSec("5m"), 300);
  EXPECT_EQ(*C::ToTimeSec("2h"), 7200);
  EXPECT_EQ(*C::ToTimeSec("45"), 45);
  EXPECT_FALSE(C::ToTimeSec("xs"));
}

TEST_F(GermanLocale, NumbersWriteTheSameEverywhere) {
  EXPECT_EQ(C::D2(5), "05");
  EXPECT_EQ(C::D2(123), "123");
  // The sign does not count towards the two digits.
  EXPECT_EQ(C::D2(-5), "-05");
  struct Bmk {
    const char* value;
    const char* format;
    int min;
    const char* shown;
  };
  // A value equal to the minimum is not shortened, so 999 stays and 1000 becomes 1K. The unit is
  // picked before rounding: 999999 is 999.999 thousand, which rounds to 1000K and does not move up
  // to 1M. Below a thousand the fraction is cut, so 12.7 shows 12.
  for (const Bmk& c :
       {Bmk{"1500", "#0.00", 999, "1.5K"}, Bmk{"1234567", "#0.00", 999, "1.23M"}, Bmk{"999999", "#0.00", 999, "1000K"},
        Bmk{"1000", "#0.00", 999, "1K"}, Bmk{"999", "#0.00", 999, "999"}, Bmk{"12345", "", 999, "12K"},
        Bmk{"12.7", "#0.00", 5, "12"}, Bmk{"1500000000", "#0.00", 999, "1.5B"}}) {
    EXPECT_EQ(C::ToBMK(c.value, c.format, c.min), c.shown) << c.value;
  }
  // A fraction of zeros is removed, and the sign and commas go with it: "-3.00" becomes "3". A
  // fraction with another digit leaves the text as it was, as with "12.50".
  for (const auto& [in, out] : std::vector<std::pair<std::string, std::string>>{{"12", "12"},
                                                                                {"12.00", "12"},
                                                                                {"13.0", "13"},
                                                                                {".00", ""},
                                                                                {"12.50", "12.50"},
                                                                                {"1,234.0", "1234"},
                                                                                {"-3.00", "3"}}) {
    EXPECT_EQ(C::ClearFloatString(in), out) << in;
  }
  EXPECT_EQ(InvariantNumber::Format(1234.5, "#,##0.00"), "1,234.50");
  EXPECT_EQ(InvariantNumber::Format(0.256, "#0.0%"), "25.6%");
  EXPECT_EQ(InvariantNumber::Format(3.14159, "F2"), "3.14");
  EXPECT_EQ(*(KeyVal{"k", "1.25"}).GetFloatValue(), 1.25f);
}

TEST_F(GermanLocale, CountdownsAndDates) {
  EXPECT_EQ(C::ToTimeFormat2(75), "01:15");
  // Minutes are not wrapped into hours, so 6000 seconds show as 100:00, and part seconds are cut,
  // not rounded.
  EXPECT_EQ(C::ToTimeFormat2(6000), "100:00");
  EXPECT_EQ(C::ToTimeFormat2(59.9f), "00:59");
  EXPECT_EQ(C::ToTimeFormat3(3725), "01:02:05");
  // 90000 seconds are 25 hours and are shown in full, whereas ToHHMMSS below drops whole days, so
  // 26 hours show as 02.
  EXPECT_EQ(C::ToTimeFormat3(90000.0), "25:00:00");
  EXPECT_EQ(C::ToHHMMSS(26 * 3600), "02:00:00");
  EXPECT_EQ(C::ToHHMMSS(86400 + 2 * 3600 + 3 * 60 + 4), "02:03:04");

  // Set to a different day from the moment under test, so a result taken from the clock could not
  // pass for a parsed one.
  ManualWallClock clock(LocalTime::FromCivil(2026, 1, 5, 10, 0, 0));
  const LocalTime moment = LocalTime::FromCivil(2024, 3, 7, 9, 5, 0);
  EXPECT_EQ(C::ToYYMMDDHHMMSS(moment), "2024-03-07 09:05:00");
  EXPECT_EQ(C::ToDateTime(C::ToYYMMDDHHMMSS(moment), clock), moment);
  EXPECT_EQ(C::ToDateTime("", clock), clock.Now());
  // Each text breaks the fixed pattern or the calendar in one way: missing zeros, no time, 30
  // February, hour 24, a leading space, slashes.
  for (const char* bad : {"2024-3-7 09:05:00", "2024-03-07", "2024-02-30 10:00:00", "2024-03-07 24:00:00",
                          " 2024-03-07 09:05:00", "2024/03/07 09:05:00"}) {
    EXPECT_FALSE(C::ToDateTime(bad, clock)) << bad;
  }
}

TEST(KeyVal, ParsesDesignerStrings) {
  // A pair takes the first two parts and ignores the third, which KeyValVal keeps as value2.
  const KeyVal tol = KeyVal::Parser("tol_03_5");
  EXPECT_EQ(tol.key, "tol");
  EXPECT_EQ(tol.value, "03");
  const KeyValVal three = KeyValVal::Parser("tol_03_5");
  EXPECT_EQ(three.value2, "5");
  EXPECT_EQ(KeyVal::Parser("_b").value, "b");

  // The text splits into four items, two of them empty. The last argument decides whether the
  // empty ones are dropped, leaving two, or kept as pairs with empty keys.
  EXPECT_EQ(KeyVal::ParserList("a=1,,b=2,", ",", "=", true).size(), 2u);
  const auto all = KeyVal::ParserList("a=1,,b=2,", ",", "=", false);
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[1].key, "");
  const auto single = KeyVal::ParserList("a", ",", "=", true);
  ASSERT_EQ(single.size(), 1u);
  // An item without a separator becomes a key with no value, so the caller's fallback is returned,
  // or nothing if none was given.
  EXPECT_EQ(single[0].GetIntValue(7), 7);
  EXPECT_FALSE(single[0].GetIntValue());

  EXPECT_EQ(*KeyVal({"k", " -12 "}).GetIntValue(), -12);
  // Unlike the pair's reader above, this one refuses a minus sign.
  EXPECT_FALSE(KeyValVal({"k", "-12", ""}).GetIntValue1());
  EXPECT_EQ(*KeyValVal({"12", "", ""}).GetIntKey(), 12);
  EXPECT_FLOAT_EQ(*KeyVal({"k", "25%"}).GetFloatValue2(), 0.25f);
  EXPECT_FLOAT_EQ(*KeyVal({"k", "1.5"}).GetFloatValue2(), 1.5f);
}

TEST(KeyVal, PoolsHandOutThePairGivenBackLast) {
  // Long enough that common string libraries keep the text on the heap, so the data pointer
  // identifies the buffer.
  const std::string longKey(40, 'k');
  KeyVal kv = KeyVal::Parser(longKey + "_" + std::string(40, 'v'), true);
  EXPECT_EQ(kv.key, longKey);
  const char* buffer = kv.key.data();
  kv.Recycle();
  EXPECT_TRUE(kv.key.empty() && kv.value.empty());
  KeyVal again = KeyVal::Get();
  // The same address shows that the pool passes the string's storage on, emptied but not
  // reallocated.
  EXPECT_EQ(again.key.data(), buffer);
  EXPECT_TRUE(again.key.empty() && again.value.empty());
  KeyVal::Release(again);
  EXPECT_EQ(KeyVal::Parser(longKey, true).key.data(), buffer);  // parsed into the reused buffer
  EXPECT_EQ(KeyValVal::Parser("a_b_c", true).value2, "c");

  // Two strings at most are kept, so "c" is turned away and "b", the last one stored, comes out
  // first.
  ObjectPool<std::string> pool(1, 2);
  for (std::string s : {"a", "b", "c"}) pool.Release(s);
  EXPECT_EQ(pool.CountInactive(), 2u);
  EXPECT_EQ(pool.Get(), "b");
}

TEST(KeyVal, ListsCheckEveryItem) {
  std::vector<std::string> errors;
  const int id = Log::AddListener([&](LogType type, const std::string& m, const std::string&) {
    if (type == LogType::Error) errors.push_back(m);
  });
  KeyValList list;
  EXPECT_TRUE(list.InitData("a_1&b"));
  EXPECT_EQ(list.keyVals.size(), 2u);
  // "b" has no value, so the check fails and logs the one error compared at the end.
  EXPECT_FALSE(list.CheckData());
  EXPECT_TRUE(list.InitData("a_1&b_2"));
  EXPECT_TRUE(list.CheckData());
  list.InitDataWithOutStr("a_1&skip_2&b_3", "skip");
  EXPECT_EQ(list.keyVals.size(), 2u);
  list.InitDataWithOutStr("a_1&b_3", "");
  EXPECT_TRUE(list.keyVals.empty());
  list.InitData("");
  EXPECT_EQ(list.keyVals.size(), 1u);
  // The listener writes to errors by reference, so it has to be removed before that vector goes
  // out of scope.
  Log::RemoveListener(id);
  EXPECT_EQ(errors, std::vector<std::string>{"CheckData srcJson = a_1&b error"});
}

TEST(KeyVal, ToJsonIsAlwaysValidJson) {
  EXPECT_EQ((KeyVal{"on", "true"}).ToJson(), R"({"on":true})");
  EXPECT_EQ((KeyVal{"lv", "-12.5"}).ToJson(), R"({"lv":-12.5})");
  EXPECT_EQ((KeyVal{"name", "abc"}).ToJson(), R"({"name":"abc"})");
  EXPECT_EQ((KeyVal{"name", ""}).ToJson(), R"({"name":""})");
  EXPECT_EQ((KeyVal{"q\"", "a\\b"}).ToJson(), R"({"q\"":"a\\b"})");
  // JSON numbers may not start with a zero, so this value is quoted, while true and -12.5 are
  // written bare.
  EXPECT_EQ((KeyVal{"n", "012"}).ToJson(), R"({"n":"012"})");
}

TEST(ColorText, TruncatedHexAgainstRoundedTags) {
  const Color orange{1, 0.5f, 0, 1};
  // Half of 255 is 127.5: this helper cuts it to 7F, while the tag below rounds it to 80.
  EXPECT_EQ(GameExtensions::ToHex(orange), "#FF7F00");
  EXPECT_EQ(GameExtensions::ToColorText("x", orange), "<color=#FF8000>x</color>");
  EXPECT_EQ(GameExtensions::ToColorText("x", "red"), "<color=red>x</color>");
  // Channels outside 0 to 1 are clamped, so 2 becomes FF and -1 becomes 00, and the alpha is
  // written as well.
  EXPECT_EQ(C::RichText({2, -1, 0.5f, 1}, "y"), "<color=#FF0080FF>y</color>");
}

TEST(Ranges, PercentAndBetween) {
  // Equal ends give 0 instead of a division by zero; values outside the range are held to 0 or 1.
  EXPECT_EQ(C::Percent(5, 10, 10), 0);
  EXPECT_EQ(C::Percent(15, 10, 20), 0.5f);
  EXPECT_EQ(C::Percent(25, 10, 20), 1);
  // The ends may come in either order, and both count as inside.
  EXPECT_TRUE(C::IsBetween(3, 5, 1));
  EXPECT_TRUE(C::IsBetween(5, 1, 5));
  EXPECT_FALSE(C::IsBetween(6, 1, 5));
}

}  // namespace
