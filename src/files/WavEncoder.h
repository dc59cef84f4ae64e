// Sound as a file: 16-bit mono PCM samples as a WAV (RIFF) file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quelmora {

// The samples at `rate` samples a second as a canonical 44-byte-header WAV
// file (format 1, PCM, one channel, 16 bits, little-endian): its bytes.
std::string EncodeWav(const std::vector<std::int16_t>& samples, std::int32_t rate);

}  // namespace quelmora
