#include "app/window_model.h"

namespace tumbra {

MenuCommand SpeedItem(int i) {
  return static_cast<MenuCommand>(static_cast<int>(MenuCommand::SpeedFastest) + i - 1);
}
MenuCommand BordersItem(int i) {
  return static_cast<MenuCommand>(static_cast<int>(MenuCommand::BordersBigDottedLines) + i - 1);
}
MenuCommand SoundItem(int i) {
  return static_cast<MenuCommand>(static_cast<int>(MenuCommand::SoundOn) + i - 1);
}

namespace {

MenuEntry Item(const char* text, MenuCommand command, const char* shortcut = "") {
  MenuEntry e;
  e.text = text;
  e.command = command;
  e.shortcut = shortcut;
  return e;
}

MenuEntry Separator() {
  MenuEntry e;
  e.text = "-";
  e.separator = true;
  return e;
}

MenuEntry Menu(const char* text, std::vector<MenuEntry> children) {
  MenuEntry e;
  e.text = text;
  e.children = std::move(children);
  return e;
}

std::vector<MenuEntry> BuildMenuBar() {
  using C = MenuCommand;
  return {
      Menu("File", {Item("Save Map", C::SaveMap), Item("Save Game", C::SaveGame), Separator(),
                    Item("Exit", C::Exit)}),
      Menu("Game", {Item("New Game, New Map", C::NewGameNewMap),
                    Item("New Game, Same Map", C::NewGameSameMap),
                    Item("New Game, Load Map", C::NewGameLoadMap), Separator(),
                    Item("Load Saved Game", C::LoadSavedGame), Separator(),
                    Item("Join A Network Game", C::JoinNetworkGame), Separator(),
                    Item("Chat...", C::Chat), Separator(),
                    Item("Get Options From Map File", C::GetOptionsFromMapFile), Separator(),
                    Item("Statistics...", C::Statistics), Item("Hi Scores...", C::HiScores),
                    Separator(), Item("Abort Game", C::AbortGame), Separator(),
                    Item("Game Log...", C::GameLog)}),
      Menu("Options", {Item("Players...", C::Players), Item("Terraform...", C::Terraform),
                       Item("Game Settings...", C::GameSettings)}),
      Menu("Preferences",
           {Menu("Computer Player Speed",
                 {Item("Fastest", C::SpeedFastest), Item("Fast", C::SpeedFast),
                  Item("Medium", C::SpeedMedium), Item("Slow", C::SpeedSlow)}),
            Menu("Borders", {Item("Big Dotted Lines", C::BordersBigDottedLines),
                             Item("Big Dots", C::BordersBigDots),
                             Item("Hash Marks", C::BordersHashMarks),
                             Item("Small Dots", C::BordersSmallDots),
                             Item("Contours", C::BordersContours), Item("None", C::BordersNone)}),
            Menu("Sound Effects", {Item("On", C::SoundOn), Item("Off", C::SoundOff)}),
            Item("Graphics Options...", C::GraphicsOptions), Item("Refresh", C::Refresh, "F5")}),
      Menu("Help", {Item("About", C::About), Item("View Help File", C::ViewHelpFile)}),
  };
}

}  // namespace

const std::vector<MenuEntry>& MenuBar() {
  static const std::vector<MenuEntry> kMenuBar = BuildMenuBar();
  return kMenuBar;
}

}  // namespace tumbra
