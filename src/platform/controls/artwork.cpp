/*
 * Draws SVG resources into transparent pixmaps.
 */
#include "platform/controls/artwork.h"

#include <QPainter>
#include <QSvgRenderer>

namespace quiravo {

QString ArtworkFile(const QString& name) {
  return ":/art/" + name + ".svg";
}

QPixmap RenderArtwork(const QString& name, QSize size, qreal scale) {
  // A size of 32 by 32 at scale 2 gives 64 by 64 pixels, which the ratio set below presents as 32
  // by 32.
  QPixmap pixmap(size * scale);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  QSvgRenderer(ArtworkFile(name)).render(&painter);
  painter.end();
  pixmap.setDevicePixelRatio(scale);
  return pixmap;
}

}  // namespace quiravo
