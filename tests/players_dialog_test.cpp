/*
 * Drives the player dialog through its model, with no window. A test opens the model from the
 * game's state, applies edits to it, then either asks PlayersProblem for the message or presses OK
 * and looks at what reached the state. Edits touch only the model until OK accepts them, so
 * reopening the dialog shows what was really stored. The scripted platform keeps the messages
 * shown, and two effects set going beforehand reveal whether leaving the dialog reset them.
 */
#include "app/players_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fx/game_scene.h"
#include "platform/scripted_platform.h"

namespace tumbra::testing {
namespace {

using Edit = std::function<void(PlayersDialogModel&)>;

// Edits of the start slotControls and the message OK then gives ("" when it passes).
struct OkCase {
  const char* what;
  // Applied to a freshly opened model, so no case sees the edits of another.
  Edit edit;
  const char* message;
};

// The start slotControls: Player 1 human in Purple, Players 2-6 computers in Yellow, Red, Green,
// Light Blue and Orange; the unoccupied colour is Gray.
class PlayersDialogTest : public ::testing::Test {
 protected:
  // Declared before the game, which is built with a reference to it and so must be constructed
  // after it and destroyed before it.
  ScriptedPlatform platform;
  GameScene game{platform, 1};

  // Fills the player table that OpenPlayersDialog reads; every test starts from these defaults.
  PlayersDialogTest() { SetPlayerDefaults(game.state); }

  // Returns the edited model by value and leaves the game's state alone, so a test can still
  // compare the state with what it was before the edits.
  PlayersDialogModel Opened(const Edit& edit) {
    PlayersDialogModel m = OpenPlayersDialog(game.state);
    edit(m);
    return m;
  }
  // Uses EXPECT rather than ASSERT, so one failing case does not hide the later ones; the case's
  // description is printed with the failure.
  void ExpectProblems(const std::vector<OkCase>& cases) {
    for (const OkCase& c : cases) EXPECT_EQ(PlayersProblem(Opened(c.edit)), c.message) << c.what;
  }
  // Some debris and a wave in flight, so that a reset shows.
  void StartEffects() {
    game.fx.Balls[3].Enabled = -1;
    game.fx.Waves[2].Enabled = -1;
  }
  // True only when both marks set by StartEffects are back to zero; one effect still running makes
  // it false.
  bool EffectsReset() const { return game.fx.Balls[3].Enabled == 0 && game.fx.Waves[2].Enabled == 0; }
};

// The list is captured by value because the returned Edit runs after this function's parameter is
// gone. The other edit makers below do the same.
Edit Inactive(std::vector<int> slotControls) {
  return [slotControls](PlayersDialogModel& m) {
    for (int slot : slotControls) ChooseKind(m, slot, kKindInactive);
  };
}
Edit Name(int slot, std::string text) {
  return [slot, text](PlayersDialogModel& m) { TypeName(m, slot, text); };
}
Edit Color(int slot, std::string name) {
  return [slot, name](PlayersDialogModel& m) { ChooseColor(m, slot, name); };
}
// Runs the edits in the order given, so a later one works on the model the earlier ones left.
// Being an Edit itself, the result can be nested inside another list.
Edit All(std::vector<Edit> edits) {
  return [edits](PlayersDialogModel& m) {
    for (const Edit& e : edits) e(m);
  };
}

// The messages are spelled out here rather than taken from the dialog's code, so that a change of
// wording fails the tests.
constexpr const char* kTwoPlayers = "There must be at least two players.";
constexpr const char* kUniqueColor = "Each active player must have a unique color.";
constexpr const char* kNeedsName = "Each active player must have a name.";
constexpr const char* kTooLong = "Player names are limited to 10 characters.";
// The refusal names the characters a name may not hold.
constexpr const char* kBadChars =
    "One or more player names contain invalid characters.  "
    "A name may not contain double quotes (\"), commas (,), $, %, @ or tabs.";
constexpr const char* kUniqueName = "Player names must be unique.";

TEST_F(PlayersDialogTest, OpensOnThePlayerTable) {
  // Personality and colour numbers count from 1 in the lists the dialog offers: personality 4 is
  // the fourth name, Ahab, and colour 11 is Brown. The rows below expect those words.
  game.state.Players[2].PlayerPersonality = 4;
  game.state.Players[2].PlayerColor = 11;
  game.state.Players[3].PlayerKind = kKindNetwork;
  game.state.Players[4].PlayerKind = kKindInactive;
  game.state.Players[4].PlayerName = "";
  const PlayersDialogModel m = OpenPlayersDialog(game.state);

  EXPECT_EQ(m.caption, "Player Selection");
  EXPECT_EQ(m.okCaption, "OK");
  EXPECT_EQ(m.cancelCaption, "Cancel");
  std::vector<std::string> buttons;
  for (const KindButton& b : kKindButtons) buttons.push_back(b.caption);
  EXPECT_EQ(buttons, (std::vector<std::string>{"Human", "Network", "Computer", "Inactive"}));

  // What one slot should show. Only computer slots have the personality list enabled, yet the
  // others still show their stored personality. The text colour is black on the lighter
  // backgrounds and white on the darker ones.
  struct Row {
    int slot;
    std::int16_t kind;
    const char* name;
    const char* color;
    const char* personality;
    bool personalityEnabled;
    Rgb back, fore;
  };
  const Row rows[] = {
      {1, kKindHuman, "Player 1", "Purple", "Stonewall", false, {204, 51, 255}, kBlack},
      {2, kKindComputer, "Player 2", "Brown", "Ahab", true, {153, 102, 0}, kWhite},
      {3, kKindNetwork, "Player 3", "Red", "Stonewall", false, {204, 51, 0}, kWhite},
      {4, kKindInactive, "", "Green", "Stonewall", false, {0, 153, 0}, kWhite},
      {6, kKindComputer, "Player 6", "Orange", "Stonewall", true, {255, 153, 0}, kBlack},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.slot);
    const PlayerSlotControls& c = m.Slot(r.slot);
    // The caption comes from the slot number, not from the player's name: slot 4 has an empty name
    // and is still captioned Player 4.
    EXPECT_EQ(c.caption, "Player " + std::to_string(r.slot));
    EXPECT_EQ(c.kind, r.kind);
    EXPECT_EQ(c.name, r.name);
    EXPECT_EQ(c.color, r.color);
    EXPECT_EQ(c.personality, r.personality);
    EXPECT_EQ(c.personalityEnabled, r.personalityEnabled);
    EXPECT_EQ(c.colorBack, r.back);
    EXPECT_EQ(c.colorFore, r.fore);
  }
  EXPECT_EQ(m.Slot(1).personalities,
            (std::vector<std::string>{"Stonewall", "Bully", "Moose", "Ahab", "Paranoid", "Clyde",
                                      "Custom 1", "Custom 2", "Custom 3", "Custom 4", "Custom 5",
                                      "Custom 6"}));
}

TEST_F(PlayersDialogTest, ColourListsLeaveOutTheUnoccupiedColourAndWhite) {
  // In the order of the colour numbers, starting at 1, so colour n stands at index n - 1. White is
  // left out because no slot may offer it.
  const std::vector<std::string> all = {"Purple", "Blue",  "Yellow",     "Orange",
                                        "Red",    "Gray",  "Light Blue", "Pink",
                                        "Green",  "Light Green", "Brown"};
  // Takes the first and last entries as well as two in the middle, so that an index off by one at
  // either end would show.
  const std::int16_t unoccupiedColors[] = {1, 6, 8, 11};
  for (const std::int16_t unoccupied : unoccupiedColors) {
    SCOPED_TRACE(unoccupied);
    game.state.Settings.UnoccupiedColor = unoccupied;
    std::vector<std::string> offered = all;
    // For unoccupied colour 6 this erases index 5, Gray, and leaves the other ten in their order.
    offered.erase(offered.begin() + (unoccupied - 1));
    const PlayersDialogModel m = OpenPlayersDialog(game.state);
    for (int slot = 1; slot <= kNumSlots; ++slot) EXPECT_EQ(m.Slot(slot).colors, offered);
    // Neither can be chosen either.
    PlayersDialogModel chosen = m;
    // Each refused colour must leave the slot as it was and must not ask for the focus to move to
    // OK, which is why both the slot and okFocus are compared afterwards.
    ChooseColor(chosen, 2, "White");
    ChooseColor(chosen, 2, all[static_cast<std::size_t>(unoccupied - 1)]);
    EXPECT_EQ(chosen.Slot(2), m.Slot(2));
    EXPECT_EQ(chosen.okFocus, m.okFocus);
  }
}

TEST_F(PlayersDialogTest, OnlyAComputerSlotCanPickAPersonality) {
  PlayersDialogModel m = OpenPlayersDialog(game.state);
  // A computer comes before each of the other kinds, so every false is a real switch from enabled
  // to disabled and not a value left over from the case before.
  const struct {
    std::int16_t kind;
    bool enabled;
  } cases[] = {{kKindComputer, true}, {kKindHuman, false}, {kKindComputer, true},
               {kKindNetwork, false}, {kKindComputer, true}, {kKindInactive, false}};
  for (const auto& c : cases) {
    ChooseKind(m, 1, c.kind);
    EXPECT_EQ(m.Slot(1).kind, c.kind);
    EXPECT_EQ(m.Slot(1).personalityEnabled, c.enabled) << "kind " << c.kind;
  }
  // The lobby's kinds are not the user's to pick.
  ChooseKind(m, 1, kKindOpenNetworkSlot);
  // The loop ended on Inactive, so an ignored choice leaves exactly that kind in place.
  EXPECT_EQ(m.Slot(1).kind, kKindInactive);
}

TEST_F(PlayersDialogTest, ChoosingAColourRepaintsItsListAndFocusesOk) {
  PlayersDialogModel m = OpenPlayersDialog(game.state);
  // A counter rather than a flag: each accepted choice adds one, so the two choices below must
  // raise it by two.
  const std::uint64_t focus = m.okFocus;
  ChooseColor(m, 2, "Pink");
  EXPECT_EQ(m.Slot(2).color, "Pink");
  EXPECT_EQ(m.Slot(2).colorBack, (Rgb{255, 102, 153}));
  EXPECT_EQ(m.Slot(2).colorFore, kBlack);
  ChooseColor(m, 2, "Brown");
  EXPECT_EQ(m.Slot(2).colorBack, (Rgb{153, 102, 0}));
  EXPECT_EQ(m.Slot(2).colorFore, kWhite);
  EXPECT_EQ(m.okFocus, focus + 2);
}

TEST_F(PlayersDialogTest, OkChecksTheSlots) {
  // One name on each side of the limit: ten characters pass and eleven are refused.
  const std::string ten = "Abcdefghij", eleven = "Abcdefghijk";
  // Shows which checks reach inactive slots. Colour, missing name and length matter only for
  // active players, but uniqueness covers all six slots: two inactive slots with empty names clash
  // with each other, and an inactive slot may not repeat an active player's name. The comparison
  // is case sensitive, so Ann and ann can both play.
  const std::vector<OkCase> cases = {
      {"the start slotControls", [](PlayersDialogModel&) {}, ""},
      {"one player", Inactive({2, 3, 4, 5, 6}), kTwoPlayers},
      {"no player", Inactive({1, 2, 3, 4, 5, 6}), kTwoPlayers},
      {"two players", Inactive({3, 4, 5, 6}), ""},
      {"two active share a colour", Color(3, "Yellow"), kUniqueColor},
      {"two inactive share a colour", All({Inactive({5, 6}), Color(5, "Brown"), Color(6, "Brown")}),
       ""},
      {"an inactive slot wears an active one's colour", All({Inactive({6}), Color(6, "Purple")}), ""},
      {"active without a name", Name(3, ""), kNeedsName},
      {"inactive without a name", All({Inactive({3}), Name(3, "")}), ""},
      {"two inactive without a name", All({Inactive({3, 4}), Name(3, ""), Name(4, "")}),
       kUniqueName},
      {"10 characters", Name(2, ten), ""},
      {"11 characters", Name(2, eleven), kTooLong},
      {"11 characters, inactive", All({Inactive({2}), Name(2, eleven)}), ""},
      {"names differing in case", All({Name(1, "Ann"), Name(2, "ann")}), ""},
      {"same name twice", All({Name(1, "Ann"), Name(4, "Ann")}), kUniqueName},
      {"inactive named as an active one", All({Inactive({5}), Name(5, "Player 1")}), kUniqueName},
  };
  ExpectProblems(cases);
}

TEST_F(PlayersDialogTest, OkRefusesCharactersThatBreakAFileOrAFrame) {
  for (const char* name : {"A\"b", "A,b", "A$b", "A%b", "A@b", "A\tb"}) {
    // Unlike the length limit, the ban on these characters holds for inactive slots too, so each
    // name is tried both ways.
    for (bool active : {true, false}) {
      const Edit edit = active ? Name(4, name) : All({Inactive({4}), Name(4, name)});
      EXPECT_EQ(PlayersProblem(Opened(edit)), kBadChars) << name << (active ? "" : " inactive");
    }
  }
  // Other punctuation passes, so the check must not be widened to everything but letters and
  // digits.
  EXPECT_EQ(PlayersProblem(Opened(Name(4, "A-b!&*()#"))), "");
}

TEST_F(PlayersDialogTest, OkReportsTheFirstFailedCheck) {
  // Each case breaks two rules and expects the message of the one checked first. The number of
  // players comes before colours, and colours before names. Names are then checked slot by slot:
  // slot 1 being too long wins over slot 2 being empty. Within a slot, length comes before
  // characters: the name ending in a comma has 11 characters and is reported as too long.
  // Duplicates come last.
  const std::vector<OkCase> cases = {
      {"one player whose name is too long", All({Inactive({2, 3, 4, 5, 6}), Name(1, "Abcdefghijk")}),
       kTwoPlayers},
      {"shared colour and an empty name", All({Color(3, "Yellow"), Name(2, "")}), kUniqueColor},
      {"slot 1 too long before slot 2 empty", All({Name(1, "Abcdefghijk"), Name(2, "")}), kTooLong},
      {"empty before a duplicate", All({Inactive({6}), Name(5, ""), Name(6, "")}), kNeedsName},
      {"too long before a comma", Name(3, "Abcdefghij,"), kTooLong},
      {"a comma before a duplicate", All({Name(3, "A,b"), Name(4, "A,b")}), kBadChars},
  };
  ExpectProblems(cases);
}

TEST_F(PlayersDialogTest, AFailedOkShowsItsMessageAndStoresNothing) {
  const PlayersDialogModel before = OpenPlayersDialog(game.state);
  const std::int16_t activeBefore = game.state.NumActivePlayers;
  StartEffects();
  // Every kind of change the user can make, then one name too many.
  const PlayersDialogModel m = Opened(All({Inactive({5}), Color(2, "Brown"), Name(1, "Zed"),
                                           Name(3, "Zed"), [](PlayersDialogModel& d) {
                                             ChoosePersonality(d, 2, "Moose");
                                           }}));

  EXPECT_FALSE(PressPlayersOk(m, game));
  // Stops the test unless exactly one message was shown, since the lines below read the first
  // entry.
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, kUniqueName);
  EXPECT_EQ(platform.messages[0].title, "Tumbra");
  EXPECT_EQ(platform.messages[0].buttons, MessageButtons::Ok);
  EXPECT_EQ(OpenPlayersDialog(game.state).slotControls, before.slotControls);
  EXPECT_EQ(game.state.NumActivePlayers, activeBefore);
  // A refused OK leaves the effects running; they are reset only when the dialog is really left.
  EXPECT_FALSE(EffectsReset());
}

TEST_F(PlayersDialogTest, AGoodOkStoresWhatWasShown) {
  StartEffects();
  // Slot 5 ends up inactive, without a name and in the Purple that slot 1 wears. All of that is
  // allowed for an inactive slot and must be stored as it stands.
  const PlayersDialogModel m = Opened(All({Inactive({3, 5}), Color(2, "Brown"), Color(5, "Purple"),
                                           Name(1, "Zed"), Name(5, ""), [](PlayersDialogModel& d) {
                                             ChoosePersonality(d, 2, "Clyde");
                                             ChoosePersonality(d, 6, "Custom 6");
                                             ChooseKind(d, 4, kKindNetwork);
                                             ChooseKind(d, 1, kKindComputer);
                                           }}));

  EXPECT_TRUE(PressPlayersOk(m, game));
  EXPECT_TRUE(platform.messages.empty());
  const GameState& s = game.state;
  EXPECT_EQ(s.Players[1].PlayerKind, kKindComputer);
  EXPECT_EQ(s.Players[1].PlayerName, "Zed");
  EXPECT_EQ(s.Players[2].PlayerColor, 11);
  // Names go back to numbers counted from 1: Clyde is the sixth personality and Custom 6 the
  // twelfth.
  EXPECT_EQ(s.Players[2].PlayerPersonality, 6);
  EXPECT_EQ(s.Players[3].PlayerKind, kKindInactive);
  EXPECT_EQ(s.Players[4].PlayerKind, kKindNetwork);
  EXPECT_EQ(s.Players[5].PlayerColor, 1);
  EXPECT_EQ(s.Players[5].PlayerName, "");
  EXPECT_EQ(s.Players[6].PlayerPersonality, 12);
  // Slots 1, 2, 4 and 6 remain active; the network player in slot 4 counts like the others.
  EXPECT_EQ(s.NumActivePlayers, 4);
  // Opening again shows exactly what OK took.
  EXPECT_EQ(OpenPlayersDialog(s).slotControls, m.slotControls);
  EXPECT_TRUE(EffectsReset());
}

TEST_F(PlayersDialogTest, CancelStoresNothing) {
  const PlayersDialogModel before = OpenPlayersDialog(game.state);
  StartEffects();
  const PlayersDialogModel m = Opened(All({Inactive({2}), Color(3, "Brown"), Name(4, "Zed")}));
  // Closing is given the game but not the model, so the edits in the model have no way into the
  // state.
  ClosePlayersDialog(game);
  EXPECT_EQ(OpenPlayersDialog(game.state).slotControls, before.slotControls);
  // Proves that the edits did change the model; without this the comparison above could pass with
  // edits that did nothing.
  EXPECT_NE(m.slotControls, before.slotControls);
  // Cancelling resets the effects just as a good OK does.
  EXPECT_TRUE(EffectsReset());
}

}  // namespace
}  // namespace tumbra::testing
