// Shared pieces of the window's tests: a window brought up as the program
// does (shown, so that its first activation has run) with its timer ticking
// only when a test says so, reference frames from a renderer of their own,
// and mouse events sent straight to a widget.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTest>
#include <array>
#include <memory>

#include "Form1.h"
#include "Frame.h"
#include "Raster.h"
#include "WaveParameters.h"

namespace quelmora::testing {

// Sends one mouse event to `w` at `pos` (widget coordinates).
inline void SendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                      Qt::MouseButtons buttons, QPoint global) {
  QMouseEvent e(type, QPointF(pos), QPointF(global), button, buttons, Qt::NoModifier,
                QPointingDevice::primaryPointingDevice());
  QApplication::sendEvent(w, &e);
}
inline void SendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                      Qt::MouseButtons buttons) {
  SendMouse(w, type, pos, button, buttons, w->mapToGlobal(pos));
}
inline void Press(QWidget* w, QPoint pos) {
  SendMouse(w, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
}
inline void Move(QWidget* w, QPoint pos) { SendMouse(w, QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton); }
inline void Release(QWidget* w, QPoint pos) {
  SendMouse(w, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
}
// One short click on the upper or the lower half of a spin button.
inline void ClickHalf(QWidget* spin, bool upper) {
  const QPoint p(10, upper ? 5 : 18);
  Press(spin, p);
  Release(spin, p);
}

// The 16 frames of a period for the given parameters, rendered apart from
// any window.
struct ReferenceFrames {
  explicit ReferenceFrames(const WaveParameters& p) : params(p), renderer(params) {
    for (int k = 0; k < 16; ++k) {
      renderer.RenderFrame(k, 15);
      frames[static_cast<std::size_t>(k)].Draw(0, 0, renderer.WorkBitmap);
    }
  }
  const Raster& operator[](int k) const { return frames[static_cast<std::size_t>(k)]; }
  WaveParameters params;
  FrameRenderer renderer;
  std::array<Raster, 16> frames;
};

// A window as the program builds it: created, then shown (which runs the
// first activation). Ticks come only from Tick(), so every sequence is
// exact; Form1 points at the window while it lives.
class FormFixture : public ::testing::Test {
 protected:
  void SetUp() override { Open(StartupPosition{}); }
  void TearDown() override {
    form.reset();
    Form1 = nullptr;
  }

  void Open(const StartupPosition& pos) {
    form.reset();
    form = std::make_unique<TForm1>(pos);
    Form1 = form.get();
    form->Timer1->SetManual(true);
    form->show();
  }
  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) form->Timer1Timer();
  }
  // Brings the window to the state after the first tick.
  void PastFirstTick() { Tick(); }
  bool Shows(const Raster& frame) const {
    return form->Picture->HasFrame() && form->Picture->Shown().SamePixels(frame);
  }
  // The frame the window shows, as an index into `ref`; -1 when none.
  int ShownIndex(const ReferenceFrames& ref) const {
    for (int k = 0; k < 16; ++k)
      if (Shows(ref[k])) return k;
    return -1;
  }
  bool Activate() {
    QApplication::setActiveWindow(form.get());
    return QTest::qWaitForWindowActive(form.get());
  }

  std::unique_ptr<TForm1> form;
};

}  // namespace quelmora::testing
