// The shades of the controls' raised and sunken edges, shared by the
// panel's controls and the spin button.
#pragma once

#include <QColor>
#include <QPainter>

namespace quelmora::paint {

inline const QColor kHighlight(255, 255, 255);
inline const QColor kShadow(128, 128, 128);
inline const QColor kDarkShadow(64, 64, 64);
inline const QColor kLight(212, 208, 200);
inline const QColor kFace(212, 208, 200);

// Outline of the rectangle x..x+w-1, y..y+h-1: top and left in `topLeft`,
// bottom and right in `bottomRight`.
inline void Edge(QPainter& p, int x, int y, int w, int h, const QColor& topLeft,
                 const QColor& bottomRight) {
  if (w <= 0 || h <= 0) return;
  p.fillRect(x, y, w - 1, 1, topLeft);
  p.fillRect(x, y, 1, h - 1, topLeft);
  p.fillRect(x, y + h - 1, w, 1, bottomRight);
  p.fillRect(x + w - 1, y, 1, h, bottomRight);
}

}  // namespace quelmora::paint
