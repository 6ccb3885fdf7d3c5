/*
 * Converts between a Surface and the bytes of a Windows bitmap. Writing lays out both headers and
 * then 24-bit rows; reading checks the headers and sizes before it touches a pixel, and gives
 * nothing at the first mismatch. The file functions wrap the byte functions, and both directions
 * share one row-size rule, so they agree on where a row starts.
 */
#include "fx/bitmap_file.h"

#include <cstdint>
#include <fstream>

#include "storage/text_file.h"

namespace tumbra {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
// Info headers we know: the plain one and its later, longer versions (V2..V5).
constexpr std::uint32_t kKnownInfoSizes[] = {40, 52, 56, 108, 124};
constexpr std::uint32_t kUncompressed = 0;

// Writes the low byte first, whatever the machine's own byte order; only the low 16 bits of v are
// kept.
void Put16(std::string& out, std::uint32_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void Put32(std::string& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

std::uint32_t Get16(std::string_view b, std::size_t at) {
  // A plain char may be signed, so each byte goes through unsigned char first; otherwise 0xFF
  // would widen to 0xFFFFFFFF and swamp the other byte.
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8;
}
std::uint32_t Get32(std::string_view b, std::size_t at) {
  return Get16(b, at) | Get16(b, at + 2) << 16;
}

std::size_t RowBytes(int width, int bytesPerPixel) {
  // Rows are padded to a multiple of 4 bytes: 5 pixels of 3 bytes are 15, rounded up to 16.
  return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bytesPerPixel) + 3) / 4 * 4;
}

}  // namespace

std::string EncodeBmp(const Surface& surface) {
  const int w = surface.Width(), h = surface.Height();
  const std::size_t row = RowBytes(w, 3);
  const std::size_t dataSize = row * static_cast<std::size_t>(h);
  const std::size_t offset = kFileHeaderSize + kInfoHeaderSize;
  std::string out;
  out.reserve(offset + dataSize);
  out += "BM";
  Put32(out, static_cast<std::uint32_t>(offset + dataSize));
  Put32(out, 0);  // reserved
  Put32(out, static_cast<std::uint32_t>(offset));
  Put32(out, kInfoHeaderSize);
  Put32(out, static_cast<std::uint32_t>(w));
  Put32(out, static_cast<std::uint32_t>(h));  // positive: rows stored bottom-up
  Put16(out, 1);                              // planes
  Put16(out, 24);
  Put32(out, kUncompressed);
  Put32(out, static_cast<std::uint32_t>(dataSize));
  Put32(out, 2835);  // 72 dots per inch, both ways
  Put32(out, 2835);
  Put32(out, 0);  // no palette
  Put32(out, 0);
  for (int y = h - 1; y >= 0; --y) {
    for (int x = 0; x < w; ++x) {
      const Rgb c = UnpackRgb(surface.Pixel(x, y));
      out.push_back(static_cast<char>(c.b));
      out.push_back(static_cast<char>(c.g));
      out.push_back(static_cast<char>(c.r));
    }
    // Adds the 0 to 3 padding bytes that RowBytes counted, so the next row starts on its boundary.
    out.append(row - static_cast<std::size_t>(w) * 3, '\0');
  }
  return out;
}

bool WriteBmp(const std::string& path, const Surface& surface) {
  if (surface.Width() <= 0 || surface.Height() <= 0) return false;
  // The write helper returns a value only on failure, so an empty result means success.
  return !WriteFileReplacing(path, EncodeBmp(surface)).has_value();
}

std::optional<Surface> DecodeBmp(std::string_view b) {
  // The 54 bytes required here cover the header fields read below, the furthest of which ends at
  // byte 33.
  if (b.size() < kFileHeaderSize + kInfoHeaderSize || b[0] != 'B' || b[1] != 'M') return {};
  const std::uint32_t offset = Get32(b, 10);
  const std::uint32_t infoSize = Get32(b, 14);
  bool knownInfo = false;
  for (std::uint32_t s : kKnownInfoSizes) knownInfo = knownInfo || s == infoSize;
  if (!knownInfo || kFileHeaderSize + infoSize > b.size()) return {};

  const auto width = static_cast<std::int32_t>(Get32(b, 18));
  const auto rawHeight = static_cast<std::int32_t>(Get32(b, 22));
  const std::uint32_t planes = Get16(b, 26), bits = Get16(b, 28), compression = Get32(b, 30);
  if (planes != 1 || (bits != 24 && bits != 32) || compression != kUncompressed) return {};
  // A negative height means the rows are stored top-down. The lowest int32 has no positive
  // counterpart, which the side limit below rules out before it is negated.
  if (width <= 0 || width > kMaxBitmapSide || rawHeight == 0 || rawHeight < -kMaxBitmapSide ||
      rawHeight > kMaxBitmapSide)
    return {};
  const bool topDown = rawHeight < 0;
  const int height = topDown ? -rawHeight : rawHeight;

  const int bytesPerPixel = static_cast<int>(bits / 8);
  const std::size_t row = RowBytes(width, bytesPerPixel);
  // The offset is checked before it is subtracted, as the unsigned difference would wrap. The
  // division counts the whole rows present: at 5 x 2 pixels of 24 bits a row is 16 bytes, so 31
  // data bytes hold one row and are refused, even if only padding is short.
  if (offset < kFileHeaderSize + infoSize || offset > b.size() ||
      (b.size() - offset) / row < static_cast<std::size_t>(height))
    return {};

  Surface s(width, height);
  for (int r = 0; r < height; ++r) {
    const std::size_t start = offset + static_cast<std::size_t>(r) * row;
    const int y = topDown ? r : height - 1 - r;
    for (int x = 0; x < width; ++x) {
      // Pixels are stored blue, green, red; the fourth byte of a 32-bit pixel is skipped.
      const std::size_t p = start + static_cast<std::size_t>(x) * bytesPerPixel;
      const Rgb c{static_cast<std::uint8_t>(b[p + 2]), static_cast<std::uint8_t>(b[p + 1]),
                  static_cast<std::uint8_t>(b[p])};
      s.SetPixel(x, y, PackRgb(c));
    }
  }
  return s;
}

std::optional<Surface> ReadBmp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  // Never read more than the largest bitmap we accept could need, whatever the file claims.
  constexpr std::size_t kMaxBytes =
      kFileHeaderSize + 124 + 4ull * kMaxBitmapSide * kMaxBitmapSide;
  std::string bytes;
  char buffer[65536];
  // A short last block makes read fail although bytes were delivered, so gcount decides whether
  // there is more to append.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > kMaxBytes) return {};
  }
  // The loop ends alike at the end of the file and on a read error; only the error sets bad.
  if (in.bad()) return {};
  return DecodeBmp(bytes);
}

}  // namespace tumbra
