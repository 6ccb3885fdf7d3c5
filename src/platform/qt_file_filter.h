// The program's file filters ("Map Files (.map)|*.map|All Files|*.*": pairs of a description
// and a pattern) in the form Qt's file dialogs read ("Map Files (*.map);;All Files (*)").
#pragma once

#include <string>

namespace tumbra {

std::string QtFileFilter(const std::string& pairs);

// The extension of the first pattern ("map" for "*.map"), or "" when it names none.
std::string DefaultSuffix(const std::string& pairs);

}  // namespace tumbra
