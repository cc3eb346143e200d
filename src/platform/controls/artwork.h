#pragma once

#include <QPixmap>

namespace quiravo {

// The resource that holds assets/art/NAME.svg.
QString ArtworkFile(const QString& name);

// The drawing stretched to the size, with enough pixels for a screen of that scale factor.
QPixmap RenderArtwork(const QString& name, QSize size, qreal scale);

}  // namespace quiravo
