#include "platform/controls/web_pane.h"

#include <QRegularExpression>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineView>

#include "platform/locations.h"

namespace quiravo {
namespace {

QUrl ToUrl(const QString& address) {
  static const QRegularExpression kScheme("^[A-Za-z][A-Za-z0-9+.-]*://");
  const QUrl url(address.contains(kScheme) ? address : "http://" + address);
  return url.host() == kProductSiteHost ? QUrl("qrc:/site" + url.path()) : url;
}

}  // namespace

// The view uses the engine's default profile, which is off the record.
WebPane::WebPane(QWidget* parent, const Placement& placement)
    : QWidget(parent), view_(new QWebEngineView(this)) {
  Place(this, placement);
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
