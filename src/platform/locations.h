/*
 * Holds the fixed folders and web addresses that the program uses, as shared constants.
 */
#pragma once

#include <QString>

namespace quiravo {

// Installing makes these folders; the program never does.
inline const QString kSystemFolder = R"(C:\QuiravoVelmora\System)";
inline const QString kDownloadedFolder = R"(C:\QuiravoVelmora\em-flv)";
inline const QString kConvertedFolder = R"(C:\QuiravoVelmora\Convertidos)";

inline const QString kVideoSiteHost = "www.youtube.com";
inline const QString kProductSiteHost = "www.quiravovelmora.example";

// Has no scheme; WebPane::Navigate adds one.
inline const QString kVideoSiteHome = kVideoSiteHost;
// Built from the host constant when the program starts, so that constant must stay defined above.
inline const QString kNewsPage = "http://" + kProductSiteHost + "/rssfeed.htm";
inline const QString kOnlineHelp = "http://" + kProductSiteHost + "/webhelp-en/index.htm";

}  // namespace quiravo
