// The frame picture drawn the slow, literal way, with the raster's canvas
// operations only: the scene drawn from scratch, then for every sample in
// turn its projection and at once its segment through a floating horizon of
// this drawing's own, then the labels drawn straight from the font. The
// composer's fast path (pre-drawn scene, block projection, pre-rendered
// label cells) is checked against it.
#pragma once

#include <QFont>
#include <QString>

#include "Raster.h"
#include "Surface.h"

namespace quelmora::reference {

// Opaque text through QPainter onto the raster: the cell (advance width by
// the font's height) in the brush colour, then the glyphs in the font
// colour. The pen ends at (x + width, y). Allocates.
void TextOut(Raster& canvas, int x, int y, const QString& text, const QFont& font);

// The scene before its flood fill: the whole raster white, then the
// displacement axis and the base plane's outline in black.
void DrawSceneLines(Raster& canvas);

// The whole picture of the first PointCount samples of `samples` with the
// caption `formula` (UTF-8), onto `canvas`. Allocates.
void DrawFrame(Raster& canvas, const SampleBuffer& samples, const char* formula);

}  // namespace quelmora::reference
