#include "assets/art/art_pixels.h"
#include "assets/art/land_map_parts.h"

namespace tumbra::art {
namespace {

constexpr int kFirstIconCol = 5;

constexpr Ink kInks[] = {
    {'k', 0x000000}, {'w', 0xFFFFFF}, {'r', 0xE02020}, {'R', 0x901010},
    {'s', 0xF0C090}, {'h', 0x603010}, {'b', 0x2060D0}, {'B', 0x103880},
    {'g', 0xC0C0C0}, {'G', 0x606060}, {'c', 0x40C0FF}, {'n', 0x20A040},
    {'N', 0x106020},
};

void Icon(Surface& sheet, int kind, std::initializer_list<std::string_view> rows) {
  const int x = (kFirstIconCol + kind) * kTile;
  PutPicture(sheet, x, kContourRow * kTile, x, kMarkColorRow * kTile, rows, kInks);
}

}  // namespace

void DrawPlayerIcons(Surface& sheet) {
  // An open network slot: a red arrow pointing at the free seat.
  Icon(sheet, 0, {"...r....", "...rr...", "rrrrrr..", "rrrrrrr.",
                  "RRRRRRR.", "RRRRRR..", "...RR...", "...R...."});
  // A human at this computer: head and shoulders.
  Icon(sheet, 1, {"..hhhh..", "..ssss..", "..ssss..", "...ss...",
                  ".bbbbbb.", "bbbbbbbb", "bBbbbbBb", "bBbbbbBb"});
  // A computer player: a screen on its stand.
  Icon(sheet, 2, {"GGGGGGGG", "GccccccG", "GcwccccG", "GccccccG",
                  "GGGGGGGG", "...GG...", ".gggggg.", ".GGGGGG."});
  // A human at the host computer: a person beside a small screen.
  Icon(sheet, 3, {"....GGGG", ".hh.GccG", ".ss.GccG", ".ss.GGGG",
                  "nnnn.GG.", "nnnn.gg.", "nNNn....", "nNNn...."});
  // A player at another computer: the globe the line runs round.
  Icon(sheet, 4, {"..bbbb..", ".bnnbbb.", "bnnnbbnb", "bbnnbnnb",
                  "bbbnbnnb", "bbbbbnbb", ".bbbbbb.", "..bbbb.."});
}

}  // namespace tumbra::art
