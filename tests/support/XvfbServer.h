// An X server of a test's own: Xvfb with one screen of the given size and
// depth, on a display it picks itself (-displayfd), so that runs beside
// each other never meet on one display. Ready once it accepts clients.
// -noreset keeps the resources xrdb sets after xrdb has disconnected.
// Header only: for the window's tests, which have Qt.
#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace quelmora::testing {

class XvfbServer {
 public:
  explicit XvfbServer(int depth = 24, const QString& size = QStringLiteral("1024x768")) {
    xvfb_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                         QStringLiteral("0"), QStringLiteral("%1x%2").arg(size).arg(depth),
                                         QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
    if (!xvfb_.waitForStarted(5000)) return;
    QElapsedTimer t;
    t.start();
    QByteArray out;
    while (!out.contains('\n') && t.elapsed() < 10000 && xvfb_.state() == QProcess::Running) {
      xvfb_.waitForReadyRead(100);
      out += xvfb_.readAllStandardOutput();
    }
    if (out.contains('\n')) display_ = QStringLiteral(":") + QString::fromLatin1(out.trimmed());
  }
  ~XvfbServer() { Stop(); }
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  bool Ready() const { return !display_.isEmpty(); }
  QString Display() const { return display_; }
  // The environment of a client of this server: the program under test on
  // X11, not on the platform the tests themselves use.
  QProcessEnvironment Env() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display_);
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return env;
  }
  // Ends the server at once, as a crash or a broken connection would.
  void Kill() {
    if (xvfb_.state() == QProcess::NotRunning) return;
    xvfb_.kill();
    xvfb_.waitForFinished(10000);
  }
  void Stop() {
    if (xvfb_.state() == QProcess::NotRunning) return;
    xvfb_.terminate();
    if (!xvfb_.waitForFinished(5000)) Kill();
  }

 private:
  QProcess xvfb_;
  QString display_;
};

}  // namespace quelmora::testing
