// Ctrl+S: the frame shown as a PNG in the pictures folder (the home folder
// when there is none), never over anything that exists, encoded and
// written off the window's thread, one save after the other.
#pragma once

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <string>

#include "AtomicFile.h"
#include "Raster.h"

namespace quelmora {

// Where a picture is saved: the pictures folder, else the home folder (from
// the password database when HOME is unset); empty when there is none.
QString PictureFolder();
// The reason a save failed, for its errno, in the window's language.
QString SaveFailureReason(int code, const QString& text);

// The line the terminal gets when the window goes while `count` pictures
// are still being written: the process lives on, without a window, until
// they are.
std::string StillWritingLine(int count);

class PictureSaver : public QObject {
  Q_OBJECT
 public:
  // What writes a picture's bytes as a new file (SaveNewFile; a test may
  // hold a save back).
  using Writer = std::function<NewFileResult(const std::string& folder, const std::string& stem,
                                             const std::string& extension, const std::string& data)>;
  explicit PictureSaver(Writer writer = SaveNewFile);
  // Waits for the saves still running, after saying so on standard error
  // (StillWritingLine).
  ~PictureSaver() override;

  // Saves `frame`, enlarged by `zoom`, as `name` (a ".png" name; with "-2",
  // "-3", ... before the extension when the name is taken). Finished comes
  // through the event loop when it is done.
  void Save(const Raster& frame, int zoom, const QString& name);
  // Saves started and not yet finished.
  int Running() const { return running_; }
  // Saves started whose file is not written yet (or failed), whether or not
  // Finished has come for them.
  int Unwritten() const { return unwritten_.load(); }

 signals:
  // The path written (empty on failure) and what the banner says, in the
  // window's language: the file and its folder, or why it could not be
  // written. A failure is also told on standard error.
  void Finished(const QString& path, const QString& message);

 private:
  void Finish(bool ok, const QString& path, int code, const QString& text);

  Writer writer_;
  QThreadPool pool_;
  int running_ = 0;
  std::atomic<int> unwritten_{0};
};

}  // namespace quelmora
