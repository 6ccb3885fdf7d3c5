// What a refusal of a typed name says about the characters a name may not hold.
#pragma once

#include <string>

namespace tumbra {

// The sentence, made from the rule itself so the two always agree:
// "A name may not contain double quotes ("), commas (,), $, %, @ or tabs."
std::string ForbiddenNameCharactersSentence();

}  // namespace tumbra
