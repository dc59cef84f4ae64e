#include "WavEncoder.h"

namespace quelmora {

namespace {

void Put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

}  // namespace

std::string EncodeWav(const std::vector<std::int16_t>& samples, std::int32_t rate) {
  constexpr std::uint32_t kChannels = 1;
  constexpr std::uint32_t kBytesPerSample = 2;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  Put(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  Put(out, 16, 4);  // the size of the format chunk
  Put(out, 1, 2);   // PCM
  Put(out, kChannels, 2);
  Put(out, static_cast<std::uint32_t>(rate), 4);
  Put(out, static_cast<std::uint32_t>(rate) * kChannels * kBytesPerSample, 4);  // bytes a second
  Put(out, kChannels * kBytesPerSample, 2);                                     // bytes a frame
  Put(out, 8 * kBytesPerSample, 2);                                             // bits a sample
  out += "data";
  Put(out, dataBytes, 4);
  for (std::int16_t s : samples) Put(out, static_cast<std::uint16_t>(s), 2);
  return out;
}

}  // namespace quelmora
