// A program made once per process and put back as it stood before each input: making a game
// object and starting it (the sprite sheets drawn, the settings read) costs far more than most
// inputs. Its record is copied back, and its screen, network side and desktop are made anew,
// so the connections and sequence numbers start from nothing, as in a program just started.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/game.h"
#include "app/screen_presentation.h"
#include "app/startup.h"
#include "core_snapshot.h"
#include "fuzz_input.h"
#include "platform/scripted_network.h"
#include "platform/scripted_platform.h"

namespace tumbra::fuzz {

// The program's screen without the map picture painted again after every move: painting it
// pixel by pixel costs more than everything else a move does. The title map is still painted
// when the window takes another size (a map loaded, the host's resolution taken on).
class UnpaintedScreen : public ScreenPresentation {
 public:
  using ScreenPresentation::ScreenPresentation;
  void RedrawMap() override {}
};

// The seats of the host harnesses: slot 1 a computer, slot 2 waits for the network player,
// the rest are empty.
inline void SeatComputerAndClient(GameState& s) {
  s.Players[1].PlayerKind = kKindComputer;
  s.Players[1].PlayerPersonality = 4;
  s.Players[2].PlayerKind = kKindNetwork;
  for (int slot = 3; slot <= kNumSlots; ++slot) s.Players[slot].PlayerKind = kKindInactive;
}

class FuzzProgram {
 public:
  // With a folder name, the program is started in "<tmp>/tumbra-fuzz-<name>-<pid>"; without,
  // it is only made, as the lobby needs nothing of start-up but the network settings.
  explicit FuzzProgram(const char* name = nullptr) {
    if (name != nullptr) {
      folder = std::filesystem::temp_directory_path().string() + "/tumbra-fuzz-" + name + "-" +
               std::to_string(getpid());
      std::filesystem::create_directories(folder + "/Maps");
      Expect(Startup(game, folder));
    }
  }

  // Keeps the program as it now stands; every input starts from here.
  void Keep() { kept = std::make_unique<Kept>(game); }

  // Puts the program back as kept, on a fresh desktop whose sockets are `sockets`.
  Game& Begin(ScriptedNetwork& sockets) {
    platform = ScriptedPlatform();
    platform.network = &sockets;
    kept->RestoreInto(game);
    std::destroy_at(&game.screen);
    std::construct_at(&game.screen, game);
    game.show = &unpainted;
    game.inGameTick = false;
    return game;
  }

  // Closes what the input left open, while its sockets are still there.
  void End() {
    std::destroy_at(&game.network);
    std::construct_at(&game.network, game);
  }

  std::string folder;
  ScriptedPlatform platform;
  Game game{platform, 1};
  UnpaintedScreen unpainted{game};

 private:
  // Every part of a Game that start-up and the harness's set-up change.
  struct Kept {
    explicit Kept(const Game& g)
        : core(g), gfx(g.gfx), fx(g.fx), window(g.window), rename(g.rename) {}
    void RestoreInto(Game& g) const {
      core.RestoreInto(g);
      g.gfx = gfx;
      g.fx = fx;
      g.window = window;
      g.rename = rename;
    }
    CoreSnapshot core;
    Graphics gfx;
    EffectsState fx;
    MainWindowModel window;
    RenameDialogModel rename;
  };
  std::unique_ptr<Kept> kept;
};

}  // namespace tumbra::fuzz
