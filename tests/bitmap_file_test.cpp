/*
 * Tests the bitmap reader and writer by round trips and by refusals. Patterned surfaces are
 * encoded or written and must come back unchanged. The refusal tests patch header fields of a good
 * encoded string, or cut it short, and expect no surface back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "fx/bitmap_file.h"
#include "storage_test_support.h"

namespace tumbra {
namespace {

using testing::TempFolder;
using testing::WriteBytes;

// A surface whose every pixel differs, in all three channels.
Surface Patterned(int w, int h) {
  // Pixel (2,1) gets red 75, green 60 and blue 9, so swapped channels, rows or columns show up in
  // a comparison. The casts wrap at 256.
  Surface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      s.SetPixel(x, y, PackRgb(Rgb{static_cast<std::uint8_t>(x * 37 + y),
                                   static_cast<std::uint8_t>(y * 53 + 7),
                                   static_cast<std::uint8_t>(x ^ (y * 11))}));
  return s;
}

void ExpectSame(const Surface& a, const Surface& b) {
  // Sizes come first because a 2 x 3 and a 3 x 2 surface hold equally many pixels. A failed ASSERT
  // leaves only this helper; the calling test goes on.
  ASSERT_EQ(a.Width(), b.Width());
  ASSERT_EQ(a.Height(), b.Height());
  EXPECT_EQ(a.Pixels(), b.Pixels());
}

// Header numbers are stored low byte first. Bytes are overwritten in place, so at + 3 must lie
// inside the string.
void Set32(std::string& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
void Set16(std::string& b, std::size_t at, std::uint32_t v) {
  b[at] = static_cast<char>(v & 0xFF);
  b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

TEST(BitmapFileTest, WriteThenReadGivesTheSamePixels) {
  TempFolder folder;
  // Widths 1, 2, 3 and 5 need row padding; 608 is the tile sheet.
  for (auto [w, h] : {std::pair{1, 1}, {2, 3}, {3, 2}, {5, 7}, {608, 128}}) {
    const Surface s = Patterned(w, h);
    // The same name every time, so each later write must replace an existing file.
    const std::string path = folder.File("p.bmp");
    ASSERT_TRUE(WriteBmp(path, s));
    const std::optional<Surface> back = ReadBmp(path);
    ASSERT_TRUE(back.has_value()) << w << "x" << h;
    ExpectSame(*back, s);
  }
  EXPECT_EQ(folder.Listing(), std::vector<std::string>{"p.bmp"}) << "no temporary file left";
}

TEST(BitmapFileTest, WriteRefusesAnEmptySurfaceOrAMissingFolder) {
  TempFolder folder;
  EXPECT_FALSE(WriteBmp(folder.File("e.bmp"), Surface{}));
  EXPECT_FALSE(WriteBmp(folder.File("no/such/folder/x.bmp"), Patterned(2, 2)));
  EXPECT_TRUE(folder.Listing().empty());
}

// A 32-bit top-down file, as other painting programs write them.
TEST(BitmapFileTest, ReadsTopDown32BitFiles) {
  const Surface s = Patterned(3, 2);
  std::string b = EncodeBmp(s);
  // Rebuild the pixel data as 32-bit rows, top row first.
  std::string data;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      const Rgb c = UnpackRgb(s.Pixel(x, y));
      data += {static_cast<char>(c.b), static_cast<char>(c.g), static_cast<char>(c.r), '\x7f'};
    }
  // Keeps only the 54 header bytes. Both layouts need 24 bytes of pixels here (two rows of 9
  // padded to 12, or two rows of 12), so the size fields still fit.
  b.resize(54);
  b += data;
  // A negative height marks rows stored top first.
  Set32(b, 22, static_cast<std::uint32_t>(-2));
  Set16(b, 28, 32);
  const std::optional<Surface> back = DecodeBmp(b);
  ASSERT_TRUE(back.has_value());
  ExpectSame(*back, s);
}

TEST(BitmapFileTest, RefusesDamagedOrForeignFiles) {
  const std::string good = EncodeBmp(Patterned(5, 4));
  ASSERT_TRUE(DecodeBmp(good).has_value());
  struct Case {
    const char* what;
    std::size_t at;
    int size;  // 2 or 4 bytes
    std::uint32_t value;
  };
  // The good file has four rows of 15 bytes padded to 16, so 64 bytes of pixels and 118 in all.
  // Height 5 would need 80 bytes of pixels, and offset 1000 lies past the end.
  const Case cases[] = {
      {"wrong magic", 0, 2, 0x5A4D},
      {"width 0", 18, 4, 0},
      {"negative width", 18, 4, static_cast<std::uint32_t>(-5)},
      {"absurd width", 18, 4, 100000},
      {"height 0", 22, 4, 0},
      {"absurd height", 22, 4, 5000},
      {"absurd top-down height", 22, 4, static_cast<std::uint32_t>(-5000)},
      {"lowest height", 22, 4, 0x80000000u},
      {"taller than its data", 22, 4, 5},
      {"two planes", 26, 2, 2},
      {"8 bits with a palette", 28, 2, 8},
      {"16 bits", 28, 2, 16},
      {"run-length compressed", 30, 4, 1},
      {"bit fields", 30, 4, 3},
      {"old core header", 14, 4, 12},
      {"unknown header size", 14, 4, 64},
      {"huge header size", 14, 4, 0xFFFFFFF0u},
      {"data inside the header", 10, 4, 20},
      {"data past the end", 10, 4, 1000},
      {"offset near overflow", 10, 4, 0xFFFFFFFFu},
  };
  for (const Case& c : cases) {
    std::string b = good;
    if (c.size == 2) Set16(b, c.at, c.value);
    else Set32(b, c.at, c.value);
    EXPECT_FALSE(DecodeBmp(b).has_value()) << c.what;
  }
  // Cut short anywhere.
  for (std::size_t n = 0; n < good.size(); ++n)
    ASSERT_FALSE(DecodeBmp(std::string_view(good).substr(0, n)).has_value()) << "cut at " << n;
}

TEST(BitmapFileTest, ReadRefusesMissingAndDamagedFiles) {
  TempFolder folder;
  EXPECT_FALSE(ReadBmp(folder.File("missing.bmp")).has_value());
  std::string b = EncodeBmp(Patterned(4, 4));
  // Rows of 4 pixels take 12 bytes and need no padding, so the byte lost is part of the last
  // pixel.
  b.resize(b.size() - 1);
  WriteBytes(folder.File("short.bmp"), b);
  EXPECT_FALSE(ReadBmp(folder.File("short.bmp")).has_value());
  EXPECT_FALSE(ReadBmp(folder.Root().string()).has_value()) << "a folder is not a bitmap";
}

}  // namespace
}  // namespace tumbra
