/*
 * Joins the caller's details into one text and shows it in the platform's message box.
 */
#include "storage/file_error.h"

#include "base/program_info.h"

namespace tumbra {

void ShowFileError(GameCore& g, const std::string& tag, int errorNumber,
                   const std::string& description) {
  // Nothing separates tag and number, so the tag brings its own: "ReadGameData - " with 22 gives
  // "ReadGameData - 22 - ".
  const std::string text = std::string("A file error occurred.  Please Email ") + kSupportEmail +
                           " with this code:" + "\n" + tag + std::to_string(errorNumber) + " - " +
                           description;
  g.platform.ShowMessage(text, kProgramName, MessageButtons::Ok, MessageIcon::Critical);
}

}  // namespace tumbra
