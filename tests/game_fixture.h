// A game object on the scripted desktop, started in a private program folder.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/game.h"
#include "app/startup.h"
#include "platform/scripted_platform.h"
#include "storage_test_support.h"

namespace tumbra::testing {

class GameFixture : public ::testing::Test {
 protected:
  TempFolder folder;
  ScriptedPlatform platform;
  Game game{platform, 1};

  std::string Ini() const { return folder.File("Tumbra.ini"); }
  bool Start() { return Startup(game, folder.Root().string()); }
  // Starts with a settings file holding exactly `text`.
  bool StartWithIni(const std::string& text) {
    WriteBytes(Ini(), text);
    return Start();
  }
};

}  // namespace tumbra::testing
