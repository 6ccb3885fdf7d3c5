// The settings block: every option, the animation speed and the six player slots. It is the
// whole settings file Tumbra.ini and also the head of every map file.
#pragma once

#include <string>

#include "rules/game_core.h"
#include "storage/file_error.h"

namespace tumbra {

// Reads the entries of the file at path into the game. A missing file whose path ends in ".ini"
// is first written from the current state. Comments, lines without a key and unknown keys are
// skipped; a value outside what the game can use falls back to its start value. A value that
// does not fit in 16 bits stops the reading with the file error; the entries before it keep
// their new values. A file that cannot be read shows the file error and changes nothing.
// Afterwards a player set the dialogs would refuse falls back (KeepPlayerSetPlayable) and the
// animation timer runs at AnimSpeed. Returns false on any error; entriesRead tells whether the
// file was read and its entries applied (until an overflow, perhaps).
bool ReadINI(GameCore& g, const std::string& path, bool* entriesRead = nullptr);

// Replaces the file at path with the settings block of the current state. Returns false after
// showing the file error; the old file is then left as it was.
bool MakeINI(GameCore& g, const std::string& path);

// The bytes MakeINI writes, for writers that put more after the block (map files) and must
// write the whole file at once. A map file (forMapFile) gets a "Created=" line with the map's
// stamp, and a map without a stamp is given one from the clock first.
std::string MakeSettingsBlock(GameCore& g, bool forMapFile);

// True when path names a settings file rather than a map: it ends in ".ini" (any case).
bool IsSettingsFilePath(const std::string& path);

// A map stamp made from the system's date and time text: no commas or line breaks (the stamp is
// read back as the first comma field of its entry), no blanks at either end.
std::string MakeMapStamp(const std::string& dateTime);

}  // namespace tumbra
