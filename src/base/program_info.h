// Who made the program and where players write to; shown in the settings file head, the file
// error message and the About box.
#pragma once

namespace tumbra {

inline constexpr const char* kProgramCredit = "Tumbra 2.0 - a world-conquest strategy game";
inline constexpr const char* kWebAddress = "https://tumbra.example.org";
inline constexpr const char* kSupportEmail = "support@tumbra.example.org";

}  // namespace tumbra
