/*
 * Checks reading a text file into lines and replacing a file as a whole. Both functions return an
 * empty optional on success and otherwise a FileError with the system's number and text. The tests
 * work on real files in a temporary folder, and the write tests look at the folder listing as well
 * as the contents, because a replacement goes through a temporary file that must not stay behind,
 * whether it succeeds or fails.
 */
#include "storage/text_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "storage_test_support.h"

namespace tumbra {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;
using Lines = std::vector<std::string>;

struct SplitCase {
  std::string bytes;
  Lines lines;
};

TEST(TextFile, ReadsCrLfAndLfLinesAndKeepsBytes) {
  // Bytes pass through unchanged, whatever their encoding. The last case gives its length, since a
  // plain literal would end at the zero byte.
  const SplitCase cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb\nc", {"a", "b", "c"}},  // mixed, last line without an end
      {"", {}},
      {"\r\n\r\n", {"", ""}},
      {"x\ry\r\n", {"x\ry"}},  // a lone CR is part of the line
      {"caf\xe9=\x80\r\n", {"caf\xe9=\x80"}},
      {std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
  };
  TempFolder folder;
  const std::string path = folder.File("lines.txt");
  for (const SplitCase& c : cases) {
    WriteBytes(path, c.bytes);
    // Starts filled, so that lines merely added to the old contents would show.
    Lines lines{"stale"};
    EXPECT_FALSE(ReadTextLines(path, lines).has_value());
    EXPECT_EQ(lines, c.lines);
  }
}

TEST(TextFile, ReadFailuresGiveTheSystemError) {
  TempFolder folder;
  Lines lines{"stale"};
  const std::optional<FileError> missing = ReadTextLines(folder.File("none.txt"), lines);
  ASSERT_TRUE(missing.has_value());
  EXPECT_EQ(missing->number, ENOENT);
  EXPECT_EQ(missing->description, std::strerror(ENOENT));
  // A failed read also empties the list, so a caller can't mistake old lines for the file's.
  EXPECT_TRUE(lines.empty());

  const std::optional<FileError> folderError = ReadTextLines(folder.Root().string(), lines);
  ASSERT_TRUE(folderError.has_value());
  EXPECT_EQ(folderError->number, EISDIR);
  EXPECT_EQ(folderError->description, std::strerror(EISDIR));
}

TEST(TextFile, WriteReplacesTheWholeFileAndLeavesNoTemporaryFile) {
  TempFolder folder;
  const std::string path = folder.File("out.ini");
  WriteBytes(path, std::string(5000, 'o'));  // longer than what replaces it
  const std::string bytes = "one\r\ntw\xf6\r\n";
  EXPECT_FALSE(WriteFileReplacing(path, bytes).has_value());
  EXPECT_EQ(ReadBytes(path), bytes);
  EXPECT_EQ(folder.Listing(), std::vector<std::string>{"out.ini"});
}

TEST(TextFile, WriteGoesAroundALeftoverTemporaryFile) {
  TempFolder folder;
  const std::string path = folder.File("out.ini");
  // Takes the first temporary name. The write has to pick another and leave this file as it is.
  WriteBytes(path + ".tmp0", "left by a crash");
  EXPECT_FALSE(WriteFileReplacing(path, "new").has_value());
  EXPECT_EQ(ReadBytes(path), "new");
  EXPECT_EQ(ReadBytes(path + ".tmp0"), "left by a crash");
}

TEST(TextFile, WriteIntoAMissingFolderFails) {
  TempFolder folder;
  const std::optional<FileError> error = WriteFileReplacing(folder.File("no/such/out.ini"), "x");
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->number, ENOENT);
  EXPECT_EQ(error->description, std::strerror(ENOENT));
}

TEST(TextFile, AFailedRenameLeavesTheTargetAndNoTemporaryFile) {
  TempFolder folder;
  // A folder that is not empty cannot be replaced by a file.
  const std::string target = folder.File("busy");
  std::filesystem::create_directory(target);
  WriteBytes(target + "/inside", "keep");
  const std::optional<FileError> error = WriteFileReplacing(target, "x");
  ASSERT_TRUE(error.has_value());
  // The new bytes can be written; it is the final rename onto a folder that fails. The listing
  // then shows that the temporary file was removed again.
  EXPECT_EQ(error->number, EISDIR);
  EXPECT_EQ(ReadBytes(target + "/inside"), "keep");
  EXPECT_EQ(folder.Listing(), std::vector<std::string>{"busy"});
}

TEST(TextFile, AWriteThatRunsOutOfRoomKeepsTheOldFileWhole) {
  TempFolder folder;
  const std::string path = folder.File("Tumbra.ini");
  const std::string old = "old contents\r\n";
  WriteBytes(path, old);
  std::optional<FileError> error;
  {
    // The limit of 64 bytes stops the 4096-byte write partway. It holds just inside this block, so
    // the checks below run without it, and error is declared outside to outlive it.
    testing::FileSizeLimit limit(64);
    error = WriteFileReplacing(path, std::string(4096, 'n'));
  }
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->number, EFBIG);
  EXPECT_EQ(error->description, std::strerror(EFBIG));
  EXPECT_EQ(ReadBytes(path), old);
  EXPECT_EQ(folder.Listing(), std::vector<std::string>{"Tumbra.ini"});
}

}  // namespace
}  // namespace tumbra
