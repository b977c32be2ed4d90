// The program's own pictures, drawn rather than shipped: its icon (a correlation ellipse over a
// few points) and the larger picture of the About window.
#pragma once

#include <QPixmap>

namespace marlox {
QPixmap programIcon(int size);
QPixmap aboutPicture(const QSize &size);
} // namespace marlox
