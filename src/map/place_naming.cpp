// Names every place of a finished map: countries first, islands in their own forms, then the
// bodies of water from the last down to the first, seas and lakes each in their forms.
#include <string>
#include <vector>

#include "base/random.h"
#include "map/map.h"
#include "map/names.h"
#include "map/place_naming.h"

namespace tumbra {

namespace {

constexpr int kNameMinLetters = 2;
constexpr int kNameMaxLetters = 6;

std::string IslandName(const std::string& word, int form) {
  switch (form) {
    case 23:
      return word + " Isle";
    case 24:
      return word + " Island";
    default:
      return "The Isle of " + word;
  }
}

std::string SeaName(const std::string& word, int form) {
  if (form == 1) return word + " Ocean";
  if (form <= 3) return word + " Harbor";
  if (form <= 5) return word + " Bay";
  return "The Bay of " + word;
}

std::string LakeName(const std::string& word, int form) {
  if (form <= 3) return word + " Lake";
  if (form <= 6) return "Lake " + word;
  if (form == 7) return word + " Vista";
  if (form <= 9) return word + " Sea";
  return "The Sea of " + word;
}

// A country whose only neighbour is one body of water.
bool IsIsland(const Map& map, int country) {
  return map.Neighbors(country, 1) >= kWaterCodeBase && map.Neighbors(country, 2) == 0;
}

// Indexed by water body number: true for the bodies with a cell on the grid's edge. One walk
// round the border instead of a grid scan per body.
std::vector<bool> WatersOnEdge(const Map& map) {
  const int waters = map.NumberOfWaters();
  std::vector<bool> onEdge(static_cast<std::size_t>(waters) + 1, false);
  const auto mark = [&](int x, int y) {
    const std::int32_t water = map.Cell(x, y) - kWaterCodeBase;
    if (water >= 1 && water <= waters) onEdge[static_cast<std::size_t>(water)] = true;
  };
  const int xsize = map.Xsize();
  const int ysize = map.Ysize();
  if (xsize < 1 || ysize < 1) return onEdge;
  for (int x = 1; x <= xsize; ++x) {
    mark(x, 1);
    mark(x, ysize);
  }
  for (int y = 1; y <= ysize; ++y) {
    mark(1, y);
    mark(xsize, y);
  }
  return onEdge;
}

}  // namespace

void NamePlaces(Map& map, const NameTables& tables, Random& rng,
                const std::function<void()>& letterStep) {
  const auto makeWord = [&](bool allowPrefix) {
    return MakeName(tables, rng, kNameMinLetters, kNameMaxLetters, allowPrefix, letterStep);
  };

  for (int c = 1; c <= map.NumberOfCountries(); ++c) {
    if (!IsIsland(map, c)) {
      map.CountryName(c) = makeWord(true);
      continue;
    }
    // The word first, then its form.
    const std::string word = makeWord(false);
    map.CountryName(c) = IslandName(word, Int(rng.Draw() * 3) + 23);
  }

  const std::vector<bool> onEdge = WatersOnEdge(map);
  for (int w = map.NumberOfWaters(); w >= 1; --w) {
    const std::string word = makeWord(false);
    // The extra last entry has no cells, so it never touches the edge and reads as a lake.
    map.WaterName(w) = onEdge[static_cast<std::size_t>(w)]
                           ? SeaName(word, Int(rng.Draw() * 7) + 1)
                           : LakeName(word, Int(rng.Draw() * 11) + 1);
  }
}

}  // namespace tumbra
