// Our synthesized sound effects: every file the game plays, as sound a player can hear
// without clicks, at sane levels, the same on every run, and told apart where it matters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "assets/sound/sounds.h"
#include "storage_test_support.h"

namespace tumbra {
namespace {

using testing::ReadBytes;
using testing::TempFolder;

constexpr double kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// The names the game plays, written out here on their own.
std::vector<std::string> ExpectedNames() {
  const std::pair<const char*, int> families[] = {
      {"dn", 12},   {"up", 12},    {"fanfare", 12}, {"port", 3},   {"smexp", 3}, {"mdexp", 3},
      {"lgexp", 3}, {"ladeda", 3}, {"yay", 2},      {"splash", 3}, {"bonus", 3}, {"timpani", 2}};
  std::vector<std::string> names = {"booboo.wav"};
  for (const auto& [stem, count] : families) {
    for (int k = 1; k <= count; ++k) names.push_back(stem + std::to_string(k) + ".wav");
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::uint32_t U16(const std::string& b, std::size_t at) {
  return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8;
}
std::uint32_t U32(const std::string& b, std::size_t at) {
  return U16(b, at) | U16(b, at + 2) << 16;
}

// The samples of a canonical 16-bit mono 22050 Hz PCM file; fails the test on anything else.
std::vector<double> Decode(const std::string& b) {
  std::vector<double> samples;
  EXPECT_GE(b.size(), 44u);
  if (b.size() < 44) return samples;
  EXPECT_EQ(b.substr(0, 4), "RIFF");
  EXPECT_EQ(U32(b, 4), b.size() - 8);
  EXPECT_EQ(b.substr(8, 4), "WAVE");
  EXPECT_EQ(b.substr(12, 4), "fmt ");
  EXPECT_EQ(U32(b, 16), 16u);
  EXPECT_EQ(U16(b, 20), 1u) << "PCM";
  EXPECT_EQ(U16(b, 22), 1u) << "mono";
  EXPECT_EQ(U32(b, 24), 22050u);
  EXPECT_EQ(U32(b, 28), 44100u) << "byte rate";
  EXPECT_EQ(U16(b, 32), 2u) << "block align";
  EXPECT_EQ(U16(b, 34), 16u) << "bits";
  EXPECT_EQ(b.substr(36, 4), "data");
  const std::uint32_t size = U32(b, 40);
  EXPECT_EQ(size, b.size() - 44);
  EXPECT_EQ(size % 2, 0u);
  for (std::size_t i = 44; i + 1 < b.size(); i += 2) {
    samples.push_back(static_cast<std::int16_t>(U16(b, i)) / 32768.0);
  }
  return samples;
}

// Every file made once for the whole suite; they take a moment.
const std::map<std::string, std::string>& Made() {
  static const std::map<std::string, std::string> made = [] {
    std::map<std::string, std::string> m;
    for (const std::string& name : SoundFileNames()) m[name] = MakeSoundFile(name).value_or("");
    return m;
  }();
  return made;
}

const std::vector<double>& Samples(const std::string& name) {
  static const std::map<std::string, std::vector<double>> decoded = [] {
    std::map<std::string, std::vector<double>> m;
    for (const auto& [file, bytes] : Made()) m[file] = Decode(bytes);
    return m;
  }();
  return decoded.at(name);
}

double Peak(const std::vector<double>& x) {
  double p = 0;
  for (double v : x) p = std::max(p, std::abs(v));
  return p;
}

double Rms(const std::vector<double>& x) {
  double sum = 0;
  for (double v : x) sum += v * v;
  return std::sqrt(sum / static_cast<double>(x.size()));
}

// Energy of x at frequency f (Goertzel).
double PowerAt(const std::vector<double>& x, double f) {
  const double c = 2 * std::cos(2 * kPi * f / kRate);
  double s1 = 0, s2 = 0;
  for (double v : x) {
    const double s0 = v + c * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  return s1 * s1 + s2 * s2 - c * s1 * s2;
}

// The strongest pitch between from and to, on a grid of eighth semitones. A Hann window
// widens each peak, so a note between two grid steps still counts in full.
double DominantHz(const std::vector<double>& x, double from, double to) {
  std::vector<double> windowed(x);
  for (std::size_t i = 0; i < x.size(); ++i) {
    windowed[i] *=
        0.5 - 0.5 * std::cos(2 * kPi * static_cast<double>(i) / static_cast<double>(x.size()));
  }
  double best = from, bestPower = -1;
  for (double f = from; f <= to; f *= std::pow(2.0, 1.0 / 96)) {
    const double p = PowerAt(windowed, f);
    if (p > bestPower) {
      bestPower = p;
      best = f;
    }
  }
  return best;
}

// Where the energy sits, as the power-weighted mean of log2 frequency (in octaves above 1 Hz).
double CentreOctave(const std::vector<double>& x) {
  double weighted = 0, total = 0;
  for (double f = 40; f <= 8000; f *= std::pow(2.0, 1.0 / 6)) {
    const double p = PowerAt(x, f);
    weighted += p * std::log2(f);
    total += p;
  }
  return weighted / total;
}

TEST(SoundFiles, WritesEveryFileTheGamePlaysAsTheBytesItMakes) {
  TempFolder folder;
  ASSERT_FALSE(WriteSoundFiles(folder.Root().string()).has_value());
  EXPECT_EQ(folder.Listing(), ExpectedNames());
  for (const std::string& name : ExpectedNames()) {
    EXPECT_EQ(ReadBytes(folder.File(name)), Made().at(name)) << name;
  }
}

TEST(SoundFiles, WriteReportsAFolderItCannotWriteTo) {
  TempFolder folder;
  EXPECT_TRUE(WriteSoundFiles(folder.File("missing/")).has_value());
}

TEST(SoundFiles, OnlyTheGamesNamesAreMade) {
  EXPECT_EQ(SoundFileNames().size(), 62u);
  for (const char* other :
       {"dn0.wav", "dn13.wav", "yay3.wav", "booboo1.wav", "timpani3.wav", "dn1"}) {
    EXPECT_FALSE(MakeSoundFile(other).has_value()) << other;
  }
}

TEST(SoundFiles, AreTheSameBytesEveryTime) {
  for (const char* name : {"dn7.wav", "lgexp2.wav", "splash3.wav", "yay1.wav", "timpani1.wav"}) {
    EXPECT_EQ(MakeSoundFile(name), Made().at(name)) << name;
  }
}

TEST(SoundFiles, AreShortAudibleUnclippedWavsWithoutClicks) {
  for (const std::string& name : ExpectedNames()) {
    SCOPED_TRACE(name);
    const std::vector<double>& x = Samples(name);
    ASSERT_FALSE(x.empty());
    const double seconds = static_cast<double>(x.size()) / kRate;
    EXPECT_GE(seconds, 0.1);
    EXPECT_LE(seconds, 2.0);
    const double peak = Peak(x);
    EXPECT_LT(peak, 0.9) << "headroom";
    EXPECT_GT(peak, 0.1) << "too quiet";
    EXPECT_GT(Rms(x), 0.02) << "nearly silent";
    // Starts and ends at rest, so playing or cutting it off does not click.
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_LT(std::abs(x[i]), 0.02) << "sample " << i;
      EXPECT_LT(std::abs(x[x.size() - 1 - i]), 0.02) << "sample -" << i + 1;
    }
  }
}

// Loud sounds over 100 ms stay within a band, so no effect drowns the others out.
TEST(SoundFiles, LevelsAreBalanced) {
  std::vector<double> levels;
  for (const std::string& name : ExpectedNames()) {
    const std::vector<double>& x = Samples(name);
    const std::size_t window = 2205;
    double loudest = 0;
    for (std::size_t at = 0; at + window <= x.size(); at += window / 2) {
      loudest = std::max(loudest, Rms({x.begin() + static_cast<long>(at),
                                       x.begin() + static_cast<long>(at + window)}));
    }
    levels.push_back(20 * std::log10(loudest));
    EXPECT_GT(levels.back(), -22.0) << name;
    EXPECT_LT(levels.back(), -6.0) << name;
  }
}

// Each colour plays in its own key: the strongest pitch of its sound differs from every other
// colour's by more than half a semitone.
TEST(SoundFiles, ColoursAreInTwelveDifferentKeys) {
  struct Family {
    const char* stem;
    double lowest;  // Hz; below the troops-down tones lies the drum that all colours share
    double from;    // part of the file; a fanfare's key note is the one it holds at the end
  };
  const Family families[] = {{"dn", 150, 0}, {"up", 100, 0}, {"fanfare", 100, 0.6}};
  for (const auto& [stem, lowest, from] : families) {
    SCOPED_TRACE(stem);
    std::vector<double> pitches;
    for (int colour = 1; colour <= 12; ++colour) {
      const auto& x = Samples(stem + std::to_string(colour) + ".wav");
      const auto start = static_cast<long>(from * static_cast<double>(x.size()));
      pitches.push_back(DominantHz({x.begin() + start, x.end()}, lowest, 3000));
    }
    for (std::size_t a = 0; a < pitches.size(); ++a) {
      for (std::size_t b = a + 1; b < pitches.size(); ++b) {
        EXPECT_GT(std::abs(12 * std::log2(pitches[a] / pitches[b])), 0.5)
            << "colours " << a + 1 << " and " << b + 1 << " at " << pitches[a] << " Hz";
      }
    }
  }
}

// Drawn variants are different sounds, not copies: they differ sample by sample by about as
// much as they weigh.
TEST(SoundFiles, VariantsDifferThroughout) {
  const std::pair<const char*, int> families[] = {{"port", 3},   {"smexp", 3},  {"mdexp", 3},
                                                  {"lgexp", 3},  {"ladeda", 3}, {"yay", 2},
                                                  {"splash", 3}, {"bonus", 3},  {"timpani", 2}};
  for (const auto& [stem, count] : families) {
    for (int a = 1; a <= count; ++a) {
      for (int b = a + 1; b <= count; ++b) {
        const auto& x = Samples(stem + std::to_string(a) + ".wav");
        const auto& y = Samples(stem + std::to_string(b) + ".wav");
        std::vector<double> diff(std::max(x.size(), y.size()), 0.0);
        for (std::size_t i = 0; i < diff.size(); ++i) {
          diff[i] = (i < x.size() ? x[i] : 0) - (i < y.size() ? y[i] : 0);
        }
        EXPECT_GT(Rms(diff), 0.5 * std::min(Rms(x), Rms(y))) << stem << a << " vs " << stem << b;
      }
    }
  }
}

// Small, medium and large explosions grow longer and deeper.
TEST(SoundFiles, ExplosionsGrowLongerAndDeeper) {
  double lastSeconds = 0;
  double lastCentre = 100;
  for (const char* stem : {"smexp", "mdexp", "lgexp"}) {
    double seconds = 0, centre = 0;
    for (int k = 1; k <= 3; ++k) {
      const auto& x = Samples(stem + std::to_string(k) + ".wav");
      seconds += static_cast<double>(x.size()) / kRate / 3;
      centre += CentreOctave(x) / 3;
    }
    EXPECT_GT(seconds, lastSeconds + 0.2) << stem;
    EXPECT_LT(centre, lastCentre - 0.2) << stem;
    lastSeconds = seconds;
    lastCentre = centre;
  }
}

}  // namespace
}  // namespace tumbra
