/*
 * Checks which player slots get an icon from PlayerKindIcons, which icon it is and where it
 * stands. Each row sets up a fresh Game with a network role and a table of kinds, then compares
 * the returned list entry by entry, so its order counts as well. A second test expects an empty
 * list while the title screen is up, even with a human in slot 1.
 */
#include "app/player_icons.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/game.h"
#include "platform/headless_platform.h"

namespace tumbra::testing {
namespace {

struct IconCase {
  const char* name;
  std::int16_t netRole;
  // Index 0 only fills the place before slot 1; the loop below copies entries 1 to 6.
  std::array<std::int16_t, 7> kinds;  // the slots' kinds here
  std::optional<HostKinds> hostKinds;
  std::vector<std::pair<int, int>> expected;  // (slot, icon)
};

TEST(PlayerKindIconsTest, IconPerKindHereAndOnAClient) {
  // In the client row the host's kinds decide slots 1, 2 and 4, while slot 3, kind 1 in the local
  // table, gets icon 1 although the host lists it as 3.
  const IconCase cases[] = {
      {"local", kNetNone, {0, 1, 2, 3, 0, 4, 5}, std::nullopt, {{1, 1}, {2, 2}, {3, 4}}},
      {"client", kNetClient, {0, 5, 5, 1, 5, 5, 0}, HostKinds{0, 1, 2, 3, 3, 0, 0},
       {{1, 3}, {2, 2}, {3, 1}, {4, 4}}},
  };
  std::ostringstream log;
  HeadlessPlatform platform(log);
  for (const IconCase& tc : cases) {
    Game game(platform, 1);
    game.state.AppState = kAppPlaying;
    game.state.NetRole = tc.netRole;
    game.window.width = 800;
    for (int i = 1; i <= 6; ++i) game.state.Players[i].PlayerKind = tc.kinds[i];
    const auto icons = PlayerKindIcons(game, 25.0, 40.0, tc.hostKinds);
    // Stops here on a wrong count, since the loop indexes the expected list by the position in the
    // returned one.
    ASSERT_EQ(icons.size(), tc.expected.size()) << tc.name;
    for (std::size_t k = 0; k < icons.size(); ++k) {
      const auto [slot, icon] = tc.expected[k];
      EXPECT_EQ(icons[k].player, slot) << tc.name;
      EXPECT_EQ(icons[k].icon, icon) << tc.name << " slot " << slot;
      EXPECT_EQ(icons[k].column, 5 + icon);
      EXPECT_EQ(icons[k].x, 700);
      // (slot - 1) * 25 + 40 + 16.5, halves to even: 56.5 -> 56, 81.5 -> 82, 106.5 -> 106.
      const int ys[] = {0, 56, 82, 106, 132, 156, 182};
      EXPECT_EQ(icons[k].y, ys[slot]) << tc.name;
    }
  }
}

TEST(PlayerKindIconsTest, NoneOutsideAGame) {
  std::ostringstream log;
  HeadlessPlatform platform(log);
  Game game(platform, 1);
  game.state.Players[1].PlayerKind = kKindHuman;
  game.state.AppState = kAppTitle;
  EXPECT_TRUE(PlayerKindIcons(game, 20, 10).empty());
}

}  // namespace
}  // namespace tumbra::testing
