/*
 * Checks how a described struct is written as save text and read back, and which damaged texts are
 * refused. Write sends a Sample through WriteValue into a SaveWriter. Read first parses the text
 * into a JsonDocument and only then fills the struct with ReadValue, so a syntax error leaves the
 * struct untouched. Later tests call the parser or ReadValue directly to set a size limit or to
 * switch on the lenient reading of numbers.
 */
#include <functional>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "data/serial/fields.h"
#include "data/serial/json_view.h"

namespace larder {
namespace {

enum class Mood { Calm, Busy };
// The description supplies the names that the save holds, so renaming a value changes the format.
BOOST_DESCRIBE_ENUM(Mood, Calm, Busy)

struct Inner {
  int n = 1;
};
BOOST_DESCRIBE_STRUCT(Inner, (), (n))

struct Base {
  int baseField = 3;
};
BOOST_DESCRIBE_STRUCT(Base, (), (baseField))

struct Sample : Base {
  Text name{"x"};
  // A null text and an empty one are different values: they are written as null and "" and must
  // stay apart after reading.
  Text none;
  Text empty{""};
  int count = 7;
  float ratio = 2;
  bool on = false;
  Mood mood = Mood::Busy;
  std::vector<Inner> items;
  std::shared_ptr<Inner> child;
  std::shared_ptr<GameObjectEvent<>> ownerEvent;
  std::shared_ptr<PlainEvent<int>> plainEvent;
};
// The order of this list is the order in the save text, with the members of Base after it. A new
// field has to be added here to be saved.
BOOST_DESCRIBE_STRUCT(Sample, (Base), (name, none, empty, count, ratio, on, mood, items, child, ownerEvent, plainEvent))

std::string Write(const Sample& s) {
  SaveWriter w;
  WriteValue(w, s);
  return w.Take();
}

// Fills out in place, so members absent from the text keep what they held. The error comes from
// the parser or from the reader, depending on which step failed.
bool Read(std::string_view text, Sample& out, std::string& error) {
  JsonDocument doc;
  if (!doc.Parse(text, error)) return false;
  ReadError e;
  const bool ok = ReadValue(doc.Root(), out, e);
  error = e.message;
  return ok;
}

TEST(SaveFormat, WritesOwnFieldsThenBasesCompactWithEnumsByNameAndEventShells) {
  Sample s;
  s.items = {Inner{4}, Inner{5}};
  s.ownerEvent = std::make_shared<GameObjectEvent<>>();
  s.plainEvent = std::make_shared<PlainEvent<int>>();
  // A whole float keeps its point (2.0), a null child is written rather than left out, and the two
  // event types leave different shells.
  EXPECT_EQ(Write(s), R"({"name":"x","none":null,"empty":"","count":7,"ratio":2.0,"on":false,"mood":"Busy",)"
                      R"("items":[{"n":4},{"n":5}],"child":null,"ownerEvent":{},)"
                      R"("plainEvent":{"m_PersistentCalls":{"m_Calls":[]}},"baseField":3})");
  s.ownerEvent.reset();
  s.plainEvent.reset();
  s.ratio = 0.25f;
  EXPECT_NE(Write(s).find(R"("ratio":0.25,)"), std::string::npos);
  EXPECT_NE(Write(s).find(R"("ownerEvent":null,"plainEvent":null)"), std::string::npos);
}

TEST(SaveFormat, TextEscapesRoundTrip) {
  Sample s;
  // Quote, backslash, the seven named controls, another control, é (two bytes), 中 (three) and an emoji (four).
  const std::string text = std::string("q\"b\\\a\b\f\n\r\t") + '\0' + "\x01" + "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x8D\x8E";
  // The NUL is appended as a single char because a C string literal would end at it.
  s.name = Text(text);
  const std::string json = Write(s);
  // The emoji is U+1F34E, above 16 bits, so it becomes a surrogate pair: 0xF34E remains after
  // taking off 0x10000, its upper ten bits give d83c and its lower ten df4e. JSON itself has no \a
  // or \0 escape, so the reader must accept these two in addition.
  EXPECT_NE(json.find(R"("name":"q\"b\\\a\b\f\n\r\t\0\u0001\u00e9\u4e2d\ud83c\udf4e")"), std::string::npos) << json;
  Sample back;
  std::string error;
  ASSERT_TRUE(Read(json, back, error)) << error;
  EXPECT_EQ(back.name.Str(), text);
  EXPECT_TRUE(back.none.IsNull());
  EXPECT_FALSE(back.empty.IsNull());
}

TEST(SaveFormat, ReadingKeepsDefaultsForMissingMembersAndIgnoresUnknownOnes) {
  Sample s;
  std::string error;
  // The byte order mark is skipped, and unknown members are passed over whatever their shape,
  // nested lists included.
  ASSERT_TRUE(Read("\xEF\xBB\xBF{\"count\":9,\"baseField\":1,\"mystery\":[1,{}],\"$type\":\"Sample\"}", s, error));
  EXPECT_EQ(s.count, 9);
  EXPECT_EQ(s.baseField, 1);
  EXPECT_EQ(s.name.Str(), "x");
  EXPECT_EQ(s.mood, Mood::Busy);
  // This reads into the same object again. The null child gets a new Inner, and a float field
  // accepts a number without a point.
  ASSERT_TRUE(Read(R"({"mood":"Calm","child":{"n":8},"ratio":3})", s, error)) << error;
  EXPECT_EQ(s.mood, Mood::Calm);
  ASSERT_TRUE(s.child);
  EXPECT_EQ(s.child->n, 8);
  EXPECT_FLOAT_EQ(s.ratio, 3.0f);
}

TEST(SaveFormat, WrongKindsFailNamingTheField) {
  struct Case {
    const char* text;
    const char* field;
  };
  // An int field refuses a text, a fraction and a number out of range. 1e308 fits a double but not
  // a float, which ends near 3.4e38. List positions in the message count from 0, so items[1] is
  // the second item.
  for (const Case& c :
       {Case{R"({"count":"7"})", "count"}, Case{R"({"count":1.5})", "count"}, Case{R"({"count":99999999999})", "count"},
        Case{R"({"on":1})", "on"}, Case{R"({"mood":"Sleepy"})", "mood"},
        Case{R"({"items":[{"n":1},{"n":"2"}]})", "items[1]"}, Case{R"({"name":5})", "name"},
        Case{R"({"items":{}})", "items"}, Case{R"({"ratio":1e308})", "ratio"}, Case{R"({"ratio":-1e39})", "ratio"}}) {
    Sample s;
    std::string error;
    EXPECT_FALSE(Read(c.text, s, error)) << c.text;
    EXPECT_TRUE(error.starts_with(c.field)) << c.text << " -> " << error;
  }
}

// A save's reading pins a whole number to its field, leaves a null or a number it cannot hold as it was, each
// with a note; a fraction stays damage.
TEST(SaveFormat, SaveReadingMendsNumbersWithANoteAndStillRefusesFractions) {
  struct Case {
    const char* text;
    // A null note means that the read succeeds with nothing to report.
    const char* note;  // empty: the read fails
    std::function<void(const Sample&)> check;
  };
  // Out of range, an int is pinned to its nearest limit while a float keeps its default. An enum
  // may be given by number: 0 is Calm without a note, but 7 matches no value and leaves Busy.
  const std::vector<Case> cases = {
      {R"({"count":5.0})", "count is 5.0, a whole number written with a point; read as 5",
       [](const Sample& s) { EXPECT_EQ(s.count, 5); }},
      {R"({"count":-0.0})", "count is -0.0", [](const Sample& s) { EXPECT_EQ(s.count, 0); }},
      {R"({"count":-1e30})", "count is -1e+30, beyond what a whole number holds; read as -2147483648",
       [](const Sample& s) { EXPECT_EQ(s.count, std::numeric_limits<int>::min()); }},
      {R"({"items":[{"n":2},{"n":3.0}]})", "items[1].n is 3.0", [](const Sample& s) { EXPECT_EQ(s.items[1].n, 3); }},
      {R"({"ratio":null})", "ratio is null, not a number; left at 2", [](const Sample& s) { EXPECT_EQ(s.ratio, 2); }},
      {R"({"ratio":-1e39})", "ratio is -1e+39, beyond what a number holds; left at 2",
       [](const Sample& s) { EXPECT_EQ(s.ratio, 2); }},
      {R"({"mood":7})", "mood is 7, not one of its names; left at Busy",
       [](const Sample& s) { EXPECT_EQ(s.mood, Mood::Busy); }},
      {R"({"mood":null})", "mood is null, not one of its names; left at Busy",
       [](const Sample& s) { EXPECT_EQ(s.mood, Mood::Busy); }},
      {R"({"mood":0})", nullptr, [](const Sample& s) { EXPECT_EQ(s.mood, Mood::Calm); }},
      {R"({"count":3.5})", "", nullptr},
      {R"({"mood":"Sleepy"})", "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    JsonDocument doc;
    std::string parseError;
    ASSERT_TRUE(doc.Parse(c.text, parseError)) << parseError;
    Sample s;
    ReadError e;
    // Without this switch the reader is strict, as in the test before.
    e.pinNumbers = true;
    const bool ok = ReadValue(doc.Root(), s, e);
    // These cases carry an empty check function, and calling one throws, so the loop must go on
    // before reaching it.
    if (c.note && *c.note == '\0') {
      EXPECT_FALSE(ok);
      continue;
    }
    ASSERT_TRUE(ok) << e.message;
    if (c.note) {
      ASSERT_EQ(e.pinned.size(), 1u);
      // Only the start is compared, so a case may give just the field and its value.
      EXPECT_TRUE(e.pinned[0].starts_with(c.note)) << e.pinned[0];
    } else {
      EXPECT_TRUE(e.pinned.empty());
    }
    c.check(s);
  }
}

TEST(SaveFormat, ParserRefusesDamagedTextsBeforeBuildingThem) {
  JsonDocument doc;
  std::string error;
  EXPECT_FALSE(doc.Parse("", error));
  EXPECT_EQ(error, "is empty");
  // The text breaks off inside a string, as a half-written file would.
  EXPECT_FALSE(doc.Parse("{\"times\":[{\"id\":\"Li", error));
  // The brackets match, so it is the depth alone that is refused. 200 levels are too many and 60
  // pass below.
  EXPECT_FALSE(doc.Parse(std::string(200, '[') + std::string(200, ']'), error));
  EXPECT_NE(error.find("nested"), std::string::npos);
  // The limit counts the raw text, blanks included: 5002 bytes against 4096, though the content is
  // just {}.
  EXPECT_FALSE(doc.Parse(std::string(5000, ' ') + "{}", error, {.maxBytes = 4096}));
  EXPECT_TRUE(doc.Parse(std::string(60, '[') + std::string(60, ']'), error));
  // Brackets inside texts do not count as nesting.
  EXPECT_TRUE(doc.Parse("{\"a\":\"" + std::string(500, '[') + "\"}", error));
}

}  // namespace
}  // namespace larder
