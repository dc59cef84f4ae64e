// The program: reads the start-up position from the command line, opens the
// window and runs the message loop until the window closes.
#include <QApplication>
#include <QScreen>
#include <QStyleFactory>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "ContextMenu.h"
#include "Form1.h"
#include "LostDisplay.h"
#include "Frame.h"
#include "TextCells.h"
#include "Language.h"
#include "PixelFont.h"
#include "PlatformMessages.h"
#include "ScreenPixels.h"
#include "StartupOptions.h"
#include "UsageText.h"

namespace {

// While the application object is being built, Qt's messages are held back:
// if its platform cannot start, the user gets one line of ours, with Qt's
// reason, instead of Qt's warnings and abort.
struct HeldMessage {
  QtMsgType type;
  std::string category;
  QString text;
};
std::vector<HeldMessage>* g_heldMessages = nullptr;
std::string g_display;   // the display asked for
std::string g_platform;  // the platform asked for

void HoldMessages(QtMsgType type, const QMessageLogContext& context, const QString& msg) {
  if (type == QtFatalMsg) {
    // What the platform layer said is the reason; the fatal message last.
    std::vector<std::string> said;
    if (g_heldMessages) {
      for (const HeldMessage& m : *g_heldMessages)
        if (m.category.rfind("qt.qpa", 0) == 0) said.push_back(m.text.toStdString());
    }
    said.push_back(msg.toStdString());
    std::fprintf(stderr, "%s\n", quelmora::PlatformFailureMessage(said, g_display, g_platform).c_str());
    std::fflush(stderr);
    ::_exit(2);
  }
  if (g_heldMessages) g_heldMessages->push_back({type, context.category ? context.category : "", msg});
}

// --help and --version: status 1 when the text could not be written.
int Answer(const std::string& text, const char* what) {
  if (quelmora::WriteToStdout(text)) return 0;
  std::fprintf(stderr, "quelmora: cannot write the %s: %s\n", what, std::strerror(errno));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  using quelmora::CommandLine;
  quelmora::UseScreenPixels();

  const CommandLine cl = quelmora::ParseCommandLine(argc, argv);
  switch (cl.action) {
    case CommandLine::Action::Help:
      return Answer(quelmora::UsageText(), "help text");
    case CommandLine::Action::Version:
      return Answer(quelmora::VersionText(), "version");
    case CommandLine::Action::Error:
      std::fprintf(stderr, "quelmora: %s\n", cl.error.c_str());
      return 2;
    case CommandLine::Action::Run:
      break;
  }
  g_display = quelmora::RequestedDisplay(argc, argv);
  g_platform = quelmora::RequestedPlatform(argc, argv);
  if (!quelmora::DisplayConfigured(argc, argv)) {
    std::fprintf(stderr, "%s\n", quelmora::NoDisplayMessage(g_display).c_str());
    return 2;
  }

  // Before the application object, which may ask for the first font.
  quelmora::UseSystemFontsWithoutRules();
  std::vector<HeldMessage> held;
  g_heldMessages = &held;
  const QtMessageHandler previous = qInstallMessageHandler(HoldMessages);
  QApplication app(argc, argv);
  qInstallMessageHandler(previous);
  g_heldMessages = nullptr;
  quelmora::ReportLostDisplay(g_display);

  const std::string leftover = quelmora::LeftoverArgumentsError(argc, argv);
  if (!leftover.empty()) {
    std::fprintf(stderr, "quelmora: %s\n", leftover.c_str());
    return 2;
  }
  // Below 16 bits per pixel Qt cannot paint the window at all: say so once
  // rather than let every tick's failed painting fill the terminal.
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen && screen->depth() < quelmora::kMinimumDepth) {
    std::fprintf(stderr, "%s\n", quelmora::ShallowDisplayMessage(g_display, screen->depth()).c_str());
    return 2;
  }
  // Running: what Qt had to say while starting is passed on.
  for (const HeldMessage& m : held) {
    const QByteArray text = m.text.toLocal8Bit();
    std::fprintf(stderr, "%s\n", text.constData());
  }
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // Without its face every caption and label is drawn in another one; the
  // window still works, so it says so once and runs on.
  std::string fontProblem;
  if (!quelmora::LabelFontAvailable(fontProblem)) std::fprintf(stderr, "quelmora: %s\n", fontProblem.c_str());

  if (!quelmora::UseLanguage(cl.language))
    std::fprintf(stderr, "quelmora: the translation '%s' cannot be loaded; the window stays Hungarian\n",
                 quelmora::PictureLanguageCode(cl.language));
  quelmora::Form1 = new quelmora::TForm1(cl.position);
  if (cl.HasPreset) quelmora::Form1->SetPreset(cl.preset);
  quelmora::Form1->SetStartModes(cl.modes);
  if (cl.sound) quelmora::Form1->SetSoundOn(true, false);
  quelmora::InstallProjectorKeys(quelmora::Form1);
  quelmora::InstallContextMenu(quelmora::Form1);
  if (std::getenv("QUELMORA_TRACE_FIRST_FRAME")) {
    quelmora::Form1->Picture->OnFirstPaint = [] {
      std::fputs("quelmora: first frame painted\n", stderr);
      std::fflush(stderr);
    };
  }
  quelmora::Form1->StartZoom(cl.zoom);
  quelmora::Form1->ScreenWindow()->show();
  const int status = app.exec();
  delete quelmora::Form1;
  return status;
}
