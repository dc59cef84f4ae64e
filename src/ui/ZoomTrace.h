// Timing of a zoom change for those who measure it (QUELMORA_TRACE_ZOOM):
// one line on standard error, from the key to the moment the X server
// holds the whole window at its new size.
#pragma once

#include <QElapsedTimer>
#include <QSize>

class QWidget;

namespace quelmora {

// One request to the X server and its answer: everything sent before it
// has been carried out by then. Nothing happens on another platform.
void XServerRoundTrip();

// Reports, once the first paint pass over all of `painted` at `size` is
// over and the server has shown it, the time since `took` was started. A
// later change replaces an earlier one still waiting.
void TraceZoomChange(QWidget* painted, QSize size, int zoom, const QElapsedTimer& took);

}  // namespace quelmora
