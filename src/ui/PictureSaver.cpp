#include "PictureSaver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <pwd.h>
#include <string>
#include <unistd.h>

#include "AtomicFile.h"
#include "Enlarge.h"
#include "Language.h"
#include "PngEncoder.h"

namespace quelmora {

namespace {

// The home folder: HOME, or where the password database puts it when HOME
// is unset or empty (a service, "env -i"). Qt's own paths read HOME, so it
// is set from there once; empty when there is no home at all.
QString HomeFolder() {
  const QByteArray home = qgetenv("HOME");
  if (!home.isEmpty()) return QFile::decodeName(home);
  const passwd* user = ::getpwuid(::getuid());
  if (user == nullptr || user->pw_dir == nullptr || user->pw_dir[0] == '\0') return QString();
  qputenv("HOME", user->pw_dir);
  return QFile::decodeName(user->pw_dir);
}

// A folder as the banner names it: the home folder as "~".
QString ShortFolder(const QString& folder) {
  const QString home = QDir::cleanPath(HomeFolder());
  const QString clean = QDir::cleanPath(folder);
  if (home.isEmpty() || home == QStringLiteral("/")) return clean;
  if (clean == home) return QStringLiteral("~");
  if (clean.startsWith(home + QLatin1Char('/'))) return QStringLiteral("~") + clean.mid(home.size());
  return clean;
}

}  // namespace

QString PictureFolder() {
  const QString home = HomeFolder();
  if (home.isEmpty()) return QString();
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (!pictures.isEmpty() && QFileInfo(pictures).isDir()) return pictures;
  return home;
}

QString SaveFailureReason(int code, const QString& text) {
  switch (code) {
    case EACCES: return WindowText(QT_TRANSLATE_NOOP("TForm1", "nincs írási jog a mappához"));
    // Not a permission of the folder: an attribute of a file, or a file
    // system that has no such operation.
    case EPERM: return WindowText(QT_TRANSLATE_NOOP("TForm1", "a művelet nem engedélyezett"));
    case ENOENT: return WindowText(QT_TRANSLATE_NOOP("TForm1", "a mappa nem létezik"));
    case ENOTDIR: return WindowText(QT_TRANSLATE_NOOP("TForm1", "az útvonal egy része nem mappa"));
    case ENOSPC:
    case EDQUOT: return WindowText(QT_TRANSLATE_NOOP("TForm1", "nincs elég hely a lemezen"));
    case EROFS: return WindowText(QT_TRANSLATE_NOOP("TForm1", "a lemez csak olvasható"));
    case EFBIG: return WindowText(QT_TRANSLATE_NOOP("TForm1", "a fájl túl nagy"));
    case ENOMEM: return WindowText(QT_TRANSLATE_NOOP("TForm1", "nincs elég memória"));
    case ENAMETOOLONG: return WindowText(QT_TRANSLATE_NOOP("TForm1", "a mappa útvonala túl hosszú"));
    case EIO: return WindowText(QT_TRANSLATE_NOOP("TForm1", "írási hiba a lemezen"));
    default: return WindowText(QT_TRANSLATE_NOOP("TForm1", "váratlan hiba (%1)")).arg(text);
  }
}

std::string StillWritingLine(int count) {
  return "quelmora: the window is closed; " +
         (count == 1 ? std::string("1 picture is") : std::to_string(count) + " pictures are") +
         " still being written, and the program ends when they are\n";
}

PictureSaver::PictureSaver(Writer writer) : writer_(std::move(writer)) {
  pool_.setMaxThreadCount(1);  // saves go one after the other
}

PictureSaver::~PictureSaver() {
  // A save still running reports to this object. The window is gone by
  // now: without a word the process would seem to hang.
  if (const int left = unwritten_.load(); left > 0) std::fputs(StillWritingLine(left).c_str(), stderr);
  pool_.waitForDone();
}

void PictureSaver::Save(const Raster& frame, int zoom, const QString& name) {
  const QString folder = PictureFolder();
  const std::string stem = QFile::encodeName(name.left(name.size() - 4)).toStdString();
  const std::string where = QFile::encodeName(folder).toStdString();
  ++running_;
  ++unwritten_;
  // Encoding a frame at zoom 6 takes long enough to be felt: the window
  // goes on while the pool's thread encodes and writes, and hears back
  // through its event loop (the pool is waited for before the window goes).
  pool_.start([this, frame, zoom, where, stem] {
    NewFileResult result;
    if (where.empty()) {
      result.code = ENOENT;
      result.text = std::strerror(ENOENT);
    } else {
      try {
        std::string data;
        std::string error;
        if (EncodePng(Enlarge(frame, zoom), data, error))
          result = writer_(where, stem, ".png", data);
        else
          result.text = error;
      } catch (const std::bad_alloc&) {
        result = NewFileResult();
        result.code = ENOMEM;
        result.text = std::strerror(ENOMEM);
      }
    }
    --unwritten_;
    QMetaObject::invokeMethod(
        this,
        [this, result, where] {
          Finish(result.ok, QFile::decodeName(result.ok ? result.path.c_str() : where.c_str()), result.code,
                     QString::fromLocal8Bit(result.text.c_str()));
        },
        Qt::QueuedConnection);
  });
}


void PictureSaver::Finish(bool ok, const QString& path, int code, const QString& text) {
  --running_;
  if (ok) {
    emit Finished(path, WindowText(QT_TRANSLATE_NOOP("TForm1", "Mentve: %1"))
                            .arg(QDir(ShortFolder(QFileInfo(path).path())).filePath(QFileInfo(path).fileName())));
  } else {
    // path is the folder here.
    std::fprintf(stderr, "quelmora: cannot save the picture in %s: %s\n", QFile::encodeName(path).constData(),
                 text.toLocal8Bit().constData());
    emit Finished(QString(), WindowText(QT_TRANSLATE_NOOP("TForm1", "Mentés sikertelen: %1 (%2)"))
                                 .arg(SaveFailureReason(code, text), path.isEmpty() ? QStringLiteral("~") : ShortFolder(path)));
  }
}

}  // namespace quelmora
