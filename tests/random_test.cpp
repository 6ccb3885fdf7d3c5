/*
 * Checks the generator's raw output, its draws from 0 up to but not including 1, and the rounding
 * helpers Int and Nearest. Each test seeds its own generators, so none depends on another.
 */
#include <gtest/gtest.h>

#include "base/random.h"

namespace tumbra {
namespace {

TEST(RandomTest, SeedOneGivesTheAgreedSequence) {
  // Seeded maps and games are compared byte for byte, so the generator is pinned down exactly.
  Random raw(1);
  EXPECT_EQ(raw.Next(), 0xb3f2af6d0fc710c5ULL);
  EXPECT_EQ(raw.Next(), 0x853b559647364ceaULL);

  Random r(1);
  // A draw is the top 24 bits of one raw value over 2^24: 0xb3f2af gives 0.70292. That is why each
  // draw fits a float exactly.
  EXPECT_DOUBLE_EQ(r.Draw(), 0.7029218077659607);
  EXPECT_DOUBLE_EQ(r.Draw(), 0.5204365849494934);
  EXPECT_DOUBLE_EQ(r.Draw(), 0.5741056799888611);
}

TEST(RandomTest, DrawsStayInUnitIntervalAndAreExactFloats) {
  Random r(12345);
  for (int i = 0; i < 100000; ++i) {
    const double d = r.Draw();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
    ASSERT_EQ(static_cast<double>(static_cast<float>(d)), d);
  }
}

TEST(RandomTest, TwoGeneratorsWithOneSeedAgreeAndReseedingRestarts) {
  Random a(77), b(77);
  for (int i = 0; i < 50; ++i) ASSERT_EQ(a.Next(), b.Next());
  const std::uint64_t first = Random(77).Next();
  a.Seed(77);
  EXPECT_EQ(a.Next(), first);
}

TEST(RoundingTest, IntAndNearest) {
  struct Case {
    double x;
    int intPart;
    int nearest;
  };
  // Int rounds down, also below zero, so -2.5 gives -3. Nearest sends halves to the even
  // neighbour: 2.5 to 2, 3.5 to 4. The last row makes sure the product does not slip to 254.
  const Case cases[] = {
      {2.5, 2, 2},   {3.5, 3, 4},    {0.5, 0, 0},   {1.5, 1, 2},    {-2.5, -3, -2},
      {-0.5, -1, 0}, {2.49, 2, 2},   {2.51, 2, 3},  {7.0, 7, 7},    {0.999, 0, 1},
      {-1.2, -2, -1}, {(0.70 + 1) * 150, 255, 255},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Int(c.x), c.intPart) << c.x;
    EXPECT_EQ(Nearest(c.x), c.nearest) << c.x;
  }
}

}  // namespace
}  // namespace tumbra
