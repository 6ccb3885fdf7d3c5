/*
 * Checks how one line of a settings file is taken apart: into key and value, into fields parted by
 * commas or at signs, and into 16-bit numbers. The functions are called on their own with tables
 * of texts. The text functions answer odd input with a fallback, while the number reader returns
 * an empty optional when the value doesn't fit.
 */
#include "storage/text_fields.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tumbra {
namespace {

struct EntryCase {
  const char* line;
  const char* key;
  const char* value;
};

TEST(TextFields, KeyAndValueSplitAtTheFirstEqualsSign) {
  // Only the first sign splits, so a value may hold more of them. Without any sign both parts are
  // empty, which gives the same key as "=5".
  const EntryCase cases[] = {
      {"CountrySize=90", "CountrySize", "90"},
      {"a=b=c", "a", "b=c"},
      {"Player1=x==y,1", "Player1", "x==y,1"},
      {"=5", "", "5"},
      {"Islands=", "Islands", ""},
      {"no entry here", "", ""},
      {"", "", ""},
      {" k = v ", " k ", " v "},  // neither side is trimmed
      {";Terraform=1", ";Terraform", "1"},
  };
  for (const EntryCase& c : cases) {
    EXPECT_EQ(KeyOf(c.line), c.key) << c.line;
    EXPECT_EQ(ValueOf(c.line), c.value) << c.line;
  }
}

struct FieldCase {
  const char* text;
  int n;
  const char* field;
};

TEST(TextFields, GetFieldCountsCommaFieldsAndFallsBackToTheLast) {
  // Fields count from 1, and 0 reads as the first. A comma at the end opens one more, empty field,
  // so "a,b," yields "" for field 3 and also for 7, where the last field stands in.
  const FieldCase cases[] = {
      {"a,b,c", 1, "a"},
      {"a,b,c", 2, "b"},
      {"a,b,c", 3, "c"},
      {"a,b", 4, "b"},  // fewer fields than asked: the last one
      {"abc", 1, "abc"},
      {"abc", 3, "abc"},
      {"a,,c", 2, ""},
      {",b", 1, ""},
      {"a,b,", 3, ""},
      {"a,b,", 7, ""},
      {"", 2, ""},
      {"a@b,c@d", 2, "c@d"},
      {"a,b", 0, "a"},
      {"Player 2,3,2,1", 1, "Player 2"},
  };
  for (const FieldCase& c : cases) {
    EXPECT_EQ(GetField(c.text, c.n), c.field) << c.text << " field " << c.n;
  }
}

TEST(TextFields, GetAtFieldUsesTheAtSign) {
  const FieldCase cases[] = {
      {"x@y@z", 2, "y"},
      {"x@y@z", 3, "z"},
      {"x@y", 5, "y"},
      {"x,y@z", 1, "x,y"},
      {"lonely", 2, "lonely"},
      {"@tail", 1, ""},
  };
  for (const FieldCase& c : cases) {
    EXPECT_EQ(GetAtField(c.text, c.n), c.field) << c.text << " field " << c.n;
  }
}

struct NumberCase {
  const char* text;
  int value;
};

TEST(TextFields, NumbersAreReadLenientlyAndRoundedHalfToEven) {
  // A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Reading stops at the first
  // character that can't continue the number, so "1e5" is 1, and a text without digits is 0. The
  // range applies after rounding, which lets "-32768.5" in as -32768.
  const NumberCase cases[] = {
      {"90", 90},
      {"2.5", 2},
      {"3.5", 4},
      {"-2.5", -2},
      {"-3.5", -4},
      {"0.5", 0},
      {"1.5", 2},
      {".5", 0},
      {"-.7", -1},
      {"2.5000001", 3},  // just above the half
      {"2.4999999", 2},
      {"2.50000000000000000000", 2},  // a half, however many zeros follow
      {"2.6", 3},
      {"7.", 7},
      {"x", 0},
      {"", 0},
      {"-", 0},
      {".", 0},
      {" 7abc", 7},
      {" -3", -3},
      {"\t12", 12},
      {"+4.5", 4},
      {"1e5", 1},
      {"12,5", 12},
      {"1.9.9", 2},
      {"- 3", 0},  // blanks are skipped only before the sign
      {"0000000000000000000042", 42},
      {"32767", 32767},
      {"-32768", -32768},
      {"32767.4", 32767},
      {"-32767.5", -32768},
      {"-32768.5", -32768},
  };
  for (const NumberCase& c : cases) {
    const std::optional<std::int16_t> got = ReadNumber16(c.text);
    ASSERT_TRUE(got.has_value()) << '"' << c.text << '"';
    EXPECT_EQ(*got, c.value) << '"' << c.text << '"';
  }
}

TEST(TextFields, NumbersOutsideSixteenBitsAreRefused) {
  // "32767.5" rounds to the even 32768 and falls just outside. "65536" would turn into 0 if it
  // were merely cut to sixteen bits.
  const char* cases[] = {"32768", "-32769", "40000", "32767.5", "-32768.6", "65536",
                         "99999999999999999999999999", "-99999999999999999999.5"};
  for (const char* text : cases) {
    EXPECT_FALSE(ReadNumber16(text).has_value()) << text;
  }
}

}  // namespace
}  // namespace tumbra
