#include "TextCells.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "PixelFont.h"

namespace quelmora {

QFont LabelFont() { return PixelFont(11, false); }

bool LabelFontAvailable(std::string& reason) {
  const QFont font = LabelFont();
  // QFontInfo names the face Qt actually resolved for the request, after
  // fontconfig's substitutions; an exact family name is the only proof.
  const QString resolved = QFontInfo(font).family();
  if (resolved.compare(font.family(), Qt::CaseInsensitive) == 0) return true;
  reason = "the label font " + font.family().toStdString() + " is not installed (" +
           (resolved.isEmpty() ? std::string("no font was found at all")
                               : "the labels would be drawn in " + resolved.toStdString() + " instead") +
           "); install the Debian package fonts-liberation2";
  return false;
}

TextCell RenderTextCell(const QString& text, const QFont& font) {
  const QFontMetrics fm(font);
  const int width = fm.horizontalAdvance(text);
  const int height = fm.height();
  // Draw on a transparent canvas with a wide margin, so that glyph pixels
  // that overhang the cell are kept too.
  const int margin = 16;
  QImage img(width + 2 * margin, height + 2 * margin, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  {
    QPainter painter(&img);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(margin, margin + fm.ascent(), text);
  }
  std::vector<TextCell::Dot> dots;
  for (int yy = 0; yy < img.height(); ++yy) {
    const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(yy));
    for (int xx = 0; xx < img.width(); ++xx)
      if (qAlpha(line[xx]) != 0)
        dots.push_back(TextCell::Dot{static_cast<std::int16_t>(xx - margin), static_cast<std::int16_t>(yy - margin)});
  }
  return TextCell(width, height, std::move(dots));
}

}  // namespace quelmora
