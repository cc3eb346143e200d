/*
 * Gets a video's code from its address and builds the embedded player's address.
 */
#include "download/video_code.h"

#include "platform/locations.h"

namespace quiravo {

QString CutVideoCode(const QString& address) {
  const QString securePrefix = "https://" + kVideoSiteHost + "/watch?v=";
  if (address.startsWith(securePrefix)) {
    return address.sliced(securePrefix.size());
  }
  constexpr size_t kCharactersBeforeCode = 31;
  // UTF-32 makes the count one of whole code points; a shorter address gives an empty code.
  return QString::fromStdU32String(address.toStdU32String().erase(0, kCharactersBeforeCode));
}

QString EmbeddedPlayerAddress(const QString& videoCode) {
  return "http://" + kVideoSiteHost + "/v/" + videoCode + "&hl=en&fs=1";
}

}  // namespace quiravo
