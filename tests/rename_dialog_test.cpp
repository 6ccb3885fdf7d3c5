#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/panel_clicks.h"
#include "app/rename_dialog.h"
#include "rules/presentation.h"
#include "turn_fixture.h"

namespace tumbra::testing {
namespace {

constexpr std::int32_t kLake = 1001;  // the lake between columns 2 and 3 of World()

class RenamesSent : public Presentation {
 public:
  void AnnounceRename(std::int32_t place, const std::string& name) override {
    sent.emplace_back(place, name);
  }
  std::vector<std::pair<std::int32_t, std::string>> sent;
};

class RenameDialogTest : public TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    game.state.AppState = kAppPlaying;
    Kinds({kKindHuman, kKindComputer});
    for (int c = 1; c <= game.map->NumberOfCountries(); ++c) {
      game.map->CountryName(c) = "Land" + std::to_string(c);
      Give(c, 1, 1);
    }
    game.map->WaterName(1) = "Lake Ova";
    game.state.Turn = 1;
    game.show = &sends;
  }
  void TearDown() override { game.ShowNothing(); }

  // The name a map value holds now.
  std::string NameOf(std::int32_t place) const {
    return place < kWaterCodeBase ? game.map->CountryName(place)
                                  : game.map->WaterName(place - kWaterCodeBase);
  }
  const PanelLabel& PanelName() { return game.window.country.Label(CountryLabel::CntryName); }

  RenamesSent sends;
};

TEST_F(RenameDialogTest, OpensOnTheOldNameInThePlacesColoursWithAnEmptyBox) {
  Give(5, 2, 1);
  const Rgb fill = game.state.ColorTable[game.state.Players[2].PlayerColor].fill;
  const Rgb text = game.state.ColorTable[game.state.Players[2].PlayerColor].text;
  struct Case {
    std::int32_t place;
    const char* oldName;
    Rgb back, fore;
  };
  for (const Case& c : {Case{5, "Land5", fill, text},
                        Case{kLake, "Lake Ova", kWindowBackground, kBlack}}) {
    const RenameDialogModel d = OpenRenameDialog(game.state, *game.map, c.place);
    EXPECT_EQ(d.caption, "Rename");
    EXPECT_EQ(d.oldNameCaption, "Old Name:");
    EXPECT_EQ(d.newNameCaption, "New Name:");
    EXPECT_EQ(d.okCaption, "OK");
    EXPECT_EQ(d.cancelCaption, "Cancel");
    EXPECT_EQ(d.target, c.place);
    EXPECT_EQ(d.oldName, c.oldName);
    EXPECT_EQ(d.oldBack, c.back) << c.place;
    EXPECT_EQ(d.oldFore, c.fore) << c.place;
    EXPECT_EQ(d.newName, "");
  }
}

TEST_F(RenameDialogTest, TheBoxTakesTwentyCharacters) {
  const std::string twenty = "Abcdefghijklmnopqrst";
  ASSERT_EQ(twenty.size(), kMaxPlaceNameLength);
  const std::vector<std::pair<std::string, std::string>> table = {
      {"", ""},
      {"Ova", "Ova"},
      {twenty, twenty},
      {twenty + "u", twenty},
      {twenty + twenty, twenty}};
  for (const auto& [typed, kept] : table) {
    RenameDialogModel d = OpenRenameDialog(game.state, *game.map, 2);
    TypeNewName(d, typed);
    EXPECT_EQ(d.newName, kept) << typed;
  }
}

struct OkCase {
  const char* what;
  std::string typed;
  bool closes;
  const char* message;  // nullptr: no message box
};

// An empty box is checked first and says nothing; a name that would break a file line or a
// network frame comes next; anything else is the new name as typed.
TEST_F(RenameDialogTest, OkChecksTheNameInOrderAndStoresOnlyWhatPasses) {
  // The refusal names the characters a name may not hold.
  const char* invalid =
      "The new name contains invalid characters.  "
      "A name may not contain double quotes (\"), commas (,), $, %, @ or tabs.";
  const std::vector<OkCase> table = {
      {"empty", "", false, nullptr},
      {"a quote", "Big \"Lake\"", false, invalid},
      {"a comma", "Ova, North", false, invalid},
      {"a dollar", "$ea", false, invalid},
      {"a percent", "Sea 100%", false, invalid},
      {"an at sign", "Sea@Home", false, invalid},
      {"a tab", "Sea\tHome", false, invalid},
      {"a blank", " ", true, nullptr},
      {"twenty characters", "Abcdefghijklmnopqrst", true, nullptr},
      {"accents and an apostrophe", "C\xf4te d'Ivoire", true, nullptr},
  };
  for (std::int32_t place : {2, kLake}) {
    for (const OkCase& c : table) {
      SCOPED_TRACE(std::string(c.what) + " for " + std::to_string(place));
      const std::string before = NameOf(place);
      PanelLabel& panel = game.window.country.Label(CountryLabel::CntryName);
      panel.text = before;
      platform.messages.clear();
      RenameDialogModel d = OpenRenameDialog(game.state, *game.map, place);
      TypeNewName(d, c.typed);
      // Typing is not renaming: Cancel leaves the place as it was.
      EXPECT_EQ(NameOf(place), before);

      EXPECT_EQ(PressRenameOk(d, game), c.closes);
      if (c.message == nullptr) {
        EXPECT_TRUE(platform.messages.empty());
      } else {
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text, c.message);
        EXPECT_EQ(platform.messages[0].title, "Tumbra");
        EXPECT_EQ(platform.messages[0].buttons, MessageButtons::Ok);
      }
      const std::string expected = c.closes ? c.typed : before;
      EXPECT_EQ(NameOf(place), expected);
      EXPECT_EQ(PanelName().text, expected);
    }
  }
}

TEST_F(RenameDialogTest, OkRenamesOnlyThatPlace) {
  RenameDialogModel d = OpenRenameDialog(game.state, *game.map, kLake);
  TypeNewName(d, "Mare Nostrum");
  ASSERT_TRUE(PressRenameOk(d, game));
  EXPECT_EQ(game.map->WaterName(1), "Mare Nostrum");
  // The lake's number is no country's: country 1 keeps its name.
  EXPECT_EQ(game.map->CountryName(1), "Land1");
}

// Every copy of a network game renames the same place; a game on one computer sends nothing.
TEST_F(RenameDialogTest, ANetworkGameAnnouncesTheNewName) {
  for (std::int16_t role : {kNetNone, kNetHost, kNetClient}) {
    game.state.NetRole = role;
    sends.sent.clear();
    RenameDialogModel d = OpenRenameDialog(game.state, *game.map, kLake);
    TypeNewName(d, "Ova");
    PressRenameOk(d, game);
    if (role == kNetNone) {
      EXPECT_TRUE(sends.sent.empty());
    } else {
      EXPECT_EQ(sends.sent, (std::vector<std::pair<std::int32_t, std::string>>{{kLake, "Ova"}}))
          << role;
    }
    // A refused name is not sent either.
    sends.sent.clear();
    TypeNewName(d, "O@va");
    EXPECT_FALSE(PressRenameOk(d, game));
    EXPECT_TRUE(sends.sent.empty()) << role;
  }
}

// From the click on the country name to OK, as the player does it.
TEST_F(RenameDialogTest, TheNameClickOpensWhatOkThenRenames) {
  game.state.LastInspected = -5;  // a repeated right click
  ClickCountryName(game);
  ASSERT_EQ(platform.windowsShown, std::vector<WindowId>{WindowId::Rename});
  EXPECT_EQ(game.rename.oldName, "Land5");
  TypeNewName(game.rename, "Vinland");
  ASSERT_TRUE(PressRenameOk(game.rename, game));
  EXPECT_EQ(game.map->CountryName(5), "Vinland");
}

}  // namespace
}  // namespace tumbra::testing
