// The label font and text cells drawn with Qt's font machinery: for the
// window, quelmora-export and the generator of the picture's label data.
// The core (src/render) never draws text itself; it copies the cells that
// quelmora_label_cells wrote with these functions.
#pragma once

#include <QFont>
#include <QString>
#include <string>

#include "Raster.h"

namespace quelmora {

// The font of the picture's labels: the 11-pixel regular pixel font.
QFont LabelFont();

// Whether the fonts at hand draw the labels in the face LabelFont() names.
// A missing face is not an error to Qt: it silently draws with whatever
// fontconfig offers instead, and every label changes shape and width. False
// when another face would stand in; reason then says, on one line, which
// face Qt would use and which Debian package brings the right one. Needs a
// QGuiApplication.
bool LabelFontAvailable(std::string& reason);

// The text drawn in the font: its cell (advance width by the font's height)
// and every pixel its glyphs set, overhangs included. Needs a
// QGuiApplication.
TextCell RenderTextCell(const QString& text, const QFont& font);

}  // namespace quelmora
