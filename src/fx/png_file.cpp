/*
 * Turns a surface into PNG bytes in memory and writes them to disk only when encoding succeeded.
 * Rows are flattened to RGB, compressed as one stream and wrapped in checksummed chunks.
 */
#include "fx/png_file.h"

#include <zlib.h>

#include "storage/text_file.h"

namespace tumbra {

namespace {

void PutBigEndian(std::string& out, std::uint32_t v) {
  // Highest byte first, so 608 becomes 00 00 02 60.
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

void PutChunk(std::string& out, std::string_view type, std::string_view data) {
  // The length counts the data alone, while the checksum covers type and data, hence the joined
  // body.
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  std::string body(type);
  body.append(data);
  out.append(body);
  PutBigEndian(out, Crc32(body));
}

// The image rows as one zlib stream, compressed as far as zlib goes: maps are large fields of
// few colours, which it packs tightly. Empty when zlib fails (it only fails short of memory).
std::string Deflated(std::string_view raw) {
  // Worst-case size going in; compress2 replaces it with the real length, to which the string is
  // then cut.
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::string z(size, '\0');
  const int result = compress2(reinterpret_cast<Bytef*>(z.data()), &size,
                               reinterpret_cast<const Bytef*>(raw.data()),
                               static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION);
  if (result != Z_OK) return {};
  z.resize(size);
  return z;
}

}  // namespace

std::uint32_t Crc32(std::string_view bytes) {
  return static_cast<std::uint32_t>(
      crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

std::string EncodePng(const Surface& image) {
  const int w = image.Width(), h = image.Height();
  std::string raw;
  // One filter byte plus three per pixel in each row: 3 x 2 pixels take 2 * (1 + 9) = 20 bytes.
  raw.reserve(static_cast<std::size_t>(h) * (1 + 3 * static_cast<std::size_t>(w)));
  for (int y = 0; y < h; ++y) {
    raw.push_back('\0');  // filter: none
    for (int x = 0; x < w; ++x) {
      const Rgb p = UnpackRgb(image.Pixel(x, y));
      raw.push_back(static_cast<char>(p.r));
      raw.push_back(static_cast<char>(p.g));
      raw.push_back(static_cast<char>(p.b));
    }
  }
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  PutBigEndian(header, static_cast<std::uint32_t>(w));
  PutBigEndian(header, static_cast<std::uint32_t>(h));
  // Added as a character list because a plain string literal would end at the first zero byte.
  header += {'\x08', '\x02', '\x00', '\x00', '\x00'};  // 8-bit RGB, deflate, no interlace
  PutChunk(png, "IHDR", header);
  const std::string pixels = Deflated(raw);
  // Even empty input compresses to a few bytes, so an empty result can only mean failure.
  if (pixels.empty()) return {};
  PutChunk(png, "IDAT", pixels);
  PutChunk(png, "IEND", {});
  return png;
}

bool WritePng(const std::string& path, const Surface& image) {
  if (image.Width() <= 0 || image.Height() <= 0) return false;
  const std::string png = EncodePng(image);
  if (png.empty()) return false;
  // A value returned by the writer counts as failure.
  return !WriteFileReplacing(path, png).has_value();
}

}  // namespace tumbra
