// The program: reads the start-up position from the command line, opens the
// window and runs the message loop until the window closes.
#include <QApplication>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "Form1.h"
#include "StartupOptions.h"

namespace {

// While the application object is being built, Qt's messages are held back:
// if no display can be opened, the user gets one line of ours instead of
// Qt's warnings and abort.
std::vector<std::pair<QtMsgType, QString>>* g_heldMessages = nullptr;

void HoldMessages(QtMsgType type, const QMessageLogContext&, const QString& msg) {
  if (type == QtFatalMsg) {
    // The first thing Qt said is the cause (e.g. "could not connect to
    // display :1"); what follows is its advice about plugins.
    std::string reason;
    if (g_heldMessages) {
      for (const auto& m : *g_heldMessages)
        if (m.second.contains(QStringLiteral("display"), Qt::CaseInsensitive)) {
          reason = m.second.toStdString();
          break;
        }
    }
    std::fprintf(stderr, "%s\n", quelmora::NoDisplayMessage(reason).c_str());
    std::fflush(stderr);
    ::_exit(2);
  }
  if (g_heldMessages) g_heldMessages->emplace_back(type, msg);
}

}  // namespace

int main(int argc, char** argv) {
  using quelmora::CommandLine;
  // Positions, sizes and fonts are in pixels, whatever the screen.
  ::setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
  ::unsetenv("QT_SCALE_FACTOR");

  const CommandLine cl = quelmora::ParseCommandLine(argc, argv);
  switch (cl.action) {
    case CommandLine::Action::Help:
      std::fputs(quelmora::UsageText().c_str(), stdout);
      return 0;
    case CommandLine::Action::Version:
      std::fputs(quelmora::VersionText().c_str(), stdout);
      return 0;
    case CommandLine::Action::Error:
      std::fprintf(stderr, "quelmora: %s\n", cl.error.c_str());
      return 2;
    case CommandLine::Action::Run:
      break;
  }
  if (!quelmora::DisplayConfigured(argc, argv)) {
    std::fprintf(stderr, "%s\n", quelmora::NoDisplayMessage().c_str());
    return 2;
  }

  std::vector<std::pair<QtMsgType, QString>> held;
  g_heldMessages = &held;
  const QtMessageHandler previous = qInstallMessageHandler(HoldMessages);
  QApplication app(argc, argv);
  qInstallMessageHandler(previous);
  g_heldMessages = nullptr;

  const std::string leftover = quelmora::LeftoverArgumentsError(argc, argv);
  if (!leftover.empty()) {
    std::fprintf(stderr, "quelmora: %s\n", leftover.c_str());
    return 2;
  }
  // Running: what Qt had to say while starting is passed on.
  for (const auto& m : held) {
    const QByteArray text = m.second.toLocal8Bit();
    std::fprintf(stderr, "%s\n", text.constData());
  }

  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

  quelmora::Form1 = new quelmora::TForm1(cl.position);
  if (std::getenv("QUELMORA_TRACE_FIRST_FRAME")) {
    quelmora::Form1->Picture->OnFirstPaint = [] {
      std::fputs("quelmora: first frame painted\n", stderr);
      std::fflush(stderr);
    };
  }
  quelmora::Form1->show();
  const int status = app.exec();
  delete quelmora::Form1;
  return status;
}
