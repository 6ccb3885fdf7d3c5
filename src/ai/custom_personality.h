// The Custom personality files: a title line, then one line per parameter in the order of the
// table, each "name = value" with an optional comment after an apostrophe. Users write them
// with a text editor; the program only reads them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/ai_state.h"

namespace tumbra {

// The value of one line: the number at the start of the text after the first "=", cut at the
// first apostrophe and trimmed. No "=", no number, or a number too large for a double: 0.
double ParsePersonalityValue(std::string_view text);

// The fields of a file as the reader sees them: each line splits at its commas, and a field
// that begins (after blanks) with a double quote runs to the closing quote. Blanks around an
// unquoted field are dropped; an empty line is one empty field.
std::vector<std::string> PersonalityFields(const std::vector<std::string>& lines);

// Reads the file into params: the first field is the title, field k + 1 sets parameter k. A
// file that ends early sets what it has and leaves the rest of params as they were. Returns
// false, with params untouched, when there is no such file or it cannot be read.
bool ReadCustomPersonality(const std::string& path, ParamSet& params);

}  // namespace tumbra
