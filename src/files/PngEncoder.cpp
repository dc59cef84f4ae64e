#include "PngEncoder.h"

#include <png.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

namespace quelmora {

namespace {

// The density the file states: 96 pixels per inch, the one desktops draw
// at, so that a document shows the picture at the size the window does.
// PNG counts pixels per metre: 96 / 0.0254, rounded.
constexpr png_uint_32 kPixelsPerMetre = 3780;

// What libpng's callbacks tell EncodePng: where the bytes go, and why the
// encoder stopped.
struct PngSink {
  std::string* out;
  bool outOfMemory;
  char message[160];  // the error
  char warning[160];  // the first warning, which names what the error only sums up
};

void CopyMessage(char (&to)[160], png_const_charp text) {
  std::snprintf(to, sizeof to, "%s", text != nullptr ? text : "");
}

[[noreturn]] void Fail(png_structp png, png_const_charp text) {
  CopyMessage(static_cast<PngSink*>(png_get_error_ptr(png))->message, text);
  png_longjmp(png, 1);
}

// Warnings are kept back: the program reports in one line of its own.
void Warn(png_structp png, png_const_charp text) {
  auto* sink = static_cast<PngSink*>(png_get_error_ptr(png));
  if (sink->warning[0] == '\0') CopyMessage(sink->warning, text);
}

png_voidp Allocate(png_structp png, png_alloc_size_t size) {
  void* block = std::malloc(size);
  if (block == nullptr) static_cast<PngSink*>(png_get_mem_ptr(png))->outOfMemory = true;
  return block;
}

void Release(png_structp, png_voidp block) { std::free(block); }

// No exception passes through libpng: a string that cannot grow stops the
// encoder, and EncodePng throws once libpng is done.
void Append(png_structp png, png_bytep data, std::size_t length) {
  auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
  try {
    sink->out->append(reinterpret_cast<const char*>(data), length);
    return;
  } catch (...) {
    sink->outOfMemory = true;
  }
  png_error(png, "out of memory");
}

void Flush(png_structp) {}

// Destroys the encoder on every way out of EncodePng.
struct PngWriter {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~PngWriter() {
    if (png != nullptr) png_destroy_write_struct(&png, &info);
  }
};

// The rows as libpng takes them: R, G, B, one byte each, from the raster's
// 0xFFRRGGBB words.
void WriteRows(png_structp png, const Raster& frame, png_bytep row) {
  const std::uint32_t* pixel = frame.bits();
  for (int y = 0; y < frame.height(); ++y) {
    png_bytep to = row;
    for (int x = 0; x < frame.width(); ++x, ++pixel) {
      *to++ = static_cast<png_byte>(*pixel >> 16);
      *to++ = static_cast<png_byte>(*pixel >> 8);
      *to++ = static_cast<png_byte>(*pixel);
    }
    png_write_row(png, row);
  }
}

// The whole file. An error in libpng jumps back to the setjmp here, past
// nothing that has a destructor to run (the row buffer is the caller's).
bool WritePng(png_structp png, png_infop info, const Raster& frame, png_bytep row) {
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_set_IHDR(png, info, static_cast<png_uint_32>(frame.width()), static_cast<png_uint_32>(frame.height()), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_pHYs(png, info, kPixelsPerMetre, kPixelsPerMetre, PNG_RESOLUTION_METER);
  png_write_info(png, info);
  WriteRows(png, frame, row);
  png_write_end(png, info);
  return true;
}

}  // namespace

bool EncodePng(const Raster& frame, std::string& out, std::string& error) {
  out.clear();
  PngSink sink{&out, false, {}, {}};
  std::vector<png_byte> row(static_cast<std::size_t>(std::max(frame.width(), 1)) * 3);
  PngWriter writer;
  writer.png = png_create_write_struct_2(PNG_LIBPNG_VER_STRING, &sink, Fail, Warn, &sink, Allocate, Release);
  if (writer.png != nullptr) writer.info = png_create_info_struct(writer.png);
  bool written = false;
  if (writer.info != nullptr) {
    png_set_write_fn(writer.png, &sink, Append, Flush);
    written = WritePng(writer.png, writer.info, frame, row.data());
  } else if (!sink.outOfMemory) {
    CopyMessage(sink.message, "cannot start libpng");
  }
  if (written) return true;
  out.clear();
  if (sink.outOfMemory) throw std::bad_alloc();
  error = std::string("PNG encoder: ") + sink.message;
  if (sink.warning[0] != '\0') error += std::string(" (") + sink.warning + ")";
  return false;
}

}  // namespace quelmora
