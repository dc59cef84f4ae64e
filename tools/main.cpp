// quelmora-export: the window's frames as PNG and animated GIF files, drawn
// by the same renderer, on a machine without any display.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QGuiApplication>

#include "ExportOptions.h"
#include "Frame.h"
#include "FrameExport.h"
#include "WaveParameters.h"

#ifndef QUELMORA_VERSION
#error "QUELMORA_VERSION must be defined by the build"
#endif

namespace {

constexpr int kExitWriteFailed = 1;
constexpr int kExitUsage = 2;

void Report(const std::string& line) { std::fprintf(stderr, "quelmora-export: %s\n", line.c_str()); }

// The platform layer's notices (a missing XDG_RUNTIME_DIR on a headless
// machine and the like) say nothing about the picture and would bury the
// tool's own one-line reports; only critical messages get through.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg)
    std::fprintf(stderr, "quelmora-export: %s\n", message.toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char** argv) {
  using namespace quelmora;

  const std::vector<std::string> args(argv + 1, argv + argc);
  const ParseResult parsed = ParseExportOptions(args);
  switch (parsed.Outcome) {
    case ParseOutcome::Help:
      std::fputs(ExportUsage().c_str(), stdout);
      return std::fflush(stdout) == 0 ? 0 : kExitWriteFailed;
    case ParseOutcome::Version:
      std::printf("quelmora-export %s\n", QUELMORA_VERSION);
      return std::fflush(stdout) == 0 ? 0 : kExitWriteFailed;
    case ParseOutcome::Error:
      Report(parsed.Message);
      return kExitUsage;
    case ParseOutcome::Run:
      break;
  }
  const ExportOptions& options = parsed.Options;
  const char* const optionName = options.Format == ExportFormat::Png ? "--png" : "--gif";

  // The target is checked before anything is drawn: the temporary file
  // beside it is created now and renamed into place at the end.
  AtomicFile target(options.Target);
  std::string error;
  if (!target.Open(error)) {
    Report(std::string(optionName) + ": cannot write '" + options.Target + "': " + error);
    return kExitUsage;
  }

  // Fonts need a QGuiApplication. The tool never opens a window, so it
  // always uses the offscreen platform: it needs no display, and a platform
  // chosen by the environment (say, Wayland without a compositor) can
  // neither stop it nor change how the labels are drawn.
  // Qt sees no argument of ours.
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  qInstallMessageHandler(QuietQtMessages);
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QGuiApplication app(qtArgc, qtArgv);

  WaveParameters params;
  ApplyExportOptions(options, params);
  FrameRenderer renderer(params);

  QByteArray data;
  bool encoded = false;
  if (options.Format == ExportFormat::Png) {
    renderer.RenderFrame(options.Frame);
    encoded = EncodePng(renderer.WorkBitmap, data, error);
  } else {
    std::vector<Raster> frames;
    frames.reserve(kFrameCount);
    for (std::int32_t k = 0; k < kFrameCount; ++k) {
      renderer.RenderFrame(k);
      frames.push_back(renderer.WorkBitmap);
    }
    encoded = EncodeGif(frames, GifDelayFor(options.Slowdown), data, error);
  }
  if (!encoded) {
    Report(std::string(optionName) + ": " + error);
    return kExitWriteFailed;
  }
  if (!target.Commit(data, error)) {
    Report(std::string(optionName) + ": writing '" + options.Target + "' failed: " + error);
    return kExitWriteFailed;
  }
  return 0;
}
