// quelmora-export: the window's frames as PNG and animated GIF files, drawn
// by the same renderer, and the mode's tone as a WAV file, on a machine
// without any display.
#include <signal.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "AtomicFile.h"
#include "Enlarge.h"
#include "ExportOptions.h"
#include "Frame.h"
#include "GifEncoder.h"
#include "PngEncoder.h"
#include "QuoteValue.h"
#include "Tone.h"
#include "WavEncoder.h"
#include "WaveParameters.h"

#ifndef QUELMORA_VERSION
#error "QUELMORA_VERSION must be defined by the build"
#endif

namespace {

constexpr int kExitWriteFailed = 1;
constexpr int kExitUsage = 2;

void Report(const std::string& line) { std::fprintf(stderr, "quelmora-export: %s\n", line.c_str()); }

// Help and version go to stdout, which may be a full disk or a closed
// pipe: the text only counts as shown once it has left the buffer and the
// stream closed without error.
int FinishStdout(const char* what) {
  errno = 0;
  const bool flushed = std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
  const int flushErrno = errno;
  const bool closed = std::fclose(stdout) == 0;
  if (flushed && closed) return 0;
  const int code = flushErrno != 0 ? flushErrno : errno;
  Report(std::string("writing the ") + what + " to the standard output failed" +
         (code != 0 ? std::string(": ") + std::strerror(code) : std::string()));
  return kExitWriteFailed;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace quelmora;

  const std::vector<std::string> args(argv + 1, argv + argc);
  const ParseResult parsed = ParseExportOptions(args);
  switch (parsed.Outcome) {
    case ParseOutcome::Help:
      std::fputs(ExportUsage().c_str(), stdout);
      return FinishStdout("help text");
    case ParseOutcome::Version:
      std::printf("quelmora-export %s\n", QUELMORA_VERSION);
      return FinishStdout("version");
    case ParseOutcome::Error:
      Report(parsed.Message);
      return kExitUsage;
    case ParseOutcome::Run:
      break;
  }
  const ExportOptions& options = parsed.Options;
  const char* const optionName = options.Format == ExportFormat::Png   ? "--png"
                                 : options.Format == ExportFormat::Gif ? "--gif"
                                                                       : "--sound";

  // Beyond a file size limit (ulimit -f) the kernel would kill the process
  // with SIGXFSZ, temporary file and all; ignored, the write fails with
  // EFBIG and is reported like a full disk. An interrupt, a kill or a
  // closed terminal still ends the program, but takes the temporary file
  // with it.
  ::signal(SIGXFSZ, SIG_IGN);
  RemoveTemporaryFilesOnSignals();

  // The target is checked before anything is drawn: an unnamed file in its
  // directory is created now and put in its place at the end, or the pipe
  // or device is opened.
  AtomicFile target(options.Target);
  std::string error;
  if (!target.Open(error)) {
    Report(std::string(optionName) + ": cannot write " + QuoteFileName(options.Target) + ": " + error);
    return kExitUsage;
  }

  // One frame at a time: the GIF keeps each frame at its own size and
  // enlarges it row by row as it writes, so that even at zoom 6 at most one
  // enlarged frame (the PNG's) is ever held. Memory running out is reported
  // like any other failure, and the unfinished file goes with target.
  std::string data;
  bool encoded = false;
  try {
    WaveParameters params;
    ApplyExportOptions(options, params);
    if (options.Format == ExportFormat::Sound) {
      data = EncodeWav(ModeToneClip(params, kExportSoundSamples), kToneSampleRate);
      encoded = true;
    } else if (options.Format == ExportFormat::Png) {
      FrameRenderer renderer(params, options.Language);
      renderer.RenderFrame(options.Frame);
      encoded = EncodePng(Enlarge(renderer.WorkBitmap, options.Zoom), data, error);
    } else {
      FrameRenderer renderer(params, options.Language);
      GifBuilder gif;
      encoded = true;
      for (std::int32_t k = 0; k < kFrameCount && encoded; ++k) {
        renderer.RenderFrame(k);
        encoded = gif.AddFrame(renderer.WorkBitmap, error);
      }
      encoded = encoded && gif.Finish(options.Zoom, GifDelays(params), data, error);
    }
  } catch (const std::bad_alloc&) {
    data = std::string();
    error = options.Format == ExportFormat::Sound ? "not enough memory to make the tone"
                                                  : "not enough memory to draw and encode the picture";
    encoded = false;
  }
  if (!encoded) {
    Report(std::string(optionName) + ": " + error);
    return kExitWriteFailed;
  }
  if (!target.Commit(data, error)) {
    Report(std::string(optionName) + ": writing " + QuoteFileName(options.Target) + " failed: " + error);
    return kExitWriteFailed;
  }
  return 0;
}
