// Shared pieces of the window's tests: a window brought up as the program
// does (shown, so that its first activation has run) with its timer ticking
// only when a test says so; the reference frames and the mouse input come
// from the tests' support layer.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "Form1.h"
#include "Input.h"
#include "Raster.h"
#include "ReferenceFrames.h"
#include "WaveParameters.h"

namespace quelmora::testing {

// The reference frames of the given picture values.
inline ReferenceFrames::Set& ReferenceFor(const WaveParameters& p) { return SharedReferenceFrames().For(p); }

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
  int ShownIndex(ReferenceFrames::Set& ref) const {
    for (int k = 0; k < kFrameCount; ++k)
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
