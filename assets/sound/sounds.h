// Our own sound effects, synthesized by code: every .wav file the game plays from its Sfx folder.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "storage/text_file.h"

namespace tumbra {

// The file names of every sound the game plays ("dn1.wav" ... "timpani2.wav").
std::vector<std::string> SoundFileNames();

// The bytes of the named .wav file; nothing for a name the game does not play. The same name
// gives the same bytes on every run.
std::optional<std::string> MakeSoundFile(const std::string& name);

// Writes every sound into folder (which must exist; a trailing "/" is optional). Stops at the
// first failure and returns it.
std::optional<FileError> WriteSoundFiles(const std::string& folder);

}  // namespace tumbra
