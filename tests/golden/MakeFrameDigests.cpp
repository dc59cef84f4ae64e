// Writes the digest of every frame of the parameter space (FrameSpace.h
// gives the order and the hash) to the file named on the command line, as
// little-endian 32-bit words. The stored tests/data/frames-1.0.0.bin was
// written by this program from release 1.0.0's arithmetic.
//
//   quelmora_frame_digests OUT.bin
//   quelmora_frame_digests --exact OUT.bin   (the exact modes' space)
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "Frame.h"
#include "FrameSpace.h"

using namespace quelmora;

int main(int argc, char** argv) {
  const bool exact = argc == 3 && std::string(argv[1]) == "--exact";
  if (argc != 2 && !exact) {
    std::fprintf(stderr, "usage: %s [--exact] OUT.bin\n", argv[0]);
    return 2;
  }
  const char* const file = argv[argc - 1];
  const auto start = std::chrono::steady_clock::now();
  WaveParameters p;
  FrameRenderer renderer(p);
  std::vector<unsigned char> out;
  if (exact) {
    for (std::int32_t slowdown : golden::kExactSlowdowns)
      for (const golden::NodeSetting& s : golden::NodeSettings())
        for (std::int32_t a : golden::ExactAmplitudes(slowdown)) {
          if (!golden::ApplyExact(s, a, slowdown, p)) return 1;
          for (int k = 0; k < golden::kFramesPerSetting; ++k) {
            renderer.RenderFrame(k);
            const std::uint32_t d = golden::FrameDigest(renderer.WorkBitmap);
            for (int b = 0; b < 32; b += 8) out.push_back(static_cast<unsigned char>(d >> b));
          }
        }
  }
  for (const golden::NodeSetting& s : exact ? std::vector<golden::NodeSetting>() : golden::NodeSettings()) {
    for (std::int32_t a : golden::Amplitudes()) {
      if (!golden::Apply(s, a, p)) {
        std::fprintf(stderr, "%s x=%d y=%d ring=%d amplitude=%d breaks a parameter rule\n",
                     golden::ShapeName(s.Mode), s.XNodes, s.YNodes, s.RingNodes, a);
        return 1;
      }
      for (int k = 0; k < golden::kFramesPerSetting; ++k) {
        renderer.RenderFrame(k);
        const std::uint32_t d = golden::FrameDigest(renderer.WorkBitmap);
        for (int b = 0; b < 32; b += 8) out.push_back(static_cast<unsigned char>(d >> b));
      }
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::FILE* f = std::fopen(file, "wb");
  if (f == nullptr || std::fwrite(out.data(), 1, out.size(), f) != out.size() || std::fclose(f) != 0) {
    std::perror(file);
    return 1;
  }
  std::printf("%zu frames in %.1f s\n", out.size() / 4, seconds);
  return 0;
}
