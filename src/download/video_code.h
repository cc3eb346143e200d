#pragma once

#include <QString>

namespace quiravo {

// What follows "watch?v=" in the address of one of the site's video pages. Any other address is
// cut at the same place as "http://www.youtube.com/watch?v=", before its 32nd character.
QString CutVideoCode(const QString& address);

QString EmbeddedPlayerAddress(const QString& videoCode);

}  // namespace quiravo
