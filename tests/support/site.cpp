/*
 * Answers HTTP requests on a loopback port from a table of pages keyed by path, and records each
 * address. The host plays no part in the lookup, which lets one server stand in for many. Answer
 * sends a page whole, cut short or held back, and what is held waits as closures that Release
 * runs.
 */
#include "support/site.h"

#include <QPointer>
#include <QTcpSocket>
#include <utility>

namespace quiravo {

Site::Site() {
  if (!listen(QHostAddress::LocalHost)) {
    qFatal("Cannot listen on loopback");
  }
  connect(this, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket* client = nextPendingConnection()) {
      connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
      connect(client, &QTcpSocket::readyRead, this, [this, client] {
        // The head may arrive in pieces, so it is only peeked at until its blank line is there.
        // The second word, "/a" in "GET /a HTTP/1.1", is then the address.
        if (client->peek(client->bytesAvailable()).contains("\r\n\r\n")) {
          Answer(client, client->readAll().split(' ').value(1));
        }
      });
    }
  });
}

void Site::BecomeProxy() const {
  qputenv("http_proxy", Address().toUtf8());
  qputenv("https_proxy", Address().toUtf8());
}

QString Site::Address() const {
  return QString("http://127.0.0.1:%1").arg(serverPort());
}

void Site::Serve(const QString& path, const QByteArray& body, Delivery delivery) {
  pages_[path] = {body, delivery};
}

void Site::ServeVideo(const QString& code, const QByteArray& clip, Delivery delivery) {
  Serve("/watch?v=" + code,
        "<title>A video</title><video preload=none src='/" + code.toUtf8() + ".mp4'></video>");
  Serve('/' + code + ".mp4", clip, delivery);
}

void Site::Release() {
  // The list is emptied before the answers go out, so HeldCount is already zero while they run.
  for (const auto& finish : std::exchange(held_, {})) {
    finish();
  }
}

void Site::Reset() {
  Release();
  pages_.clear();
  requests_.clear();
}

void Site::Answer(QTcpSocket* client, const QString& address) {
  requests_.append(address.startsWith('/') ? Address() + address : address);
  const QString path = requests_.back().section('/', 3, -1, QString::SectionIncludeLeadingSep);
  const Page page = pages_.value(path.section('&', 0, 0), {"<p>Blank", Delivery::kWhole});
  if (page.delivery == Delivery::kNotFound) {
    client->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
    client->disconnectFromHost();
    return;
  }
  const QByteArray response = QByteArray("HTTP/1.1 200 OK\r\nContent-Type: ") +
                              (path.endsWith(".mp4") ? "video/mp4" : "text/html") +
                              "\r\nContent-Length: " + QByteArray::number(page.body.size()) +
                              "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" +
                              page.body;
  // Half is counted over headers and body together. Content-Length still names the full body, so a
  // client can tell that the rest is missing.
  const qsizetype sent = page.delivery == Delivery::kWhole         ? response.size()
                         : page.delivery == Delivery::kHeldAtStart ? 0
                                                                   : response.size() / 2;
  client->write(response.first(sent));
  if (page.delivery == Delivery::kWhole || page.delivery == Delivery::kDropped) {
    client->disconnectFromHost();
    return;
  }
  // A client that leaves early is deleted, which the QPointer shows as null. Its entry still
  // counts in HeldCount.
  held_.emplace_back([client = QPointer(client), rest = response.sliced(sent)] {
    if (client) {
      client->write(rest);
      client->disconnectFromHost();
    }
  });
}

}  // namespace quiravo
