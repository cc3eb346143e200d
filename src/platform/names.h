#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace quiravo {

// A host name is any bytes; a name in a drive path is Unicode without a backslash. A backslash,
// and each byte that is not UTF-8, therefore travels as a lone low surrogate. No valid name
// contains one, so such a name leads back to its own file and never to another.
QString NameFromHost(std::string_view bytes);
std::string TextToHost(QStringView text);

// The name as a person should see it, with its stand-ins made printable.
QString ReadableName(QStringView name);

// "*" is any run of characters and "?" any one. All else stands for itself, ignoring case.
bool MatchesPattern(QStringView name, QStringView pattern);

}  // namespace quiravo
