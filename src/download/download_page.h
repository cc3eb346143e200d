#pragma once

#include "platform/controls/fields.h"
#include "platform/controls/tabbed_pages.h"
#include "platform/controls/web_pane.h"
#include "platform/drives.h"

namespace quiravo {

// Cuts the video code from an address, previews the video and starts the download scripts.
class DownloadPage : public OrderedPage {
 public:
  DownloadPage(QWidget* parent, Drives& drives);

  WebPane* Pane() const { return Navegador; }

  // The code has been cut and the preview is loading by the time this returns.
  void SetAddress(const QString& address);

 private:
  void StartDownload(const QString& script);

  Drives& drives_;
  TextBox* URLVideo;
  WebPane* Navegador;
  TextBox* nomevideo;
  // Hidden only by URLVideo lying on it: the Tab key still reaches it.
  TextBox* Codigovideo;
};

}  // namespace quiravo
