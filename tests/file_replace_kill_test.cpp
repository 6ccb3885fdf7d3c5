// A file replaced by a writer that is killed at any moment is always the old file or the new
// one, whole; and the leftovers of killed writers never stop the next one from writing.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "storage/text_file.h"
#include "storage_test_support.h"

namespace tumbra {
namespace {

// Two versions of a large file, told apart by their whole contents.
std::string Version(char fill) {
  std::string text;
  for (int line = 0; line < 20000; ++line) text += std::string(30, fill) + "\r\n";
  return text + "end of version " + fill + "\r\n";
}

TEST(FileReplaceKillTest, AWriterKilledAtRandomLeavesTheOldFileOrTheNewOneWhole) {
  testing::TempFolder folder;
  const std::string path = folder.File("World.map");
  const std::string a = Version('a'), b = Version('b');
  ASSERT_FALSE(WriteFileReplacing(path, a).has_value());
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> delayUs(0, 4000);
  constexpr int kKills = 150;
  for (int kill = 0; kill < kKills; ++kill) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      // The writer replaces the file with one version after the other until it is killed.
      for (int i = 0;; ++i) WriteFileReplacing(path, i % 2 == 0 ? b : a);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    ::kill(writer, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    const std::string now = testing::ReadBytes(path);
    ASSERT_TRUE(now == a || now == b) << "after kill " << kill << " the file holds " << now.size()
                                      << " bytes";
  }
  // However many writers died half-way, the next one writes.
  ASSERT_FALSE(WriteFileReplacing(path, "done\r\n").has_value());
  EXPECT_EQ(testing::ReadBytes(path), "done\r\n");
}

}  // namespace
}  // namespace tumbra
