#include "LostDisplay.h"

#include <QString>
#include <QtGlobal>
#include <atomic>
#include <cstdio>
#include <signal.h>
#include <unistd.h>

namespace quelmora {

namespace {

QtMessageHandler gPassedOn = nullptr;
std::string gDisplay;

void WatchForLostDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // Qt's X11 platform says this when the connection fails, from its event
  // reader's thread, and then exits with 1.
  if (message.startsWith(QLatin1String("The X11 connection broke"))) {
    // The event reader and the window's thread may both find it out: one
    // line, from whichever comes first, while the other waits for the end.
    static std::atomic<bool> reported{false};
    if (reported.exchange(true))
      for (;;) ::pause();
    const std::string which = gDisplay.empty() ? std::string() : " " + gDisplay;
    std::fprintf(stderr, "quelmora: the connection to the display%s was lost (%s)\n", which.c_str(),
                 message.simplified().toLocal8Bit().constData());
    std::fflush(stderr);
    ::_exit(kExitDisplayLost);
  }
  if (gPassedOn != nullptr)
    gPassedOn(type, context, message);
  else
    std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}

}  // namespace

void ReportLostDisplay(const std::string& display) {
  // A request written to a server that has gone would otherwise end the
  // program silently by SIGPIPE; ignored, the write fails and the
  // connection reports its error as above.
  ::signal(SIGPIPE, SIG_IGN);
  gDisplay = display;
  gPassedOn = qInstallMessageHandler(WatchForLostDisplay);
}

}  // namespace quelmora
