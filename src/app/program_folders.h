// Where the program reads what it ships and writes what its player makes. A portable copy, in a
// folder its user can write, keeps everything beside the program. An installed copy, in a folder
// its user cannot write, keeps the settings, the lock, the start snapshot, custom personalities,
// maps and saved games in the user's own data folder, and reads its art, sounds, help and
// shipped maps from beside the program.
#pragma once

#include <string>

namespace tumbra {

struct ProgramFolders {
  std::string program;  // ends in '/'
  std::string user;     // ends in '/'; the program folder for a portable copy
};

// True when a file can be made in the folder (it is made and removed again).
bool CanWriteFolder(const std::string& folder);

// Decides the two folders. `userData` is the desktop's per-user data folder for the game (for
// example ~/.local/share/tumbra); empty when the desktop has none. A program folder that can be
// written is a portable copy. Otherwise that user folder and its Maps/ are made when missing;
// when that fails too, everything stays beside the program, where the settings file reports
// what it cannot write.
ProgramFolders ChooseProgramFolders(const std::string& programFolder, const std::string& userData,
                                    bool programFolderWritable);

// Copies the maps and saved games shipped in the program's Maps/ that the user's Maps/ does not
// have yet, so the file dialogs, which start in the user's Maps/, offer them too. Nothing is
// overwritten; a portable copy has nothing to copy.
void OfferShippedMaps(const ProgramFolders& folders);

}  // namespace tumbra
