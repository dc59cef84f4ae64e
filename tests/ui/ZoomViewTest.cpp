// The enlarged window as it reaches the screen, and the picture's repaints:
// what the view writes into the image it paints on is the designed window
// with every pixel an N x N block, after any sequence of frames, zoom
// changes, shape changes and steps; the picture asks for a repaint of
// exactly the part of a frame that changed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QEvent>
#include <QGraphicsView>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "Controls.h"
#include "ManualClock.h"
#include "ZoomHost.h"
#include "ZoomViews.h"
#include "Raster.h"
#include "UiRig.h"

namespace quelmora::testing {
namespace {

// Each pixel of `image` as a zoom x zoom block, in `image`'s format.
QImage Enlarged(const QImage& image, int zoom) {
  QImage out(image.size() * zoom, image.format());
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) out.setPixel(x, y, image.pixel(x / zoom, y / zoom));
  return out;
}

QImage Rgb32(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// The image a top-level window is painted into, on the offscreen platform.
const QImage* ScreenImage(QWidget* window) {
  QBackingStore* store = window->backingStore();
  if (!store || !store->paintDevice() || store->paintDevice()->devType() != QInternal::Image) return nullptr;
  return static_cast<const QImage*>(store->paintDevice());
}

QImage FromRaster(const Raster& r) {
  return QImage(reinterpret_cast<const uchar*>(r.bits()), r.width(), r.height(), r.bytesPerLine(),
                QImage::Format_RGB32)
      .copy();
}

// The first pixel where `a` and `b` (same format) differ, for the message.
std::string FirstDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return "sizes differ";
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y))
        return std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(a.pixel(x, y)) + " instead of " +
               std::to_string(b.pixel(x, y));
  return "none";
}

class ZoomViewFixture : public FormFixture {
 protected:
  // The designed window at 1x, as the form renders itself.
  QImage Designed() { return Rgb32(form->grab().toImage()); }
  // Whether the window on the screen (the view's image at a zoom above 1,
  // the form's at 1) is the designed window enlarged, once the repaints
  // asked for have run; `why` says where it is not.
  bool ScreenIsTheDesignedWindowEnlarged(std::string* why) {
    const int zoom = form->Zoom();
    const QImage want = Enlarged(Designed(), zoom);
    QWidget* window = form->ScreenWindow();
    QImage got;
    (void)QTest::qWaitFor(
        [&] {
          const QImage* screen = ScreenImage(window);
          if (!screen) return false;
          got = Rgb32(screen->copy(QRect(QPoint(0, 0), want.size())));
          return got == want;
        },
        5000);
    *why = FirstDifference(got, want);
    return got == want;
  }
};

// Every step of a session at zoom 2 and 3 leaves the whole enlarged
// window right on the screen: the frames of the rendering pass, the
// replay (a part of the picture repainted a tick), stepping, a shape
// change (a new pass over frames of another shape), zoom changes in both
// directions and back through 1 in the middle of the replay, to views made
// ready beforehand (hidden, sized, their images not yet drawn) and to
// views that had been made ready for another zoom or shown before.
TEST_F(ZoomViewFixture, TheScreenIsTheDesignedWindowEnlargedAfterEveryStep) {
  PastFirstTick();
  struct Step {
    const char* what;
    std::function<void()> run;
  };
  const std::vector<Step> steps = {
      {"zoom 2 at the start of the pass", [this] { form->SetZoom(2); }},
      {"the first frames of the pass", [this] { Tick(3); }},
      {"zoom 3 within the pass", [this] { form->SetZoom(3); }},
      {"the rest of the pass", [this] { Tick(kFrameCount - 3); }},
      {"one replayed frame", [this] { Tick(); }},
      {"a whole loop and more", [this] { Tick(kFrameCount + 5); }},
      {"zoom 2 in the replay", [this] { form->SetZoom(2); }},
      {"two frames at zoom 2", [this] { Tick(2); }},
      {"zoom 3 again", [this] { form->SetZoom(3); }},
      {"a frame at zoom 3 again", [this] { Tick(); }},
      {"stopped", [this] { form->Button2Click(); }},
      {"a step", [this] { form->Button2Click(); }},
      {"another step", [this] { form->Button2Click(); }},
      {"the string chosen", [this] { form->RadioButton3->setChecked(true); }},
      {"a step of the string's pass", [this] { form->Button2Click(); }},
      {"played on, the string's pass and replay", [this] {
         form->Button1Click();
         Tick(kFrameCount + 3);
       }},
      {"the rectangle chosen, a tick", [this] {
         form->RadioButton2->setChecked(true);
         Tick();
       }},
      {"back to 1", [this] { form->SetZoom(1); }},
      {"frames at 1", [this] { Tick(4); }},
      {"zoom 2 from 1", [this] { form->SetZoom(2); }},
      {"frames at 2 after 1", [this] { Tick(kFrameCount); }},
      {"zoom 3 made ready at 2", [this] { form->PrepareZoom(3); }},
      {"a frame at 2 beside it", [this] { Tick(); }},
      {"zoom 3 from the view made ready", [this] { form->SetZoom(3); }},
      {"frames at 3 in it", [this] { Tick(3); }},
      {"zoom 4 made ready, then 2 shown instead", [this] {
         form->PrepareZoom(4);
         form->SetZoom(2);
       }},
      {"the view made ready for 4 made ready for 3", [this] { form->PrepareZoom(3); }},
      {"zoom 3 from it, in the replay", [this] {
         Tick(kFrameCount);
         form->SetZoom(3);
       }},
      {"zoom 2 made ready, back to 1, then 2", [this] {
         form->PrepareZoom(2);
         form->SetZoom(1);
         Tick();
         form->SetZoom(2);
       }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.run();
    std::string why;
    EXPECT_TRUE(ScreenIsTheDesignedWindowEnlarged(&why)) << "first difference at " << why;
  }
}

// However a zoom is reached, by a view made ready for it, one made ready
// for another zoom, one kept from before zoom 1 or one made at the change,
// the view on the screen is the designed window enlarged and carries the
// keys and the mouse to the form: E stops the picture and a click on
// "Egy lépés" at its place in the enlarged view steps it.
TEST_F(ZoomViewFixture, EveryWayToAZoomGivesAViewThatTakesTheKeysAndTheMouse) {
  struct Way {
    const char* what;
    int zoom;
    std::function<void()> go;
  };
  const std::vector<Way> ways = {
      {"a view made at the change", 2, [this] { form->SetZoom(2); }},
      {"a view made ready for 2 at 1", 2, [this] {
         form->PrepareZoom(2);
         form->SetZoom(2);
       }},
      {"a view made ready for 3 at 2", 3, [this] {
         form->SetZoom(2);
         form->PrepareZoom(3);
         form->SetZoom(3);
       }},
      {"a view made ready for 4, shown at 2", 2, [this] {
         form->PrepareZoom(4);
         form->SetZoom(2);
       }},
      {"the view of 2 kept through 1", 2, [this] {
         form->SetZoom(2);
         form->SetZoom(1);
         form->SetZoom(2);
       }},
      {"the view of 2 kept hidden at 3, shown again", 2, [this] {
         form->SetZoom(2);
         form->PrepareZoom(3);
         form->SetZoom(3);
         form->PrepareZoom(2);
         form->SetZoom(2);
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    Open(StartupPosition{});
    InstallProjectorKeys(form.get());
    PastFirstTick();
    way.go();
    ASSERT_EQ(form->Zoom(), way.zoom);
    std::string why;
    EXPECT_TRUE(ScreenIsTheDesignedWindowEnlarged(&why)) << "first difference at " << why;
    auto* view = static_cast<QGraphicsView*>(form->ScreenWindow());
    ASSERT_NE(view, static_cast<QWidget*>(form.get()));
    EXPECT_TRUE(view->isVisible());
    view->activateWindow();
    QTest::keyClick(view, Qt::Key_E);
    EXPECT_FALSE(form->Timer1->Enabled()) << "E did not reach the form";
    const int shown = form->Picture->FramesShown();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, form->Button2->mapTo(form.get(), QPoint(20, 12)) * way.zoom);
    EXPECT_EQ(form->Picture->FramesShown(), shown + 1) << "the click did not reach \"Egy lépés\"";
    EXPECT_TRUE(ScreenIsTheDesignedWindowEnlarged(&why)) << "first difference at " << why;
  }
}

// The view painted into images of its own, whole: where the image takes
// the enlarged pixels as they are (32 bits, at an offset or not) and where
// the painter converts them (16 bits), the picture is the frame shown,
// enlarged, and the rest the designed window.
TEST_F(ZoomViewFixture, TheViewPaintsTheSameIntoEveryKindOfImage) {
  PastFirstTick();
  Tick(kFrameCount + 2);  // the pass, then the replay
  struct Target {
    const char* what;
    QImage::Format format;
    QPoint offset;
  };
  for (const Target& t : {Target{"32 bits", QImage::Format_RGB32, QPoint(0, 0)},
                          Target{"32 bits, moved", QImage::Format_RGB32, QPoint(3, 5)},
                          Target{"32 bits with alpha, moved", QImage::Format_ARGB32_Premultiplied, QPoint(1, 0)},
                          Target{"16 bits", QImage::Format_RGB16, QPoint(2, 1)}}) {
    for (int zoom : {2, 3}) {
      SCOPED_TRACE(::testing::Message() << t.what << ", zoom " << zoom);
      form->SetZoom(zoom);
      auto* view = static_cast<QGraphicsView*>(form->ScreenWindow());
      const QImage want = Enlarged(Designed(), zoom).convertToFormat(t.format);
      QImage image(want.size() + QSize(t.offset.x(), t.offset.y()), t.format);
      image.fill(Qt::magenta);
      view->viewport()->render(&image, t.offset);
      const QImage got = image.copy(QRect(t.offset, want.size()));
      EXPECT_EQ(got, want) << "first difference at " << FirstDifference(got, want);
      const QImage picture =
          got.copy(QRect(form->Picture->pos() * zoom, form->Picture->size() * zoom)).convertToFormat(QImage::Format_RGB32);
      EXPECT_EQ(picture, Enlarged(FromRaster(form->Picture->Shown()), zoom).convertToFormat(t.format).convertToFormat(
                             QImage::Format_RGB32));
    }
  }
}

// The window's views on a clock of the test's: the preparation of the next
// zoom comes when the test lets the time pass.
class TimedZoomFixture : public ZoomViewFixture {
 protected:
  void PrepareNext() { clock_.Advance(ZoomViews::kPrepareAfterMs); }
  // The view that waits hidden, as the form's views hold it.
  QGraphicsView* Waiting() {
    return const_cast<ZoomHost*>(form->Views().Waiting());
  }

  void TearDown() override {
    ZoomViewFixture::TearDown();
    // The views that were to go later (with their alarms) go before the clock.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  ManualClock clock_;
  UseWindowClock useClock_{clock_};
};

// A key that the X server still sent to a view just replaced (hidden, the
// form gone into another view) is carried out, in turn, as if it had come
// to the window shown: none is dropped, however fast the keys come.
TEST_F(TimedZoomFixture, KeysThatReachAReplacedViewGoOnToTheWindow) {
  struct Case {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int zoom;       // after the key
    bool playing;   // after the key
  };
  const Case cases[] = {
      {"Ctrl+Minus", Qt::Key_Minus, Qt::ControlModifier, 2, true},
      {"Ctrl+0", Qt::Key_0, Qt::ControlModifier, 1, true},
      {"E", Qt::Key_E, Qt::NoModifier, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open(StartupPosition{});
    InstallProjectorKeys(form.get());
    PastFirstTick();
    form->SetZoom(2);
    form->PrepareZoom(3);
    form->SetZoom(3);  // the view made ready: the view of 2 waits, without the form
    QGraphicsView* replaced = Waiting();
    ASSERT_NE(replaced, nullptr);
    ASSERT_FALSE(replaced->isVisible());
    QTest::keyClick(replaced, c.key, c.modifiers);
    EXPECT_EQ(form->Zoom(), c.zoom);
    EXPECT_EQ(form->Timer1->Enabled(), c.playing);
  }
}

// Up to zoom 6 and back down to 1, each change a while after the last (the
// next zoom made ready in between), the view painting where the painter
// converts its pixels (a 16-bit screen, a scaled one) at every zoom: no
// view keeps pixels for a zoom larger than its own, and at 1 at most the
// view made ready for 2 is left (none here, where 2 does not fit the
// screen).
TEST_F(TimedZoomFixture, ViewsOfZoomsNoLongerNearAreReleased) {
  PastFirstTick();
  auto paint = [this] {
    auto* view = static_cast<QGraphicsView*>(form->ScreenWindow());
    QImage image(view->size(), QImage::Format_RGB16);
    view->viewport()->render(&image);
  };
  auto bytes = [this](int zoom) {
    return static_cast<std::size_t>(form->width()) * zoom * form->height() * zoom * 4;
  };
  for (int zoom : {2, 3, 4, 5, 6, 5, 4, 3, 2, 1}) {
    SCOPED_TRACE(::testing::Message() << "zoom " << zoom);
    form->SetZoom(zoom);
    if (zoom > 1) paint();
    PrepareNext();
    for (const ZoomHost* view : form->Views().Views())
      EXPECT_LE(view->ScratchBytes(), bytes(view->Zoom())) << "a view of zoom " << view->Zoom();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const std::vector<const ZoomHost*> left = form->Views().Views();
  ASSERT_LE(left.size(), form->LargestZoom() >= 2 ? 1u : 0u);
  for (const ZoomHost* view : left) {
    EXPECT_EQ(view->Zoom(), 2);
    EXPECT_FALSE(view->isVisible());
  }
}

// A picture of its own, recording the parts it is asked to repaint.
class PictureRepaints : public ::testing::Test {
 protected:
  struct Recorder : QObject {
    QRegion painted;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
      return false;
    }
  };
  void SetUp() override {
    view.setFixedSize(kFrameWidth, kFrameHeight);
    view.installEventFilter(&recorder);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  }
  // Shows `frame` and returns the region then repainted, with kMarker,
  // which is asked for after the frame so that a repaint comes even when
  // the frame asks for none.
  QRegion Show(const Raster& frame) {
    recorder.painted = QRegion();
    view.Show(frame);
    view.update(kMarker);
    (void)QTest::qWaitFor([&] { return !recorder.painted.isEmpty(); }, 5000);
    return recorder.painted;
  }

  static constexpr QRect kMarker{kFrameWidth - 1, 0, 1, 1};
  TFrameView view{nullptr, clNavy};
  Recorder recorder;
};

// The first frame repaints the whole picture; each later one exactly the
// smallest rectangle around the pixels that differ from the frame shown
// (the picture's corners and edges included), none when nothing differs;
// the picture then holds the new frame, and so does its image on the screen.
TEST_F(PictureRepaints, OnlyThePartOfTheFrameThatChanged) {
  Raster base;
  base.BrushColor = clBackdrop;
  base.Clear();
  const QRect whole(0, 0, kFrameWidth, kFrameHeight);
  EXPECT_EQ(Show(base), QRegion(whole));
  const QRegion marker(kMarker);
  struct Case {
    const char* what;
    std::vector<QPoint> changed;
    QRect repainted;
  };
  const int r = kFrameWidth - 1, b = kFrameHeight - 1;
  const std::vector<Case> cases = {
      {"nothing", {}, QRect()},
      {"the top-left pixel", {{0, 0}}, QRect(0, 0, 1, 1)},
      {"the bottom-right pixel", {{r, b}}, QRect(r, b, 1, 1)},
      {"two pixels of one row", {{40, 7}, {200, 7}}, QRect(QPoint(40, 7), QPoint(200, 7))},
      {"across the picture", {{r, 30}, {0, 31}, {150, 200}}, QRect(QPoint(0, 30), QPoint(r, 200))},
      {"a column", {{17, 0}, {17, b}}, QRect(QPoint(17, 0), QPoint(17, b))},
  };
  Raster shown = base;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Raster next = shown;
    for (const QPoint& p : c.changed) next.SetPixel(p.x(), p.y(), shown.Pixel(p.x(), p.y()) ^ 0x00FFFFFFu);
    EXPECT_EQ(Show(next), marker + c.repainted);
    EXPECT_TRUE(view.Shown().SamePixels(next));
    const QImage* screen = ScreenImage(&view);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Rgb32(screen->copy(whole)), FromRaster(next));
    shown = next;
  }
}

}  // namespace
}  // namespace quelmora::testing
