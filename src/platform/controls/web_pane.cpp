#include "platform/controls/web_pane.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <csignal>

#include "platform/locations.h"

namespace quiravo {
namespace {

QUrl ToUrl(const QString& address) {
  static const QRegularExpression kScheme("^[A-Za-z][A-Za-z0-9+.-]*://");
  const QUrl url(address.contains(kScheme) ? address : "http://" + address);
  return url.host() == kProductSiteHost ? QUrl("qrc:/site" + url.path()) : url;
}

// A page that cannot reach beyond its pane. The engine's boxes would hold the whole window, so a
// script's are dismissed unseen.
class ConfinedPage : public QWebEnginePage {
 public:
  explicit ConfinedPage(QObject* parent) : QWebEnginePage(parent) {
    settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    // Nothing accepts the engine's downloads.
    for (const auto save :
         {SavePage, DownloadLinkToDisk, DownloadImageToDisk, DownloadMediaToDisk}) {
      action(save)->setVisible(false);
    }
  }

 protected:
  void javaScriptAlert(const QUrl&, const QString&) override { CountBox(); }

  bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override {
    CountBox();
    return false;
  }

  // The engine's own question before a page is left comes here too, and only its words tell it.
  bool javaScriptConfirm(const QUrl&, const QString& question) override {
    CountBox();
    return question == tr("Are you sure you want to leave this page? "
                          "Changes that you made may not be saved.");
  }

 private:
  // An endless run of boxes ends only with its process, for which the site's next page would wait.
  void CountBox() {
    constexpr int kEndlessRun = 100;
    boxesInRun_ = runEnd_.hasExpired() ? 1 : boxesInRun_ + 1;
    runEnd_.setRemainingTime(std::chrono::seconds(1));
    if (boxesInRun_ % kEndlessRun == 0 && renderProcessPid() > 0) {
      kill(static_cast<pid_t>(renderProcessPid()), SIGKILL);
    }
  }

  int boxesInRun_ = 0;
  QDeadlineTimer runEnd_;
};

}  // namespace

// The view uses the engine's default profile, which is off the record.
WebPane::WebPane(QWidget* parent, const Placement& placement)
    : QWidget(parent), view_(new QWebEngineView(this)) {
  Place(this, placement);
  view_->setPage(new ConfinedPage(view_));
  view_->resize(size());
  setFocusPolicy(Qt::StrongFocus);
  setFocusProxy(view_);

  connect(view_->page(), &QWebEnginePage::newWindowRequested, this,
          [this](const QWebEngineNewWindowRequest& request) {
            // A pop-up that nobody clicked for must not take the page away.
            if (request.isUserInitiated()) {
              view_->load(request.requestedUrl());
            }
          });

  // The engine reports the address of a followed link only once the server has answered.
  connect(view_->page(), &QWebEnginePage::loadingChanged, this,
          [this](const QWebEngineLoadingInfo& load) {
            loading_ = load.status() == load.LoadStartedStatus ? load.url() : QUrl();
          });
  connect(view_, &QWebEngineView::urlChanged, this, [this] { loading_.clear(); });
}

Outcome WebPane::Navigate(const QString& address) {
  const QUrl url = ToUrl(address);
  if (!url.isValid()) {
    return Outcome::kFailed;
  }
  view_->setUrl(url);
  return Outcome::kDone;
}

Outcome WebPane::GoBack() {
  const bool possible = view_->history()->canGoBack();
  view_->history()->back();
  return DoneIf(possible);
}

Outcome WebPane::GoForward() {
  const bool possible = view_->history()->canGoForward();
  view_->history()->forward();
  return DoneIf(possible);
}

void WebPane::Refresh() {
  view_->reload();
}

void WebPane::Stop() {
  view_->stop();
}

QString WebPane::LocationURL() const {
  return (loading_.isEmpty() ? view_->url() : loading_).toString(QUrl::FullyEncoded);
}

}  // namespace quiravo
