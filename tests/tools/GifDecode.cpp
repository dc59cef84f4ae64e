#include "GifDecode.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace quelmora::testing {

namespace {

struct Reader {
  const std::string* bytes;
  std::size_t pos = 0;
};

int ReadFromString(GifFileType* gif, GifByteType* out, int length) {
  Reader* r = static_cast<Reader*>(gif->UserData);
  const std::size_t left = r->bytes->size() - r->pos;
  const std::size_t n = std::min<std::size_t>(left, static_cast<std::size_t>(length));
  std::memcpy(out, r->bytes->data() + r->pos, n);
  r->pos += n;
  return static_cast<int>(n);
}

// Looks for the looping block among one list of extension blocks: an
// application block "NETSCAPE2.0" followed by the sub-block 1, count lo, hi.
void FindLoopBlock(const ExtensionBlock* blocks, int count, DecodedGif& out) {
  for (int i = 0; i + 1 < count; ++i) {
    const ExtensionBlock& app = blocks[i];
    const ExtensionBlock& sub = blocks[i + 1];
    if (app.Function == APPLICATION_EXT_FUNC_CODE && app.ByteCount == 11 &&
        std::memcmp(app.Bytes, "NETSCAPE2.0", 11) == 0 && sub.Function == CONTINUE_EXT_FUNC_CODE &&
        sub.ByteCount == 3 && sub.Bytes[0] == 1) {
      out.hasLoopBlock = true;
      out.loopCount = sub.Bytes[1] | (sub.Bytes[2] << 8);
    }
  }
}

}  // namespace

DecodedGif DecodeGif(const std::string& bytes) {
  DecodedGif out;
  Reader reader{&bytes};
  int code = 0;
  GifFileType* gif = DGifOpen(&reader, ReadFromString, &code);
  if (gif == nullptr) {
    out.error = GifErrorString(code);
    return out;
  }
  if (DGifSlurp(gif) == GIF_ERROR) {
    out.error = GifErrorString(gif->Error);
    DGifCloseFile(gif, &code);
    return out;
  }
  out.width = gif->SWidth;
  out.height = gif->SHeight;
  if (gif->SColorMap != nullptr) {
    out.globalColourCount = gif->SColorMap->ColorCount;
    for (int i = 0; i < gif->SColorMap->ColorCount; ++i) {
      const GifColorType& c = gif->SColorMap->Colors[i];
      out.globalColours.push_back((std::uint32_t{c.Red} << 16) | (std::uint32_t{c.Green} << 8) | c.Blue);
    }
  }
  FindLoopBlock(gif->ExtensionBlocks, gif->ExtensionBlockCount, out);

  std::vector<std::uint32_t> canvas(static_cast<std::size_t>(out.width) * out.height, 0xFF000000u);
  auto colourOf = [](const ColorMapObject* map, int index) {
    const GifColorType& c = map->Colors[index];
    return 0xFF000000u | (std::uint32_t{c.Red} << 16) | (std::uint32_t{c.Green} << 8) | c.Blue;
  };
  const std::uint32_t background =
      gif->SColorMap != nullptr && gif->SBackGroundColor < gif->SColorMap->ColorCount
          ? colourOf(gif->SColorMap, gif->SBackGroundColor)
          : 0xFF000000u;
  // What the frame before asks to be done once it has been shown.
  int pendingDisposal = DISPOSAL_UNSPECIFIED;
  GifImageDesc pendingRect{};
  std::vector<std::uint32_t> beneath;
  for (int f = 0; f < gif->ImageCount; ++f) {
    const SavedImage& image = gif->SavedImages[f];
    FindLoopBlock(image.ExtensionBlocks, image.ExtensionBlockCount, out);
    GraphicsControlBlock control;
    const bool hasControl = DGifSavedExtensionToGCB(gif, f, &control) == GIF_OK;
    out.delays.push_back(hasControl ? control.DelayTime : -1);
    const int transparent = hasControl ? control.TransparentColor : NO_TRANSPARENT_COLOR;
    out.transparent.push_back(transparent);
    out.disposals.push_back(hasControl ? control.DisposalMode : DISPOSAL_UNSPECIFIED);
    const ColorMapObject* map = image.ImageDesc.ColorMap != nullptr ? image.ImageDesc.ColorMap : gif->SColorMap;
    if (image.ImageDesc.ColorMap != nullptr) out.anyLocalColourMap = true;
    if (map == nullptr) {
      out.error = "frame without a colour table";
      break;
    }
    const GifImageDesc& d = image.ImageDesc;
    out.rects.push_back({d.Left, d.Top, d.Width, d.Height});
    if (d.Interlace) {
      out.error = "interlaced frame";
      break;
    }
    if (pendingDisposal == DISPOSE_BACKGROUND || pendingDisposal == DISPOSE_PREVIOUS) {
      for (int y = pendingRect.Top; y < pendingRect.Top + pendingRect.Height; ++y)
        for (int x = pendingRect.Left; x < pendingRect.Left + pendingRect.Width; ++x) {
          if (x < 0 || y < 0 || x >= out.width || y >= out.height) continue;
          const std::size_t at = static_cast<std::size_t>(y) * out.width + x;
          canvas[at] = pendingDisposal == DISPOSE_BACKGROUND ? background : beneath[at];
        }
    }
    pendingDisposal = hasControl ? control.DisposalMode : DISPOSAL_UNSPECIFIED;
    pendingRect = d;
    if (pendingDisposal == DISPOSE_PREVIOUS) beneath = canvas;
    for (int y = 0; y < d.Height; ++y) {
      for (int x = 0; x < d.Width; ++x) {
        const int cx = d.Left + x, cy = d.Top + y;
        const int index = image.RasterBits[static_cast<std::size_t>(y) * d.Width + x];
        if (index >= map->ColorCount) {
          out.error = "colour index outside the table";
          break;
        }
        if (index == transparent) continue;
        if (cx < 0 || cy < 0 || cx >= out.width || cy >= out.height) continue;
        canvas[static_cast<std::size_t>(cy) * out.width + cx] = colourOf(map, index);
      }
    }
    out.frames.push_back(canvas);
  }
  DGifCloseFile(gif, &code);
  return out;
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace quelmora::testing
