// The menu bar's keys: an Alt letter on every menu and item, none twice in one menu, and the
// accelerators the desktop has habits for.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>

#include "app/window_model.h"

namespace tumbra {
namespace {

// Each call starts its own set of letters, so a letter must be unique among siblings only; a
// submenu may reuse its parent's. The path in where grows on the way down and names the failing
// entry.
void CheckLetters(const std::vector<MenuEntry>& entries, const std::string& where) {
  std::set<char> used;
  for (const MenuEntry& e : entries) {
    if (e.separator) continue;
    // Both bounds must hold before the text is indexed below, hence ASSERT, which leaves this call
    // at the first bad entry.
    ASSERT_GE(e.accessIndex, 0) << where << e.text;
    ASSERT_LT(e.accessIndex, static_cast<int>(e.text.size())) << where << e.text;
    // Folded to lower case so that 'S' and 's' count as the same key.
    const char letter =
        static_cast<char>(std::tolower(static_cast<unsigned char>(e.text[e.accessIndex])));
    EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(letter))) << where << e.text;
    EXPECT_TRUE(used.insert(letter).second) << where << e.text << " shares '" << letter << "'";
    EXPECT_EQ(e.text.find('&'), std::string::npos) << where << e.text;
    if (!e.children.empty()) CheckLetters(e.children, where + e.text + "/");
  }
}

// One map serves the whole tree, so a shortcut repeated in two different menus fails too; emplace
// keeps the first command.
void CollectShortcuts(const std::vector<MenuEntry>& entries,
                      std::map<std::string, MenuCommand>& out) {
  for (const MenuEntry& e : entries) {
    if (!e.shortcut.empty()) {
      EXPECT_TRUE(out.emplace(e.shortcut, e.command).second) << e.shortcut;
    }
    CollectShortcuts(e.children, out);
  }
}

TEST(MenuBarTest, EveryMenuAndItemHasItsOwnAltLetter) {
  CheckLetters(MenuBar(), "");
  std::string tops;
  for (const MenuEntry& top : MenuBar()) tops += top.text[top.accessIndex];
  EXPECT_EQ(tops, "FGOPH");
}

TEST(MenuBarTest, TheAcceleratorsAreTheDesktopsHabits) {
  std::map<std::string, MenuCommand> shortcuts;
  CollectShortcuts(MenuBar(), shortcuts);
  const std::map<std::string, MenuCommand> expected = {
      {"Ctrl+N", MenuCommand::NewGameNewMap}, {"Ctrl+O", MenuCommand::LoadSavedGame},
      {"Ctrl+S", MenuCommand::SaveGame},      {"Ctrl+Q", MenuCommand::Exit},
      {"F1", MenuCommand::ViewHelpFile},      {"F5", MenuCommand::Refresh}};
  // Comparing whole maps also catches a shortcut that is missing or extra.
  EXPECT_EQ(shortcuts, expected);
}

TEST(MenuBarTest, TheZoomSubmenuEndsThePreferences) {
  // Counted from 0, so 3 is the P of "FGOPH".
  const MenuEntry& preferences = MenuBar()[3];
  ASSERT_EQ(preferences.text, "Preferences");
  const MenuEntry& zoom = preferences.children.back();
  EXPECT_EQ(zoom.text, "Zoom");
  ASSERT_EQ(zoom.children.size(), 4u);
  // Zoom items count from 1 and children from 0: ZoomItem(4) belongs to children[3].
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(zoom.children[i - 1].command, ZoomItem(i));
  EXPECT_EQ(zoom.children[0].text, "100 %");
  EXPECT_EQ(zoom.children[3].text, "Fit To Screen");
}

}  // namespace
}  // namespace tumbra
