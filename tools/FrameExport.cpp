#include "FrameExport.h"

#include <gif_lib.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

// Written on plain POSIX calls rather than QSaveFile: when a write stops
// part-way (a full disk, a file size limit), Qt 6.4 reports the partial
// count as success, drops the rest of its buffer and commits a truncated
// file. Here every byte is accounted for before the rename.
struct AtomicFile::Impl {
  std::string target;
  std::string temporary;  // empty while there is none
  int fd = -1;
  mode_t mode = 0644;

  void Discard() {
    if (fd >= 0) ::close(fd);
    fd = -1;
    if (!temporary.empty()) ::unlink(temporary.c_str());
    temporary.clear();
  }
};

AtomicFile::AtomicFile(const std::string& path) : d_(std::make_unique<Impl>()) { d_->target = path; }

AtomicFile::~AtomicFile() { d_->Discard(); }

bool AtomicFile::Open(std::string& error) {
  Impl& d = *d_;
  if (d.target.empty()) {
    error = "empty file name";
    return false;
  }
  // Writing through a symbolic link replaces the file it points to, not
  // the link.
  struct stat st {};
  if (::lstat(d.target.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    if (char* real = ::realpath(d.target.c_str(), nullptr)) {
      d.target = real;
      std::free(real);
    }
  }
  // A new file gets the permissions any program would give it; a replaced
  // one keeps its own.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  d.mode = 0666 & ~mask;
  if (::stat(d.target.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) {
      error = "it is a directory";
      return false;
    }
    d.mode = st.st_mode & 07777;
  }

  const std::size_t slash = d.target.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : d.target.substr(0, slash == 0 ? 1 : slash);
  const std::string base = slash == std::string::npos ? d.target : d.target.substr(slash + 1);
  std::string name = (dir == "/" ? "" : dir) + "/." + base + ".XXXXXX";
  d.fd = ::mkstemp(name.data());
  if (d.fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  d.temporary = name;
  if (::fchmod(d.fd, d.mode) != 0) {
    error = std::strerror(errno);
    d.Discard();
    return false;
  }
  return true;
}

bool AtomicFile::Commit(const QByteArray& data, std::string& error) {
  Impl& d = *d_;
  if (d.fd < 0) {
    error = "no file open";
    return false;
  }
  const char* p = data.constData();
  std::size_t left = static_cast<std::size_t>(data.size());
  while (left > 0) {
    const ssize_t n = ::write(d.fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? std::strerror(errno) : "nothing written";
      d.Discard();
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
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
  if (::rename(d.temporary.c_str(), d.target.c_str()) != 0) {
    error = std::strerror(errno);
    d.Discard();
    return false;
  }
  d.temporary.clear();
  return true;
}

}  // namespace quelmora
