// The event text is a contract with the analytics service: own fields first in declared order, then the base
// fields, and a well-formed JSON object whatever a text holds.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "analytics/events/commerce_ovk.h"
#include "analytics/events/event_text.h"
#include "analytics/events/progress_ovk.h"
#include "analytics/events/resource_ovk.h"
#include "analytics/native/j_map.h"

namespace larder {
namespace {

// Compares one event as exact text and another by its key order.
TEST(EventTextTest, OwnFieldsComeFirstThenTheBaseFields) {
  CoinGetOvk coins;
  coins.res_source = std::string(CoinGetOvk::victory_chest);
  coins.number = 200;
  coins.last_amount = 1450;
  coins.level_id = 12;
  coins.current_energy = 5;
  coins.current_coin = 1450;
  coins.current_star = 30;
  // The event's name is kept apart from the JSON, which holds fields only.
  EXPECT_EQ(coins.ToString(), "coin_get");
  EXPECT_EQ(ToEventText(coins),
            R"({"res_source":"victory_chest","number":200,"last_amount":1450,"level_id":12,"current_energy":5,)"
            R"("current_coin":1450,"current_star":30,"isdebug":0})");

  PurchaseOvk purchase;
  purchase.purchase_id = "larder.no_ads";
  purchase.purchase_price = 2.99f;
  purchase.dollar = 3.99f;
  purchase.purchase_type = 2;
  // ordered_json keeps the keys as they stand in the text; plain json would sort them and hide a
  // wrong order.
  const auto parsed = nlohmann::ordered_json::parse(ToEventText(purchase));
  std::vector<std::string> keys;
  for (const auto& [key, value] : parsed.items()) keys.push_back(key);
  // The handle, currency and order id were not set above, yet their keys are expected: unset
  // fields are written too.
  EXPECT_EQ(keys, (std::vector<std::string>{"purchase_id", "purchase_handle", "purchase_price", "purchase_currency",
                                            "purchase_order_id", "dollar", "purchase_type", "level_id",
                                            "current_energy", "current_coin", "current_star", "isdebug"}));
  // Searches the raw text, because parsing loses the spelling. 2.99f widened to double would print
  // as 2.99000000953..., not 2.99.
  EXPECT_NE(ToEventText(purchase).find(R"("purchase_price":2.99,)"), std::string::npos) << "floats in short form";
}

TEST(EventTextTest, AnyTextKeepsTheObjectWellFormed) {
  // readBack is what a parser must return for value; the two differ only for the invalid UTF-8
  // byte, which comes back as U+FFFD.
  struct Case {
    std::string value;
    std::string readBack;
  };
  // The text with a zero byte needs its length of 8 given, or the string would end at "nul".
  const Case cases[] = {
      {R"(say "hi")", R"(say "hi")"},
      {"back\\slash", "back\\slash"},
      {"line\nbreak\ttab", "line\nbreak\ttab"},
      {std::string("nul\0byte", 8), std::string("nul\0byte", 8)},
      {"caf\xc3\xa9 \xe5\x95\x86\xe5\xba\x97", "caf\xc3\xa9 \xe5\x95\x86\xe5\xba\x97"},
      {"bad \xff byte", "bad \xef\xbf\xbd byte"},
  };
  for (const auto& c : cases) {
    VideoOvk video;
    video.event_page = c.value;
    video.ads_platform = c.value;
    const std::string text = ToEventText(video);
    // The false turns exceptions off, so a malformed text gives a discarded value and the
    // assertion can print it.
    const auto parsed = nlohmann::ordered_json::parse(text, nullptr, false);
    ASSERT_FALSE(parsed.is_discarded()) << text;
    EXPECT_EQ(parsed["event_page"], c.readBack);
    EXPECT_EQ(parsed.begin().key(), "event_page");
  }
}

TEST(JMapTest, PrintsEntriesInOrderAndTakesAKeyOnce) {
  EXPECT_EQ(JMap().ToString(), "");
  JMap map;
  // The second put under count is dropped although its type differs, so four puts leave three
  // entries.
  map.PutDouble("Revenue", 0.25).PutString("NetworkName", "Local").PutInt("count", 1).PutString("count", "again");
  // Each entry ends in a comma, the last one included.
  EXPECT_EQ(map.ToString(), "Revenue=0.25,NetworkName=Local,count=1,");
  ASSERT_EQ(map.Entries().size(), 3u);
}

}  // namespace
}  // namespace larder
