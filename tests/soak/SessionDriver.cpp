// One whole session of the real window, for the leak checkers (valgrind's
// memcheck, and the sanitizer build's leak detection): the program's own
// start (application object, window, show, message loop with the real
// Timer1), play through a rendering pass into replay, a click on both halves
// of every spin button and on every shape, a stop, single steps through a
// new pass, play again, and "Kilépés". Clicks are real mouse presses and
// releases sent to the controls; everything runs inside the message loop.
//
// Exits 0 when every step of the session was reached, 1 when one timed out
// (the window is closed all the same), like the program otherwise.
#include <QApplication>
#include <QElapsedTimer>
#include <QStyleFactory>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Form1.h"
#include "Input.h"

namespace {

using quelmora::Form1;

using quelmora::testing::Click;
using quelmora::testing::ClickHalf;
// A click in the middle of a button.
void Click(QWidget* w) { Click(w, QPoint(w->width() / 2, w->height() / 2)); }

struct Step {
  const char* what;
  std::function<bool()> run;  // true when the step is done
};

int Shown() { return Form1->Picture->FramesShown(); }

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

  Form1 = new quelmora::TForm1();
  Form1->show();

  int mark = 0;
  auto waitFrames = [&mark](int n) {
    return [&mark, n] { return Shown() >= mark + n; };
  };
  auto once = [](std::function<void()> f) {
    return [f] {
      f();
      return true;
    };
  };
  auto markNow = [&mark] { mark = Shown(); };

  std::vector<Step> steps = {
      {"a pass and four replayed frames", [] { return Shown() >= 20 && !Form1->Params.NeedsRender; }},
      {"both halves of every spin button, every shape", once([&] {
         markNow();
         for (QWidget* s : {static_cast<QWidget*>(Form1->SpinButton1), static_cast<QWidget*>(Form1->SpinButton2),
                            static_cast<QWidget*>(Form1->SpinButton3), static_cast<QWidget*>(Form1->SpinButton4),
                            static_cast<QWidget*>(Form1->SpinButton5)}) {
           ClickHalf(s, true);
           ClickHalf(s, true);
           ClickHalf(s, false);
         }
         Click(Form1->RadioButton2);
         ClickHalf(Form1->SpinButton4, true);
         ClickHalf(Form1->SpinButton4, true);
         Click(Form1->RadioButton3);
         Click(Form1->RadioButton1);
       })},
      {"frames of the new values", waitFrames(5)},
      {"stop", once([] { Click(Form1->Button2); })},
      {"twenty single steps", once([&] {
         markNow();
         for (int i = 0; i < 20; ++i) Click(Form1->Button2);
       })},
      {"play again", once([&] {
         markNow();
         Click(Form1->Button1);
       })},
      {"frames after play", waitFrames(3)},
      {"Kilépés", once([] { Click(Form1->Button3); })},
  };

  std::size_t at = 0;
  int status = 0;
  QElapsedTimer stepClock;
  stepClock.start();
  QTimer script;
  // Slow under valgrind: a rendered frame takes a good part of a second.
  const qint64 limitMs = 240000;
  QObject::connect(&script, &QTimer::timeout, [&] {
    if (at >= steps.size() || Form1->Closed()) return;
    if (steps[at].run()) {
      std::fprintf(stderr, "session: %s (%lld ms)\n", steps[at].what, static_cast<long long>(stepClock.elapsed()));
      ++at;
      stepClock.restart();
    } else if (stepClock.elapsed() > limitMs) {
      std::fprintf(stderr, "session: timed out waiting for %s\n", steps[at].what);
      status = 1;
      at = steps.size();
      Click(Form1->Button3);
    }
  });
  script.start(5);

  const int loop = app.exec();
  script.stop();
  const bool closed = Form1->Closed();
  delete Form1;
  Form1 = nullptr;
  if (!closed) {
    std::fprintf(stderr, "session: the loop ended without the window closing\n");
    return 1;
  }
  // The window took every control with it.
  if (!QApplication::allWidgets().isEmpty()) {
    std::fprintf(stderr, "session: %lld widgets outlived the window\n",
                 static_cast<long long>(QApplication::allWidgets().size()));
    return 1;
  }
  return status != 0 ? status : loop;
}
