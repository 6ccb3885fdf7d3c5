/*
 * Builds the menu bar's fixed tree of captions, commands and shortcuts, and maps item numbers to
 * the commands of the Preferences submenus. MenuBar hands out one shared tree that is never
 * changed; whether an item is enabled or checked is kept apart in MainWindowModel, indexed by
 * command. Item, Separator and Menu make the entries, and the first and last of these take their
 * captions through SetCaption.
 */
#include "app/window_model.h"

#include <string_view>

namespace tumbra {

// Counts on from the first speed command, so SpeedItem(3) is SpeedMedium. This and the three
// functions below need each group's commands to stand together and in menu order in MenuCommand,
// and they check no range.
MenuCommand SpeedItem(int i) {
  return static_cast<MenuCommand>(static_cast<int>(MenuCommand::SpeedFastest) + i - 1);
}
MenuCommand BordersItem(int i) {
  return static_cast<MenuCommand>(static_cast<int>(MenuCommand::BordersBigDottedLines) + i - 1);
}
MenuCommand ZoomItem(int i) {
  return static_cast<MenuCommand>(static_cast<int>(MenuCommand::Zoom100) + i - 1);
}
MenuCommand SoundItem(int i) {
  return static_cast<MenuCommand>(static_cast<int>(MenuCommand::SoundOn) + i - 1);
}

namespace {

// `marked` is the caption with '&' before its access letter, as the desktop writes it.
void SetCaption(MenuEntry& e, std::string_view marked) {
  // "E&xit" becomes the text "Exit" with access index 1, the length of the text gathered when '&'
  // is met. Every '&' is dropped, so a caption cannot show one, and a caption without any keeps
  // the index -1.
  for (char c : marked) {
    if (c == '&')
      e.accessIndex = static_cast<int>(e.text.size());
    else
      e.text += c;
  }
}

MenuEntry Item(const char* marked, MenuCommand command, const char* shortcut = "") {
  MenuEntry e;
  SetCaption(e, marked);
  e.command = command;
  e.shortcut = shortcut;
  return e;
}

// The command stays kCount, which lies one past the real commands and so must not be used to index
// the menu states.
MenuEntry Separator() {
  MenuEntry e;
  e.text = "-";
  e.separator = true;
  return e;
}

// A submenu also keeps kCount as its command; its children are what set it apart from an item.
MenuEntry Menu(const char* marked, std::vector<MenuEntry> children) {
  MenuEntry e;
  SetCaption(e, marked);
  e.children = std::move(children);
  return e;
}

// Within each menu the access letters are all different, so a new entry needs a letter still free
// among its neighbours. The command decides what an entry does, not its place, so entries can be
// moved without touching the enum.
std::vector<MenuEntry> BuildMenuBar() {
  using C = MenuCommand;
  // Access letters and accelerators follow the desktop's habits: Ctrl+N a new game, Ctrl+O
  // opening a saved one, Ctrl+S saving it, Ctrl+Q leaving beside Escape, F1 help.
  return {
      Menu("&File", {Item("&Save Map", C::SaveMap), Item("Save &Game", C::SaveGame, "Ctrl+S"),
                     Separator(), Item("E&xit", C::Exit, "Ctrl+Q")}),
      Menu("&Game", {Item("New Game, &New Map", C::NewGameNewMap, "Ctrl+N"),
                     Item("New Game, &Same Map", C::NewGameSameMap),
                     Item("New Game, &Load Map", C::NewGameLoadMap), Separator(),
                     Item("Load Sa&ved Game", C::LoadSavedGame, "Ctrl+O"), Separator(),
                     Item("&Join A Network Game", C::JoinNetworkGame), Separator(),
                     Item("&Chat...", C::Chat), Separator(),
                     Item("Get &Options From Map File", C::GetOptionsFromMapFile), Separator(),
                     Item("S&tatistics...", C::Statistics), Item("&Hi Scores...", C::HiScores),
                     Separator(), Item("&Abort Game", C::AbortGame), Separator(),
                     Item("&Game Log...", C::GameLog)}),
      Menu("&Options", {Item("&Players...", C::Players), Item("&Terraform...", C::Terraform),
                        Item("Game &Settings...", C::GameSettings)}),
      Menu("&Preferences",
           {Menu("&Computer Player Speed",
                 {Item("F&astest", C::SpeedFastest), Item("&Fast", C::SpeedFast),
                  Item("&Medium", C::SpeedMedium), Item("&Slow", C::SpeedSlow)}),
            Menu("&Borders", {Item("Big Dotted &Lines", C::BordersBigDottedLines),
                              Item("&Big Dots", C::BordersBigDots),
                              Item("&Hash Marks", C::BordersHashMarks),
                              Item("&Small Dots", C::BordersSmallDots),
                              Item("&Contours", C::BordersContours),
                              Item("&None", C::BordersNone)}),
            Menu("&Sound Effects", {Item("O&n", C::SoundOn), Item("O&ff", C::SoundOff)}),
            Item("&Graphics Options...", C::GraphicsOptions), Item("&Refresh", C::Refresh, "F5"),
            Menu("&Zoom", {Item("&100 %", C::Zoom100), Item("1&50 %", C::Zoom150),
                           Item("&200 %", C::Zoom200), Item("&Fit To Screen", C::ZoomFit)})}),
      Menu("&Help", {Item("&About", C::About), Item("&View Help File", C::ViewHelpFile, "F1")}),
  };
}

}  // namespace

const std::vector<MenuEntry>& MenuBar() {
  // Built on the first call and kept until the program ends, so the reference and the entries in
  // it stay valid for callers.
  static const std::vector<MenuEntry> kMenuBar = BuildMenuBar();
  return kMenuBar;
}

}  // namespace tumbra
