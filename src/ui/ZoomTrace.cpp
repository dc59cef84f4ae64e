#include "ZoomTrace.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

namespace quelmora {

// One request to the X server and its answer: everything sent before it
// has been carried out by then. Through the xcb library that Qt's X11
// platform already loaded; nothing happens on another platform.
void XServerRoundTrip() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return;
  struct Cookie {
    unsigned int sequence;
  };
  using Request = Cookie (*)(void*);
  using Reply = void* (*)(void*, Cookie, void**);
  const auto request = reinterpret_cast<Request>(dlsym(RTLD_DEFAULT, "xcb_get_input_focus"));
  const auto reply = reinterpret_cast<Reply>(dlsym(RTLD_DEFAULT, "xcb_get_input_focus_reply"));
  if (!request || !reply) return;
  std::free(reply(x11->connection(), request(x11->connection()), nullptr));
}

// Times a zoom change (QUELMORA_TRACE_ZOOM): from the key to the moment
// the X server holds the whole window at its new size. The first paint
// pass over all of `painted` at `size` draws it; when that pass is over,
// the backing store has been sent to the server, and a round trip waits
// until the server has put it on the screen. A later change replaces an
// earlier one still waiting.
namespace {

class ZoomChangeTimer : public QObject {
 public:
  ZoomChangeTimer(QWidget* painted, QSize size, int zoom, const QElapsedTimer& took)
      : painted_(painted), size_(size), zoom_(zoom), took_(took) {
    painted_->installEventFilter(this);
  }
  ~ZoomChangeTimer() override {
    if (painted_) painted_->removeEventFilter(this);
  }
  static void Start(QWidget* painted, QSize size, int zoom, const QElapsedTimer& took) {
    delete running_;
    running_ = new ZoomChangeTimer(painted, size, zoom, took);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == painted_ && e->type() == QEvent::Paint && !drawn_ && painted_->size() == size_ &&
        static_cast<QPaintEvent*>(e)->rect().contains(QRect(QPoint(0, 0), size_))) {
      drawn_ = true;
      QTimer::singleShot(0, this, [this] {
        XServerRoundTrip();
        std::fprintf(stderr, "quelmora: zoom %d in %.1f ms\n", zoom_, took_.nsecsElapsed() / 1e6);
        if (running_ == this) running_ = nullptr;
        deleteLater();
      });
    }
    return false;
  }

 private:
  static inline QPointer<ZoomChangeTimer> running_;
  QPointer<QWidget> painted_;
  QSize size_;
  int zoom_;
  QElapsedTimer took_;
  bool drawn_ = false;
};

}  // namespace

void TraceZoomChange(QWidget* painted, QSize size, int zoom, const QElapsedTimer& took) {
  ZoomChangeTimer::Start(painted, size, zoom, took);
}

}  // namespace quelmora
