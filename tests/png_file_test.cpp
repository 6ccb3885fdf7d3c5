#include "fx/png_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace tumbra::testing {
namespace {

std::uint32_t BigEndian(const std::string& s, std::size_t at) {
  return (std::uint32_t(std::uint8_t(s[at])) << 24) | (std::uint32_t(std::uint8_t(s[at + 1])) << 16) |
         (std::uint32_t(std::uint8_t(s[at + 2])) << 8) | std::uint32_t(std::uint8_t(s[at + 3]));
}

struct Chunk {
  std::string type, data;
};

// Splits a PNG into its chunks, checking each chunk's CRC on the way.
std::vector<Chunk> Chunks(const std::string& png) {
  std::vector<Chunk> chunks;
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  std::size_t at = 8;
  while (at + 12 <= png.size()) {
    const std::uint32_t len = BigEndian(png, at);
    Chunk c{png.substr(at + 4, 4), png.substr(at + 8, len)};
    EXPECT_EQ(BigEndian(png, at + 8 + len), Crc32(png.substr(at + 4, 4 + len))) << c.type;
    chunks.push_back(c);
    at += 12 + len;
  }
  EXPECT_EQ(at, png.size());
  return chunks;
}

// Inflates a zlib stream made only of stored blocks, checking its header and Adler-32.
std::string InflateStored(const std::string& z) {
  EXPECT_EQ(((std::uint8_t(z[0]) << 8) | std::uint8_t(z[1])) % 31, 0) << "zlib header check";
  EXPECT_EQ(z[0] & 0x0F, 8) << "deflate";
  std::string out;
  std::size_t at = 2;
  for (bool last = false; !last;) {
    const std::uint8_t head = std::uint8_t(z.at(at));
    last = head & 1;
    EXPECT_EQ((head >> 1) & 3, 0) << "stored block";
    const unsigned len = std::uint8_t(z.at(at + 1)) | (std::uint8_t(z.at(at + 2)) << 8);
    const unsigned nlen = std::uint8_t(z.at(at + 3)) | (std::uint8_t(z.at(at + 4)) << 8);
    EXPECT_EQ(len ^ 0xFFFFu, nlen);
    out += z.substr(at + 5, len);
    at += 5 + len;
  }
  EXPECT_EQ(BigEndian(z, at), Adler32(out));
  EXPECT_EQ(at + 4, z.size());
  return out;
}

TEST(PngFileTest, ChecksumsMatchTheirKnownValues) {
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
  EXPECT_EQ(Crc32(""), 0u);
  EXPECT_EQ(Adler32("Wikipedia"), 0x11E60398u);
  EXPECT_EQ(Adler32(""), 1u);
}

TEST(PngFileTest, ImageDecodesToItsPixels) {
  for (auto [w, h] : {std::pair{3, 2}, std::pair{300, 100}}) {  // one block, then several
    Surface image(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) image.SetPixel(x, y, std::uint32_t(x * 7919 + y * 104729) & 0xFFFFFF);
    const std::vector<Chunk> chunks = Chunks(EncodePng(image));
    ASSERT_EQ(chunks.size(), 3u);
    ASSERT_EQ(chunks[0].type, "IHDR");
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "IEND");
    const std::string& ihdr = chunks[0].data;
    ASSERT_EQ(ihdr.size(), 13u);
    EXPECT_EQ(BigEndian(ihdr, 0), std::uint32_t(w));
    EXPECT_EQ(BigEndian(ihdr, 4), std::uint32_t(h));
    EXPECT_EQ(ihdr.substr(8), std::string("\x08\x02\x00\x00\x00", 5));

    const std::string raw = InflateStored(chunks[1].data);
    ASSERT_EQ(raw.size(), std::size_t(h) * (1 + 3 * w));
    for (int y = 0; y < h; ++y) {
      const std::size_t row = std::size_t(y) * (1 + 3 * w);
      ASSERT_EQ(raw[row], 0) << "filter type";
      for (int x = 0; x < w; ++x) {
        const Rgb p = UnpackRgb(image.Pixel(x, y));
        const std::size_t at = row + 1 + 3 * x;
        ASSERT_EQ(std::uint8_t(raw[at]), p.r);
        ASSERT_EQ(std::uint8_t(raw[at + 1]), p.g);
        ASSERT_EQ(std::uint8_t(raw[at + 2]), p.b);
      }
    }
  }
}

TEST(PngFileTest, RefusesAnEmptyImageOrAnUnwritablePath) {
  EXPECT_FALSE(WritePng(::testing::TempDir() + "/empty.png", Surface()));
  EXPECT_FALSE(WritePng("/nonexistent-folder/x.png", Surface(2, 2)));
}

}  // namespace
}  // namespace tumbra::testing
