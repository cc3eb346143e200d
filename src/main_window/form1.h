/*
 * Declares a window that keeps pointers to its tab control, six of its pages, the navigation bar
 * and a label. None of the pointers has an initial value here, so the constructor has to set them
 * before anything reads them.
 */
#pragma once

#include "conversion/conversion_page.h"
#include "download/download_page.h"
#include "main_window/navigation_bar.h"
#include "main_window/simple_pages.h"
#include "platform/application.h"
#include "platform/controls/label.h"
#include "platform/controls/tabbed_pages.h"
#include "platform/controls/window.h"
#include "saved_videos/save_page.h"
#include "saved_videos/watch_page.h"

namespace quiravo {

// The main window: it assembles the seven pages and switches among them.
class Form1 : public Window {
 public:
  Form1(Drives& drives, const Beep& beep);

 private:
  void AddPageButtons();
  void Load();
  // The number has the type that TabbedPages::SetTab takes, where pages count from 0 in the order
  // of adding.
  void SelectPage(qint16 pageNumber, const QString& title);
  void GrabLink();

  TabbedPages* SSTab1;
  WebPage* browsingPage_;
  SavePage* savePage_;
  WebPage* helpPage_;
  DownloadPage* downloadPage_;
  ConversionPage* conversionPage_;
  WatchPage* watchPage_;
  NavigationBar* barranavegador;
  Label* indicador;
};

}  // namespace quiravo
