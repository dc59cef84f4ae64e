#include "FrameExport.h"

#include <algorithm>

#include <gif_lib.h>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

namespace quelmora {

namespace {

// Qt's messages may end in a newline; the tool reports on one line.
std::string OneLine(const QString& text) {
  std::string s = text.toStdString();
  for (char& c : s)
    if (c == '\n' || c == '\r') c = ' ';
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

int AppendToByteArray(GifFileType* gif, const GifByteType* data, int length) {
  static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
  return length;
}

// Closes the encoder on every path out of EncodeGif.
struct GifWriter {
  GifFileType* gif = nullptr;
  ~GifWriter() {
    if (gif != nullptr) {
      int ignored = 0;
      EGifCloseFile(gif, &ignored);
    }
  }
};

struct ColorMap {
  ColorMapObject* map = nullptr;
  ~ColorMap() {
    if (map != nullptr) GifFreeMapObject(map);
  }
};

std::string GifError(const char* what, int code) {
  const char* text = GifErrorString(code);
  return std::string("GIF encoder: ") + what + " failed" + (text != nullptr ? std::string(": ") + text : "");
}

}  // namespace

Raster Enlarge(const Raster& frame, int zoom) {
  if (zoom <= 1) return frame;
  Raster out(frame.width() * zoom, frame.height() * zoom);
  for (int y = 0; y < frame.height(); ++y) {
    const std::uint32_t* from = frame.bits() + static_cast<std::size_t>(y) * frame.width();
    std::uint32_t* row = out.bits() + static_cast<std::size_t>(y) * zoom * out.width();
    for (int x = 0; x < frame.width(); ++x)
      for (int i = 0; i < zoom; ++i) row[x * zoom + i] = from[x];
    for (int i = 1; i < zoom; ++i)
      std::copy(row, row + out.width(), row + static_cast<std::size_t>(i) * out.width());
  }
  return out;
}

bool EncodePng(const Raster& frame, QByteArray& out, std::string& error) {
  // A read-only view of the raster: its words are already RGB32.
  const QImage image(reinterpret_cast<const uchar*>(frame.bits()), frame.width(), frame.height(),
                     frame.bytesPerLine(), QImage::Format_RGB32);
  out.clear();
  QBuffer buffer(&out);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(image)) {
    error = "PNG encoder: " + OneLine(writer.errorString());
    return false;
  }
  return true;
}

bool EncodeGif(const std::vector<Raster>& frames, int delayCentiseconds, QByteArray& out,
               std::string& error) {
  out.clear();
  if (frames.empty()) {
    error = "GIF encoder: no frames";
    return false;
  }
  const int width = frames.front().width();
  const int height = frames.front().height();
  const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);

  // Palette in the order the colours first appear, and every frame as
  // indices into it. The pictures have a handful of colours, so a linear
  // search behind a one-entry cache is all it takes.
  std::vector<std::uint32_t> palette;
  std::vector<std::vector<GifPixelType>> indexed(frames.size());
  for (std::size_t f = 0; f < frames.size(); ++f) {
    const Raster& frame = frames[f];
    if (frame.width() != width || frame.height() != height) {
      error = "GIF encoder: frames of different sizes";
      return false;
    }
    std::vector<GifPixelType>& line = indexed[f];
    line.resize(pixels);
    const std::uint32_t* bits = frame.bits();
    std::uint32_t lastColour = 0;
    GifPixelType lastIndex = 0;
    bool haveLast = false;
    for (std::size_t i = 0; i < pixels; ++i) {
      const std::uint32_t colour = bits[i] & 0x00FFFFFFu;
      if (!haveLast || colour != lastColour) {
        std::size_t k = 0;
        while (k < palette.size() && palette[k] != colour) ++k;
        if (k == palette.size()) {
          if (palette.size() == 256) {
            error = "GIF encoder: the frames have more than 256 colours";
            return false;
          }
          palette.push_back(colour);
        }
        lastColour = colour;
        lastIndex = static_cast<GifPixelType>(k);
        haveLast = true;
      }
      line[i] = lastIndex;
    }
  }

  // The colour table's size is a power of two, at least 2; the unused
  // entries stay black and are never referenced.
  int tableSize = 2;
  while (tableSize < static_cast<int>(palette.size())) tableSize *= 2;
  std::vector<GifColorType> entries(static_cast<std::size_t>(tableSize), GifColorType{0, 0, 0});
  for (std::size_t k = 0; k < palette.size(); ++k) {
    entries[k].Red = static_cast<GifByteType>(palette[k] >> 16);
    entries[k].Green = static_cast<GifByteType>(palette[k] >> 8);
    entries[k].Blue = static_cast<GifByteType>(palette[k]);
  }
  ColorMap colours;
  colours.map = GifMakeMapObject(tableSize, entries.data());
  if (colours.map == nullptr) {
    error = "GIF encoder: cannot make the colour table";
    return false;
  }

  int code = 0;
  GifWriter writer;
  writer.gif = EGifOpen(&out, AppendToByteArray, &code);
  if (writer.gif == nullptr) {
    error = GifError("opening", code);
    return false;
  }
  GifFileType* gif = writer.gif;
  EGifSetGifVersion(gif, true);
  if (EGifPutScreenDesc(gif, width, height, 8, 0, colours.map) == GIF_ERROR) {
    error = GifError("screen descriptor", gif->Error);
    return false;
  }

  // Loop forever: NETSCAPE2.0, sub-block 1, loop count 0 (little endian).
  static const char kAppId[] = "NETSCAPE2.0";
  static const GifByteType kLoopForever[3] = {1, 0, 0};
  if (EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
      EGifPutExtensionBlock(gif, 11, kAppId) == GIF_ERROR ||
      EGifPutExtensionBlock(gif, 3, kLoopForever) == GIF_ERROR ||
      EGifPutExtensionTrailer(gif) == GIF_ERROR) {
    error = GifError("loop extension", gif->Error);
    return false;
  }

  GraphicsControlBlock control;
  control.DisposalMode = DISPOSE_DO_NOT;  // every frame covers the whole picture
  control.UserInputFlag = false;
  control.DelayTime = delayCentiseconds;
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType controlBytes[4];
  const auto controlLength = static_cast<int>(EGifGCBToExtension(&control, controlBytes));

  for (std::vector<GifPixelType>& line : indexed) {
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, controlLength, controlBytes) == GIF_ERROR ||
        EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_ERROR) {
      error = GifError("frame header", gif->Error);
      return false;
    }
    for (int y = 0; y < height; ++y) {
      if (EGifPutLine(gif, line.data() + static_cast<std::size_t>(y) * width, width) == GIF_ERROR) {
        error = GifError("frame data", gif->Error);
        return false;
      }
    }
  }

  writer.gif = nullptr;
  if (EGifCloseFile(gif, &code) == GIF_ERROR) {
    error = GifError("closing", code);
    return false;
  }
  return true;
}

// --- Temporary files and signals ---------------------------------------------

namespace {

// The temporary files that exist right now, for the signal handler. Fixed
// storage, so that the handler reads only memory that is always there; a
// slot is filled with the signals blocked and published by its state.
enum SlotState : int { kFree, kFilling, kArmed };
struct TemporarySlot {
  std::atomic<int> state{kFree};
  char path[PATH_MAX];
};
constexpr int kSlots = 8;
TemporarySlot gSlots[kSlots];
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads the slots");

constexpr int kCleanupSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void RemoveTemporariesAndDie(int sig) {
  const int savedErrno = errno;
  for (TemporarySlot& slot : gSlots)
    if (slot.state.load() == kArmed) ::unlink(slot.path);
  // Die of the signal as if it had never been caught: the parent sees
  // "killed by SIGINT", not an exit status of ours. The signal stays
  // blocked until the handler returns, and then ends the process.
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  ::sigemptyset(&dfl.sa_mask);
  ::sigaction(sig, &dfl, nullptr);
  ::raise(sig);
  errno = savedErrno;
}

// Keeps the cleanup signals away from this thread for its lifetime, so
// that a slot and the file system always agree when the handler runs here.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t set;
    ::sigemptyset(&set);
    for (int sig : kCleanupSignals) ::sigaddset(&set, sig);
    ::pthread_sigmask(SIG_BLOCK, &set, &old_);
  }
  ~SignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &old_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t old_;
};

TemporarySlot* ReserveSlot() {
  for (TemporarySlot& slot : gSlots) {
    int expected = kFree;
    if (slot.state.compare_exchange_strong(expected, kFilling)) return &slot;
  }
  return nullptr;
}

// --- Where a path leads -------------------------------------------------------

const char kLoopMessage[] =
    "the symbolic links there form a loop, or a chain too long to follow";
constexpr int kMaxLinkHops = 40;  // the kernel's own limit

std::string DirectoryPart(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return "";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NamePart(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool AllDigits(const std::string& s) {
  if (s.empty() || s.size() > 9) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// The descriptor a path names when it is an entry of this process's own
// descriptor directory: /proc/self/fd/N and /dev/fd/N, and /dev/stdout and
// its kin once their link leads there. Opening such an entry would start a
// new file description at offset 0 without O_APPEND: the shell's ">>"
// would be lost and the earlier contents overwritten.
bool OwnDescriptor(const std::string& path, int& fd) {
  const std::string name = NamePart(path);
  if (!AllDigits(name)) return false;
  const std::string dir = DirectoryPart(path);
  char* real = ::realpath(dir.empty() ? "." : dir.c_str(), nullptr);
  if (real == nullptr) return false;
  const std::string resolved(real);
  std::free(real);
  const std::string own = "/proc/" + std::to_string(::getpid());
  const bool processFds = resolved == own + "/fd";
  const bool threadFds = resolved.compare(0, own.size() + 6, own + "/task/") == 0 && resolved.size() > 3 &&
                         resolved.compare(resolved.size() - 3, 3, "/fd") == 0;
  if (!processFds && !threadFds) return false;
  fd = std::atoi(name.c_str());
  return true;
}

// The name of the temporary file for target: ".NAME.XXXXXX" beside it,
// with NAME cut (at a character boundary of UTF-8) so that the name stays
// within what the directory accepts.
std::string TemporaryTemplate(const std::string& target) {
  const std::string dir = DirectoryPart(target);
  std::string name = NamePart(target);
  long nameMax = ::pathconf(dir.empty() ? "." : dir.c_str(), _PC_NAME_MAX);
  if (nameMax <= 0) nameMax = NAME_MAX;
  const std::size_t room = nameMax > 8 ? static_cast<std::size_t>(nameMax) - 8 : 0;  // "." and ".XXXXXX"
  if (name.size() > room) {
    std::size_t cut = room;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0u) == 0x80u) --cut;
    name.resize(cut);
  }
  return (dir.empty() ? "" : dir == "/" ? "/" : dir + "/") + "." + name + ".XXXXXX";
}

}  // namespace

void RemoveTemporaryFilesOnSignals() {
  for (int sig : kCleanupSignals) {
    struct sigaction old {};
    ::sigaction(sig, nullptr, &old);
    if (old.sa_handler == SIG_IGN) continue;  // nohup and background jobs keep theirs
    struct sigaction action {};
    action.sa_handler = RemoveTemporariesAndDie;
    ::sigemptyset(&action.sa_mask);
    for (int other : kCleanupSignals) ::sigaddset(&action.sa_mask, other);
    ::sigaction(sig, &action, nullptr);
  }
}

// --- AtomicFile -------------------------------------------------------------------

// Written on plain POSIX calls rather than QSaveFile: when a write stops
// part-way (a full disk, a file size limit), Qt 6.4 reports the partial
// count as success, drops the rest of its buffer and commits a truncated
// file. Here every byte is accounted for before the rename.
struct AtomicFile::Impl {
  enum class Way { None, Replace, Direct, Descriptor };

  std::string named;   // as given
  std::string target;  // where the links lead
  Way way = Way::None;
  int fd = -1;             // the temporary file, the pipe or device, or the borrowed descriptor
  TemporarySlot* slot = nullptr;  // holds the temporary file's name while there is one
  mode_t mode = 0644;

  // Removes the temporary file, or lets go of the pipe or device.
  void Discard() {
    if (way == Way::Descriptor) {
      fd = -1;  // borrowed, not ours to close
    } else if (fd >= 0) {
      ::close(fd);
      fd = -1;
    }
    if (slot != nullptr) {
      SignalsHeld held;
      if (slot->state.load() == kArmed) ::unlink(slot->path);
      slot->state.store(kFree);
      slot = nullptr;
    }
  }

  // Follows symbolic links at the end of the path and sorts out what is
  // there. False, with error set, for what cannot be written.
  bool Resolve(std::string& error);
  bool OpenTemporary(std::string& error);
  bool OpenDirect(bool wait, std::string& error);
};

bool AtomicFile::Impl::Resolve(std::string& error) {
  std::string path = named;
  for (int hops = 0;; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
      int own = -1;
      if (errno == ENOENT && OwnDescriptor(path, own)) {
        error = "descriptor " + std::to_string(own) + " is not open";
        return false;
      }
      if (errno == ENOENT) {
        // A new name (or a missing directory, which creating the
        // temporary file reports).
        target = path;
        way = Way::Replace;
        return true;
      }
      error = errno == ELOOP ? kLoopMessage : std::strerror(errno);
      return false;
    }
    if (S_ISLNK(st.st_mode)) {
      int own = -1;
      if (OwnDescriptor(path, own)) {
        const int flags = ::fcntl(own, F_GETFL);
        if (flags < 0) {
          error = "descriptor " + std::to_string(own) + " is not open";
          return false;
        }
        if ((flags & O_ACCMODE) == O_RDONLY) {
          error = "descriptor " + std::to_string(own) + " is open for reading only";
          return false;
        }
        target = path;
        fd = own;
        way = Way::Descriptor;
        return true;
      }
      if (hops == kMaxLinkHops) {
        error = kLoopMessage;
        return false;
      }
      std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX), '\0');
      const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
      if (n < 0) {
        error = std::strerror(errno);
        return false;
      }
      link.resize(static_cast<std::size_t>(n));
      // A relative link is relative to the directory that holds it.
      const std::string dir = DirectoryPart(path);
      path = (link.empty() || link[0] == '/' || dir.empty()) ? link : (dir == "/" ? "/" : dir + "/") + link;
      continue;
    }
    target = path;
    if (S_ISREG(st.st_mode)) {
      way = Way::Replace;
      mode = st.st_mode & 07777;
      return true;
    }
    if (S_ISDIR(st.st_mode)) {
      error = "it is a directory";
      return false;
    }
    if (S_ISSOCK(st.st_mode)) {
      error = "it is a socket, which cannot be opened as a file";
      return false;
    }
    way = Way::Direct;  // a pipe or a device
    return true;
  }
}

bool AtomicFile::Impl::OpenTemporary(std::string& error) {
  if (NamePart(target).empty()) {
    error = "it names a directory";
    return false;
  }
  const std::string name = TemporaryTemplate(target);
  if (name.size() >= PATH_MAX) {
    error = std::strerror(ENAMETOOLONG);
    return false;
  }
  slot = ReserveSlot();
  if (slot == nullptr) {
    error = "too many files open at once";
    return false;
  }
  {
    SignalsHeld held;
    std::memcpy(slot->path, name.c_str(), name.size() + 1);
    fd = ::mkostemp(slot->path, O_CLOEXEC);
    if (fd >= 0) slot->state.store(kArmed);
  }
  if (fd < 0) {
    error = std::strerror(errno);
    Discard();
    return false;
  }
  if (::fchmod(fd, mode) != 0) {
    error = std::strerror(errno);
    Discard();
    return false;
  }
  return true;
}

bool AtomicFile::Impl::OpenDirect(bool wait, std::string& error) {
  // Never O_TRUNC or O_CREAT: the thing is there and stays what it is.
  // Without wait, a pipe that nobody reads yet gives ENXIO, and the open is
  // left for later; O_NONBLOCK also keeps a terminal from waiting for a
  // carrier.
  const int flags = O_WRONLY | O_NOCTTY | O_CLOEXEC | (wait ? 0 : O_NONBLOCK);
  do {
    fd = ::open(target.c_str(), flags);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    if (!wait && errno == ENXIO) {
      struct stat st {};
      if (::stat(target.c_str(), &st) == 0 && S_ISFIFO(st.st_mode)) return true;
    }
    error = std::strerror(errno);
    return false;
  }
  if (!wait) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return true;
}

AtomicFile::AtomicFile(const std::string& path) : d_(std::make_unique<Impl>()) { d_->named = path; }

AtomicFile::~AtomicFile() { d_->Discard(); }

bool AtomicFile::Open(std::string& error) {
  Impl& d = *d_;
  if (d.named.empty()) {
    error = "empty file name";
    return false;
  }
  // A new file gets the permissions any program would give it; a replaced
  // one keeps its own (Resolve reads them).
  const mode_t mask = ::umask(0);
  ::umask(mask);
  d.mode = 0666 & ~mask;
  if (!d.Resolve(error)) {
    d.way = Impl::Way::None;
    d.fd = -1;
    return false;
  }
  switch (d.way) {
    case Impl::Way::Replace:
      return d.OpenTemporary(error);
    case Impl::Way::Direct:
      return d.OpenDirect(false, error);
    case Impl::Way::Descriptor:
      return true;
    case Impl::Way::None:
      break;
  }
  error = "no target";
  return false;
}

namespace {

bool WriteAll(int fd, const QByteArray& data, std::string& error) {
  const char* p = data.constData();
  std::size_t left = static_cast<std::size_t>(data.size());
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // A descriptor someone else set non-blocking: wait until it drains.
      pollfd pfd{fd, POLLOUT, 0};
      ::poll(&pfd, 1, -1);
      continue;
    }
    if (n <= 0) {
      error = n < 0 ? std::strerror(errno) : "nothing written";
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool AtomicFile::Commit(const QByteArray& data, std::string& error) {
  Impl& d = *d_;
  if (d.way == Impl::Way::None) {
    error = "no file open";
    return false;
  }

  if (d.way != Impl::Way::Replace) {
    if (d.fd < 0 && !d.OpenDirect(true, error)) return false;  // a pipe waits for its reader here
    const bool written = WriteAll(d.fd, data, error);
    bool closed = true;
    if (d.way == Impl::Way::Direct) {
      closed = ::close(d.fd) == 0;
      if (!closed && written) error = std::strerror(errno);
    }
    d.fd = -1;
    d.way = Impl::Way::None;
    return written && closed;
  }

  if (d.fd < 0) {
    error = "no file open";
    return false;
  }
  if (!WriteAll(d.fd, data, error)) {
    d.Discard();
    return false;
  }
  // On the disk before it gets its name; a full disk may only show here.
  if (::fsync(d.fd) != 0) {
    error = std::strerror(errno);
    d.Discard();
    return false;
  }
  const int fd = d.fd;
  d.fd = -1;
  if (::close(fd) != 0) {
    error = std::strerror(errno);
    d.Discard();
    return false;
  }
  {
    SignalsHeld held;
    if (::rename(d.slot->path, d.target.c_str()) != 0) {
      error = std::strerror(errno);
    } else {
      d.slot->state.store(kFree);
      d.slot = nullptr;
    }
  }
  if (d.slot != nullptr) {
    d.Discard();
    return false;
  }
  d.way = Impl::Way::None;
  return true;
}

}  // namespace quelmora
