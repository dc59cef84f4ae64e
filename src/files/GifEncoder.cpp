#include "GifEncoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstddef>
#include <new>

#include "Enlarging.h"

namespace quelmora {

namespace {

// Where giflib's output goes, and whether it stopped for want of memory.
struct GifSink {
  std::string* out;
  bool outOfMemory;
};

// No exception passes through giflib: a string that cannot grow fails the
// write, and Finish throws once giflib is done.
int AppendToString(GifFileType* gif, const GifByteType* data, int length) {
  auto* sink = static_cast<GifSink*>(gif->UserData);
  try {
    sink->out->append(reinterpret_cast<const char*>(data), static_cast<std::size_t>(length));
    return length;
  } catch (...) {
    sink->outOfMemory = true;
    return 0;
  }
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

// LZW as GIF takes it. A full code table is kept (a "deferred clear", which
// decoders follow until the next clear code) for as long as it packs the
// pixels as well as it did while it was learnt, measured over windows of
// 500 output bits; then a clear code starts it afresh. Clearing at once when
// the table fills (giflib's way) throws away strings the rest of the picture
// still repeats; never clearing keeps strings of rows long past. The codes
// go out in data sub-blocks of up to 255 bytes, each with its length in
// front, as giflib's EGifPutCodeNext takes them.
class LzwEncoder {
 public:
  // minCodeSize: the bits of the colour table, at least 2.
  LzwEncoder(int minCodeSize, int alphabet, std::string& out)
      : out_(out),
        alphabet_(alphabet),
        clear_(1 << minCodeSize),
        minCodeSize_(minCodeSize),
        child_(static_cast<std::size_t>(kCodes) * static_cast<std::size_t>(alphabet)) {}

  void Start() {
    out_.clear();
    Reset();
    Put(clear_);
  }

  void Add(const GifPixelType* pixels, int n) {
    int i = 0;
    if (prefix_ < 0 && n > 0) prefix_ = pixels[i++];
    for (; i < n; ++i) {
      const int c = pixels[i];
      ++pixelsIn_;
      std::uint16_t& next = child_[static_cast<std::size_t>(prefix_) * alphabet_ + c];
      if (next != 0) {
        prefix_ = next;
        continue;
      }
      Put(prefix_);
      if (nextCode_ < kCodes) {
        next = static_cast<std::uint16_t>(nextCode_++);
        // The decoder, one code behind, widens its codes as it makes the
        // entry that needs the wider size.
        if (nextCode_ > (1 << codeSize_) && codeSize_ < 12) ++codeSize_;
        if (nextCode_ == kCodes) {
          fullBits_ = bitsOut_;
          fullPixels_ = pixelsIn_;
          windowBits_ = bitsOut_;
          windowPixels_ = pixelsIn_;
        }
      } else if (bitsOut_ - windowBits_ >= kWindowBits) {
        // A full table: start afresh when the last window packs worse than
        // the table did while it was learnt.
        const bool worse = (bitsOut_ - windowBits_) * fullPixels_ > fullBits_ * (pixelsIn_ - windowPixels_);
        windowBits_ = bitsOut_;
        windowPixels_ = pixelsIn_;
        if (worse) {
          Put(clear_);
          Reset();
          bitsOut_ = 0;
          pixelsIn_ = 0;
        }
      }
      prefix_ = c;
    }
  }

  // The last string, the end code and the remaining bits.
  void Finish() {
    if (prefix_ >= 0) Put(prefix_);
    Put(clear_ + 1);
    if (bitCount_ > 0) {
      block_[++blockLength_] = static_cast<GifByteType>(bits_);
      bits_ = 0;
      bitCount_ = 0;
    }
    if (blockLength_ > 0) FlushBlock();
  }

 private:
  static constexpr int kCodes = 4096;
  static constexpr std::int64_t kWindowBits = 500;

  void Reset() {
    std::fill(child_.begin(), child_.end(), std::uint16_t{0});
    codeSize_ = minCodeSize_ + 1;
    nextCode_ = clear_ + 2;
    prefix_ = -1;
  }

  void Put(int code) {
    bits_ |= static_cast<std::uint32_t>(code) << bitCount_;
    bitCount_ += codeSize_;
    bitsOut_ += codeSize_;
    while (bitCount_ >= 8) {
      block_[++blockLength_] = static_cast<GifByteType>(bits_);
      bits_ >>= 8;
      bitCount_ -= 8;
      if (blockLength_ == 255) FlushBlock();
    }
  }

  void FlushBlock() {
    block_[0] = static_cast<GifByteType>(blockLength_);
    out_.append(reinterpret_cast<const char*>(block_), static_cast<std::size_t>(blockLength_) + 1);
    blockLength_ = 0;
  }

  std::string& out_;
  int alphabet_;
  int clear_;
  int minCodeSize_;
  int codeSize_ = 0;
  int nextCode_ = 0;
  int prefix_ = -1;
  std::vector<std::uint16_t> child_;  // the code of string `code` followed by a pixel, 0 for none
  std::uint32_t bits_ = 0;
  int bitCount_ = 0;
  GifByteType block_[256] = {};
  // Bits written and pixels taken since the last clear; the same when the
  // table filled, and at the start of the current window.
  std::int64_t bitsOut_ = 0, pixelsIn_ = 0, fullBits_ = 0, fullPixels_ = 0, windowBits_ = 0, windowPixels_ = 0;
  int blockLength_ = 0;
};

// A frame's rectangle: left..right-1 by top..bottom-1.
struct FrameRect {
  int left, top, right, bottom;
};

// The smallest rectangle that holds every pixel where the two frames differ;
// one pixel at the corner when none does, for a GIF frame cannot be empty.
FrameRect ChangedRect(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, int width, int height) {
  FrameRect r{width, height, 0, 0};
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* p = a.data() + static_cast<std::size_t>(y) * width;
    const std::uint8_t* q = b.data() + static_cast<std::size_t>(y) * width;
    int x = 0;
    while (x < width && p[x] == q[x]) ++x;
    if (x == width) continue;
    int last = width - 1;
    while (p[last] == q[last]) --last;
    r.left = std::min(r.left, x);
    r.right = std::max(r.right, last + 1);
    r.top = std::min(r.top, y);
    r.bottom = y + 1;
  }
  if (r.left >= r.right) return FrameRect{0, 0, 1, 1};
  return r;
}

// An index of the colour table that no changed pixel of the rectangle takes,
// to stand for the pixels that stay; -1 when every index is taken.
int UnusedIndex(const std::vector<std::uint8_t>& previous, const std::vector<std::uint8_t>& frame, int width,
                const FrameRect& r, int tableSize) {
  bool used[256] = {};
  for (int y = r.top; y < r.bottom; ++y) {
    const std::size_t at = static_cast<std::size_t>(y) * width;
    for (int x = r.left; x < r.right; ++x)
      if (frame[at + x] != previous[at + x]) used[frame[at + x]] = true;
  }
  for (int k = 0; k < tableSize; ++k)
    if (!used[k]) return k;
  return -1;
}

}  // namespace

bool GifBuilder::AddFrame(const Raster& frame, std::string& error) {
  if (indexed_.empty()) {
    width_ = frame.width();
    height_ = frame.height();
  } else if (frame.width() != width_ || frame.height() != height_) {
    error = "GIF encoder: frames of different sizes";
    return false;
  }
  const std::size_t pixels = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
  // Palette in the order the colours first appear, and the frame as
  // indices into it. The pictures have a handful of colours, so a linear
  // search behind a one-entry cache is all it takes.
  std::vector<std::uint8_t> line(pixels);
  const std::uint32_t* bits = frame.bits();
  std::uint32_t lastColour = 0;
  std::uint8_t lastIndex = 0;
  bool haveLast = false;
  for (std::size_t i = 0; i < pixels; ++i) {
    const std::uint32_t colour = bits[i] & 0x00FFFFFFu;
    if (!haveLast || colour != lastColour) {
      std::size_t k = 0;
      while (k < palette_.size() && palette_[k] != colour) ++k;
      if (k == palette_.size()) {
        if (palette_.size() == 256) {
          error = "GIF encoder: the frames have more than 256 colours";
          return false;
        }
        palette_.push_back(colour);
      }
      lastColour = colour;
      lastIndex = static_cast<std::uint8_t>(k);
      haveLast = true;
    }
    line[i] = lastIndex;
  }
  indexed_.push_back(std::move(line));
  return true;
}

bool GifBuilder::Finish(int zoom, int delayCentiseconds, std::string& out, std::string& error) {
  return Finish(zoom, std::vector<int>(indexed_.size(), delayCentiseconds), out, error);
}

bool GifBuilder::Finish(int zoom, const std::vector<int>& delaysCentiseconds, std::string& out, std::string& error) {
  out.clear();
  if (indexed_.empty()) {
    error = "GIF encoder: no frames";
    return false;
  }
  if (delaysCentiseconds.size() != indexed_.size()) {
    error = "GIF encoder: one delay for each frame";
    return false;
  }
  zoom = std::max(zoom, 1);
  const int width = width_ * zoom;
  const int height = height_ * zoom;

  // The colour table's size is a power of two, at least 2; the unused
  // entries stay black and are never referenced.
  int tableSize = 2;
  while (tableSize < static_cast<int>(palette_.size())) tableSize *= 2;
  std::vector<GifColorType> entries(static_cast<std::size_t>(tableSize), GifColorType{0, 0, 0});
  for (std::size_t k = 0; k < palette_.size(); ++k) {
    entries[k].Red = static_cast<GifByteType>(palette_[k] >> 16);
    entries[k].Green = static_cast<GifByteType>(palette_[k] >> 8);
    entries[k].Blue = static_cast<GifByteType>(palette_[k]);
  }
  ColorMap colours;
  colours.map = GifMakeMapObject(tableSize, entries.data());
  if (colours.map == nullptr) {
    error = "GIF encoder: cannot make the colour table";
    return false;
  }

  int code = 0;
  GifSink sink{&out, false};
  // Every failure once giflib has started: memory running out is thrown,
  // anything else reported.
  const auto fail = [&](const char* what, int failure) {
    if (sink.outOfMemory) throw std::bad_alloc();
    error = GifError(what, failure);
    return false;
  };
  GifWriter writer;
  writer.gif = EGifOpen(&sink, AppendToString, &code);
  if (writer.gif == nullptr) return fail("opening", code);
  GifFileType* gif = writer.gif;
  EGifSetGifVersion(gif, true);
  if (EGifPutScreenDesc(gif, width, height, 8, 0, colours.map) == GIF_ERROR)
    return fail("screen descriptor", gif->Error);

  // Loop forever: NETSCAPE2.0, sub-block 1, loop count 0 (little endian).
  static const char kAppId[] = "NETSCAPE2.0";
  static const GifByteType kLoopForever[3] = {1, 0, 0};
  if (EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
      EGifPutExtensionBlock(gif, 11, kAppId) == GIF_ERROR ||
      EGifPutExtensionBlock(gif, 3, kLoopForever) == GIF_ERROR ||
      EGifPutExtensionTrailer(gif) == GIF_ERROR) {
    return fail("loop extension", gif->Error);
  }

  // The first frame covers the whole picture; each later one only the
  // rectangle where it differs from the frame before, with the pixels that
  // did not change there either as they are or in a colour index that no
  // changed pixel takes, marked transparent, whichever packs tighter.
  // Every frame is left in place (no disposal), so after each one the
  // picture is exactly that frame, in every viewer, and the loop starts
  // again from the whole first frame.
  GraphicsControlBlock control;
  control.DisposalMode = DISPOSE_DO_NOT;
  control.UserInputFlag = false;
  std::vector<GifPixelType> row, mapped;
  std::string opaqueData, transparentData;
  LzwEncoder opaque(std::max(colours.map->BitsPerPixel, 2), tableSize, opaqueData);
  LzwEncoder seeThrough(std::max(colours.map->BitsPerPixel, 2), tableSize, transparentData);
  const std::vector<std::uint8_t>* previous = nullptr;
  for (std::size_t f = 0; f < indexed_.size(); ++f) {
    const std::vector<std::uint8_t>& frame = indexed_[f];
    control.DelayTime = delaysCentiseconds[f];
    const FrameRect r = previous != nullptr ? ChangedRect(*previous, frame, width_, height_)
                                            : FrameRect{0, 0, width_, height_};
    const int transparent = previous != nullptr ? UnusedIndex(*previous, frame, width_, r, tableSize) : -1;
    const int rectWidth = (r.right - r.left) * zoom;
    // The rectangle both ways, with and without its unchanged pixels
    // transparent: which packs tighter depends on the picture.
    opaque.Start();
    if (transparent >= 0) seeThrough.Start();
    row.resize(static_cast<std::size_t>(rectWidth));
    mapped.resize(static_cast<std::size_t>(r.right - r.left));
    for (int y = r.top; y < r.bottom; ++y) {
      const std::size_t at = static_cast<std::size_t>(y) * width_;
      for (int pass = 0; pass < (transparent >= 0 ? 2 : 1); ++pass) {
        // One enlarged row, written zoom times.
        for (int x = r.left; x < r.right; ++x) {
          const std::uint8_t index = frame[at + x];
          const bool kept = pass == 1 && (*previous)[at + x] == index;
          mapped[static_cast<std::size_t>(x - r.left)] = kept ? static_cast<GifPixelType>(transparent) : index;
        }
        EnlargeRow(mapped.data(), r.right - r.left, zoom, row.data());
        for (int i = 0; i < zoom; ++i) (pass == 0 ? opaque : seeThrough).Add(row.data(), rectWidth);
      }
    }
    opaque.Finish();
    if (transparent >= 0) seeThrough.Finish();
    const bool useTransparency = transparent >= 0 && transparentData.size() < opaqueData.size();
    const std::string& data = useTransparency ? transparentData : opaqueData;

    control.TransparentColor = useTransparency ? transparent : NO_TRANSPARENT_COLOR;
    GifByteType controlBytes[4];
    const auto controlLength = static_cast<int>(EGifGCBToExtension(&control, controlBytes));
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, controlLength, controlBytes) == GIF_ERROR ||
        EGifPutImageDesc(gif, r.left * zoom, r.top * zoom, rectWidth, (r.bottom - r.top) * zoom, false, nullptr) ==
            GIF_ERROR) {
      return fail("frame header", gif->Error);
    }
    // The packed codes, sub-block by sub-block, then the empty one.
    for (std::size_t at = 0; at < data.size(); at += static_cast<unsigned char>(data[at]) + 1u) {
      if (EGifPutCodeNext(gif, reinterpret_cast<const GifByteType*>(data.data() + at)) == GIF_ERROR)
        return fail("frame data", gif->Error);
    }
    if (EGifPutCodeNext(gif, nullptr) == GIF_ERROR) return fail("frame data", gif->Error);
    previous = &frame;
  }

  writer.gif = nullptr;
  if (EGifCloseFile(gif, &code) == GIF_ERROR) return fail("closing", code);
  return true;
}

bool EncodeGif(const std::vector<Raster>& frames, int delayCentiseconds, std::string& out, std::string& error) {
  out.clear();
  GifBuilder builder;
  for (const Raster& frame : frames)
    if (!builder.AddFrame(frame, error)) return false;
  return builder.Finish(1, delayCentiseconds, out, error);
}

}  // namespace quelmora
