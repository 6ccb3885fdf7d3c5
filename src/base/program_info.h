// Who made the program and where players write to; shown in the settings file head, the file
// error message and the About box.
#pragma once

namespace tumbra {

// The program's name: window captions and the title of its message boxes.
inline constexpr const char* kProgramName = "Tumbra";
inline constexpr const char* kProgramCredit = "Tumbra 2.0 by the Tumbra developers";
inline constexpr const char* kWebAddress = "https://tumbra.example.org";
inline constexpr const char* kSupportEmail = "support@tumbra.example.org";

}  // namespace tumbra
