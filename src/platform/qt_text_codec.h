// The engine keeps text as Windows-1252 bytes, as the files hold it; it becomes Unicode only here.
#pragma once

#include <QString>
#include <string>

namespace tumbra {

QString ToQString(const std::string& cp1252);
// Characters Windows-1252 cannot hold become '?'.
std::string FromQString(const QString& text);

}  // namespace tumbra
