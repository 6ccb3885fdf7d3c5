// The two title pictures, one character per map cell: "X" the title letters, "A", "B" and "C"
// the emblem's sectors, blank the sea. The last six rows stay blank.
#include "fx/title_picture.h"

#include "base/settings_table.h"

namespace tumbra {

namespace {

// The caller takes the first row's length as the width and indexes each row up to it without a
// bounds check, so all rows must keep 64 characters, blanks included. Six letters of 9 columns
// with gaps of 2 fill that width: 6 * 9 + 5 * 2 = 64. The array size rejects an extra row at
// compile time but not a lost one: a dropped comma joins two literals into one row of 128 and
// leaves the last entry empty. A character other than X, A, B or C becomes sea, so a mistyped one
// shows as a hole.
constexpr std::array<std::string_view, 36> kSmallPicture = {
    "                                                      AABB      ",
    "                                                     AAABBB     ",
    "                                                    AAAABBBB    ",
    "                                                   AAAAABBBBB   ",
    "                                                   AAAAABBBBB   ",
    "                                                   AAAACCBBBB   ",
    "                                                   AACCCCCCBB   ",
    "                                                    CCCCCCCC    ",
    "                                                     CCCCCC     ",
    "                                                      CCCC      ",
    "                                                                ",
    "XXXXXXXXX  XXX   XXX  XXX   XXX  XXXXXXX    XXXXXXX      XXXXX  ",
    "XXXXXXXXX  XXX   XXX  XXXX XXXX  XXXXXXXX   XXXXXXXX    XXXXXXX ",
    " XXXXXXX   XXX   XXX  XX XXX XX  XXXXXXXXX  XXXXXXXXX  XXXXXXXXX",
    "   XXX     XXX   XXX  XX  X  XX  XXX   XXX  XXX   XXX  XXX   XXX",
    "   XXX     XXX   XXX  XX     XX  XXX   XXX  XXX   XXX  XXX   XXX",
    "   XXX     XXX   XXX  XXX   XXX  XXX   XXX  XXX   XXX  XXX   XXX",
    "   XXX     XXX   XXX  XXX   XXX  XXX   XXX  XXX   XXX  XXX   XXX",
    "   XXX     XXX   XXX  XXX   XXX  XXX   XXX  XXXXXXXXX  XXX   XXX",
    "   XXX     XXX   XXX  XXX   XXX  XXXXXXXX   XXXXXXXX   XXX   XXX",
    "   XXX     XXX   XXX  XXX   XXX  XXXXXXXX   XXXXXXX    XXXXXXXXX",
    "   XXX     XXX   XXX  XXX   XXX  XXXXXXXX   XXXXX      XXXXXXXXX",
    "   XXX     XXX   XXX  XXX   XXX  XXX   XXX  XXXXX      XXXXXXXXX",
    "   XXX     XXX   XXX  XXX   XXX  XXX   XXX  XXXXXX     XXX   XXX",
    "   XXX     XXX   XXX  XXX   XXX  XXX   XXX  XXX XXX    XXX   XXX",
    "   XXX     XXX   XXX  XXX   XXX  XXX   XXX  XXX XXX    XXX   XXX",
    "   XXX     XXX   XXX  XXX   XXX  XXX   XXX  XXX XXX    XXX   XXX",
    "   XXX     XXXXXXXXX  XXX   XXX  XXXXXXXXX  XXX  XXX   XXX   XXX",
    "   XXX     XXXXXXXXX  XXX   XXX  XXXXXXXX   XXX   XXX  XXX   XXX",
    "   XXX      XXXXXXX   XXX   XXX  XXXXXXX    XXX   XXX  XXX   XXX",
    "                                                                ",
    "                                                                ",
    "                                                                ",
    "                                                                ",
    "                                                                ",
    "                                                                ",
};

// Letters are 11 columns wide here, with gaps of 2 and a margin of 2 on both sides: 2 + 6 * 11 + 5
// * 2 + 2 = 80. The blank rows at the bottom count towards the height that gets centred, so they
// lift the drawing: on a map 38 high, 38 rows put the first at 19 - 19 + 1 = 1, while the 32 rows
// above the blanks alone would begin at 19 - 16 + 1 = 4. Adding or removing rows therefore shifts
// the picture, and the array size has to change with them.
constexpr std::array<std::string_view, 38> kLargePicture = {
    "                                                                    AAB         ",
    "                                                                  AAAABBB       ",
    "                                                                 AAAAABBBB      ",
    "                                                                 AAAAABBBB      ",
    "                                                                AAAAAABBBBB     ",
    "                                                                AAAAABBBBBB     ",
    "                                                                AAAACCCBBBB     ",
    "                                                                 ACCCCCCCB      ",
    "                                                                 CCCCCCCCC      ",
    "                                                                  CCCCCCC       ",
    "                                                                    CCC         ",
    "                                                                                ",
    "  XXXXXXXXXXX  XXX     XXX  XXX     XXX  XXXXXXXXX    XXXXXXXXX      XXXXXXX    ",
    "  XXXXXXXXXXX  XXX     XXX  XXXX   XXXX  XXXXXXXXXX   XXXXXXXXXX    XXXXXXXXX   ",
    "   XXXXXXXXX   XXX     XXX  XX XX XX XX  XXXXXXXXXXX  XXXXXXXXXXX  XXXXXXXXXXX  ",
    "      XXX      XXX     XXX  XX  XXX  XX  XXX     XXX  XXX     XXX  XXX     XXX  ",
    "      XXX      XXX     XXX  XX   X   XX  XXX     XXX  XXX     XXX  XXX     XXX  ",
    "      XXX      XXX     XXX  XXX     XXX  XXX     XXX  XXX     XXX  XXX     XXX  ",
    "      XXX      XXX     XXX  XXX     XXX  XXX     XXX  XXX     XXX  XXX     XXX  ",
    "      XXX      XXX     XXX  XXX     XXX  XXX     XXX  XXXXXXXXXXX  XXX     XXX  ",
    "      XXX      XXX     XXX  XXX     XXX  XXXXXXXXXX   XXXXXXXXXX   XXX     XXX  ",
    "      XXX      XXX     XXX  XXX     XXX  XXXXXXXXXX   XXXXXXXXX    XXXXXXXXXXX  ",
    "      XXX      XXX     XXX  XXX     XXX  XXXXXXXXXX   XXXXX        XXXXXXXXXXX  ",
    "      XXX      XXX     XXX  XXX     XXX  XXX     XXX  XXXXXX       XXXXXXXXXXX  ",
    "      XXX      XXX     XXX  XXX     XXX  XXX     XXX  XXXXXX       XXX     XXX  ",
    "      XXX      XXX     XXX  XXX     XXX  XXX     XXX  XXX XXX      XXX     XXX  ",
    "      XXX      XXX     XXX  XXX     XXX  XXX     XXX  XXX  XXX     XXX     XXX  ",
    "      XXX      XXX     XXX  XXX     XXX  XXX     XXX  XXX  XXX     XXX     XXX  ",
    "      XXX      XXX     XXX  XXX     XXX  XXX     XXX  XXX   XXX    XXX     XXX  ",
    "      XXX      XXXXXXXXXXX  XXX     XXX  XXXXXXXXXXX  XXX    XXX   XXX     XXX  ",
    "      XXX      XXXXXXXXXXX  XXX     XXX  XXXXXXXXXX   XXX    XXX   XXX     XXX  ",
    "      XXX       XXXXXXXXX   XXX     XXX  XXXXXXXXX    XXX     XXX  XXX     XXX  ",
    "                                                                                ",
    "                                                                                ",
    "                                                                                ",
    "                                                                                ",
    "                                                                                ",
    "                                                                                ",
};

}  // namespace

// The two arrays differ in type because their length is part of it; the span drops that, and the
// caller gets the row count back from size(). Nothing is copied: the arrays and the literals their
// views point into have static storage, so the result stays valid for the whole run and has no
// owner to release it. The choice depends on the argument alone.
std::span<const std::string_view> TitlePicture(int resolution) {
  // The test is for equality with this one value, so it assumes no ordering among the resolution
  // numbers.
  if (resolution == kResolution640x480) return kSmallPicture;
  // Also the answer for a value that matches no known resolution, so the caller never gets an
  // empty span. On a map smaller than 80 x 38, SetupTitleScreen clamps the overhanging cells onto
  // the map's border.
  return kLargePicture;
}

}  // namespace tumbra
