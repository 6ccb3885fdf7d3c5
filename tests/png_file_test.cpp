/*
 * Checks the PNG writer by taking its output apart again. Chunks splits the file and verifies each
 * CRC, Inflate unpacks the image data through zlib, and the tests compare the header and every
 * pixel with the source surface. Further tests cover the checksum alone, the size of a map-like
 * picture, and writes that must fail.
 */
#include "fx/png_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <zlib.h>

namespace tumbra::testing {
namespace {

// Each byte goes through uint8_t first, because a plain char may be signed and a byte of 0x80 or
// more would spread ones over the higher bits. The caller must leave four bytes from `at` on.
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
  // A chunk takes 12 bytes besides its data: four each for length, type and CRC. An empty chunk
  // such as IEND is exactly that long.
  while (at + 12 <= png.size()) {
    const std::uint32_t len = BigEndian(png, at);
    Chunk c{png.substr(at + 4, 4), png.substr(at + 8, len)};
    // The CRC covers the type and the data but not the length field, hence the 4 + len bytes from
    // at + 4.
    EXPECT_EQ(BigEndian(png, at + 8 + len), Crc32(png.substr(at + 4, 4 + len))) << c.type;
    chunks.push_back(c);
    at += 12 + len;
  }
  // Bytes left over after the last whole chunk fail here.
  EXPECT_EQ(at, png.size());
  return chunks;
}

// Inflates the zlib stream of an IDAT chunk, which must hold exactly `size` bytes.
std::string Inflate(const std::string& z, std::size_t size) {
  std::string out(size + 1, '\0');  // one more: a longer stream does not fit
  uLongf got = static_cast<uLongf>(out.size());
  EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(out.data()), &got,
                       reinterpret_cast<const Bytef*>(z.data()), static_cast<uLong>(z.size())),
            Z_OK);
  // uncompress has put the real length in `got`, so callers can compare the size they expected.
  out.resize(got);
  return out;
}

TEST(PngFileTest, ChecksumsMatchTheirKnownValues) {
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
  EXPECT_EQ(Crc32(""), 0u);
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
    // Eight bits a sample, colour type 2 (RGB without a palette or alpha), then the standard
    // compression and filter methods and no interlacing.
    EXPECT_EQ(ihdr.substr(8), std::string("\x08\x02\x00\x00\x00", 5));

    // Every row is one filter byte and three bytes a pixel: the 3 by 2 image gives 2 * 10 = 20
    // bytes.
    const std::string raw = Inflate(chunks[1].data, std::size_t(h) * (1 + 3 * w));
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

// A map is wide fields of a few colours: its picture takes a small part of its raw size.
TEST(PngFileTest, AMapOfFewColoursIsStoredCompressed) {
  Surface image(912, 640);
  for (int y = 0; y < 640; ++y)
    for (int x = 0; x < 912; ++x)
      image.SetPixel(x, y, ((x / 57 + y / 40) % 5) * 0x203040u + (x % 57 == 0 ? 0x101010u : 0u));
  const std::string png = EncodePng(image);
  const std::size_t raw = 640u * (1 + 3 * 912u);
  // The raw rows take 640 * 2737 = 1751680 bytes, so the file must stay below 87584.
  EXPECT_LT(png.size(), raw / 20);
  const std::vector<Chunk> chunks = Chunks(png);
  ASSERT_EQ(chunks.size(), 3u);
  EXPECT_EQ(Inflate(chunks[1].data, raw).size(), raw);
}

TEST(PngFileTest, RefusesAnEmptyImageOrAnUnwritablePath) {
  EXPECT_FALSE(WritePng(::testing::TempDir() + "/empty.png", Surface()));
  EXPECT_FALSE(WritePng("/nonexistent-folder/x.png", Surface(2, 2)));
}

}  // namespace
}  // namespace tumbra::testing
