#pragma once

#include <QMap>
#include <QStringList>
#include <QTcpServer>
#include <functional>
#include <vector>

namespace quiravo {

// A web server on loopback that answers for every host. A path without a page gets a blank one.
class Site : public QTcpServer {
 public:
  enum class Delivery {
    kWhole,
    kDropped,      // the connection closes halfway through the body
    kHeldHalfway,  // until Release
    kHeldAtStart,
    kNotFound,
  };

  Site();

  void BecomeProxy() const;
  QString Address() const;

  void Serve(const QString& path, const QByteArray& body, Delivery delivery = Delivery::kWhole);
  // The page "/watch?v=CODE", which shows the clip "/CODE.mp4".
  void ServeVideo(const QString& code, const QByteArray& clip,
                  Delivery delivery = Delivery::kWhole);

  int HeldCount() const { return static_cast<int>(held_.size()); }
  void Release();

  // Full addresses, in the order of their arrival.
  const QStringList& Requests() const { return requests_; }
  void Reset();

 private:
  struct Page {
    QByteArray body;
    Delivery delivery;
  };

  void Answer(QTcpSocket* client, const QString& address);

  QMap<QString, Page> pages_;
  QStringList requests_;
  std::vector<std::function<void()>> held_;
};

}  // namespace quiravo
