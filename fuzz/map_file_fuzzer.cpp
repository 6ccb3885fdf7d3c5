// A map file on any bytes, read as the program reads one: a damaged file is refused; a file
// that loads leaves a map whose owners and troop figures lie within it.
#include "fuzz_input.h"
#include "map_file_reading.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tumbra;
  const std::string path = fuzz::WriteInput(data, size, "Fuzz.map");
  static fuzz::MapReading reading;
  if (!reading.Read(path)) return 0;
  const Map& m = *reading.core.map;
  for (int c = 1; c <= m.NumberOfCountries(); ++c) {
    fuzz::Expect(m.Owner(c) >= 0 && m.Owner(c) <= kNumSlots);
    fuzz::Expect(m.InGrid(m.DigitCoords(c, 1), m.DigitCoords(c, 2)) ||
                 (m.DigitCoords(c, 1) == 0 && m.DigitCoords(c, 2) == 0));
  }
  return 0;
}
