/*
 * Checks how a pipe-separated list of descriptions and patterns turns into a Qt filter string, and
 * which suffix its first pattern yields.
 */
#include <gtest/gtest.h>

#include "platform/qt_file_filter.h"

namespace tumbra {
namespace {

TEST(QtFileFilterTest, ThePairsBecomeQtsFilters) {
  struct Case {
    const char* pairs;
    const char* qt;
  };
  // An extension in brackets gives way to the real pattern instead of standing beside it, "*.*"
  // becomes "*", and a description with no pattern yields no filter.
  const Case cases[] = {
      {"Map Files (.map)|*.map|All Files|*.*", "Map Files (*.map);;All Files (*)"},
      {"Save Files (.sav)|*.sav|All Files|*.*", "Save Files (*.sav);;All Files (*)"},
      {"Pictures|*.png", "Pictures (*.png)"},
      {"", ""},
      {"A description without a pattern", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(QtFileFilter(c.pairs), c.qt) << c.pairs;
}

TEST(QtFileFilterTest, ANameTypedWithoutExtensionTakesTheFirstPatterns) {
  EXPECT_EQ(DefaultSuffix("Map Files (.map)|*.map|All Files|*.*"), "map");
  EXPECT_EQ(DefaultSuffix("Save Files (.sav)|*.sav|All Files|*.*"), "sav");
  EXPECT_EQ(DefaultSuffix("All Files|*.*"), "");
  EXPECT_EQ(DefaultSuffix("Anything|*"), "");
  EXPECT_EQ(DefaultSuffix(""), "");
}

}  // namespace
}  // namespace tumbra
