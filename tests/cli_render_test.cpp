/*
 * Runs the newmap and render commands inside the test process and judges them by exit code, error
 * text and the PNG files they leave. The fixture gives each case its own temporary folder and a
 * shared pair of output streams, and makes the map to draw by running newmap first. Sizes are read
 * straight from the PNG header, and picture content is only compared byte for byte with another
 * run.
 */
#include "tools/cli/render_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "storage_test_support.h"
#include "tools/cli/newmap_command.h"

namespace tumbra::cli {
namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Width and height from the IHDR chunk of a PNG file.
std::pair<int, int> PngSize(const std::string& bytes) {
  EXPECT_GE(bytes.size(), 24u);
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  EXPECT_EQ(bytes.substr(12, 4), "IHDR");
  // PNG stores numbers high byte first. The cast to an unsigned byte keeps a char of 0x80 or more
  // from spreading its sign into the upper bits. Bytes 00 00 02 10 give 2 * 256 + 16 = 528.
  auto word = [&](std::size_t at) {
    return (std::uint8_t(bytes[at]) << 24) | (std::uint8_t(bytes[at + 1]) << 16) |
           (std::uint8_t(bytes[at + 2]) << 8) | std::uint8_t(bytes[at + 3]);
  };
  return {word(16), word(20)};
}

class CliRenderTest : public ::testing::Test {
 protected:
  // A folder of this test's own: ctest runs the cases side by side.
  tumbra::testing::TempFolder folder;
  std::ostringstream out, err;

  std::string File(const char* name) const { return folder.File(name); }
  std::string MakeMap(int resolution) {
    const std::string path = File("m.map");
    // ASSERT would not compile in a function that returns a value, so a failed run is recorded and
    // the caller still gets the path.
    EXPECT_EQ(RunNewMap({"--seed", "3", "--out", path, "--resolution", std::to_string(resolution),
                         "--stamp", "fixed"},
                        out, err),
              0)
        << err.str();
    return path;
  }
};

TEST_F(CliRenderTest, RendersAMapAtItsResolutionAndDemoOwnersChangeIt) {
  const std::string map = MakeMap(1);
  ASSERT_EQ(RunRender({"--map", map, "--out", File("plain.png")}, out, err), 0) << err.str();
  ASSERT_EQ(RunRender({"--map", map, "--out", File("again.png")}, out, err), 0);
  ASSERT_EQ(RunRender({"--map", map, "--out", File("demo.png"), "--demo-seed", "2", "--borders", "1"},
                      out, err),
            0);
  const std::string plain = ReadAll(File("plain.png"));
  EXPECT_EQ(PngSize(plain), std::make_pair(66 * 8, 45 * 8));
  EXPECT_EQ(plain, ReadAll(File("again.png"))) << "the same map draws the same picture";
  EXPECT_NE(plain, ReadAll(File("demo.png")));
}

TEST_F(CliRenderTest, RendersEachTitleScreen) {
  const std::pair<int, int> sizes[] = {{528, 360}, {688, 480}, {912, 640}};
  for (int t = 1; t <= 3; ++t) {
    ASSERT_EQ(RunRender({"--title", std::to_string(t), "--out", File("t.png")}, out, err), 0);
    EXPECT_EQ(PngSize(ReadAll(File("t.png"))), sizes[t - 1]) << t;
  }
}

TEST_F(CliRenderTest, BadOptionsExitTwoAndAMissingMapOne) {
  const std::string map = MakeMap(1);
  const std::string png = File("x.png");
  // The rows cover a missing output or source, two sources at once, a title past 3, borders beside
  // a title or out of range, a negative seed, an unknown option and an option without its value.
  const std::vector<std::vector<std::string>> bad = {
      {},
      {"--out", png},
      {"--map", map},
      {"--map", map, "--title", "1", "--out", png},
      {"--title", "4", "--out", png},
      {"--title", "1", "--out", png, "--borders", "3"},
      {"--map", map, "--out", png, "--borders", "7"},
      {"--map", map, "--out", png, "--borders", "0"},
      {"--map", map, "--out", png, "--demo-seed", "-1"},
      {"--map", map, "--out", png, "--colour", "3"},
      {"--map", map, "--out"},
  };
  for (const auto& args : bad) {
    std::ostringstream e;
    EXPECT_EQ(RunRender(args, out, e), 2) << ::testing::PrintToString(args);
    EXPECT_NE(e.str().find("usage"), std::string::npos);
  }
  // Must come before the run below, which names the same output file.
  EXPECT_FALSE(std::filesystem::exists(png));
  EXPECT_EQ(RunRender({"--map", File("none.map"), "--out", png}, out, err), 1);
}

}  // namespace
}  // namespace tumbra::cli
