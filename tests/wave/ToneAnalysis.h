// The frequency of a recorded tone: a Hann window, a zero-padded FFT and
// the peak interpolated on a parabola through the logarithms of the three
// largest bins' magnitudes. With the padding to four times the length and
// more, the interpolation's bias is far below a thousandth of a bin; over
// two seconds at 44.1 kHz that is well within 0.001 Hz.
#pragma once

#include <cmath>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "WaveParameters.h"

namespace quelmora::test {

// The parameters of a mode: a shape and its node counts, the rest at their
// defaults, the shape's rules applied.
inline WaveParameters ModeParameters(TWaveMode mode, int xNodes, int yNodes = 0, int ringNodes = 0) {
  WaveParameters p;
  p.ResetParameters();
  p.SelectShape(mode);
  p.XNodes = xNodes;
  p.YNodes = yNodes;
  p.RingNodes = ringNodes;
  p.ApplyShape();
  return p;
}

inline void Fft(std::vector<std::complex<double>>& a) {
  const std::size_t n = a.size();
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  const double pi = std::acos(-1.0);
  std::vector<std::complex<double>> twiddle(n / 2);
  for (std::size_t k = 0; k < n / 2; ++k)
    twiddle[k] = std::polar(1.0, -2 * pi * static_cast<double>(k) / static_cast<double>(n));
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const std::size_t stride = n / len;
    for (std::size_t i = 0; i < n; i += len)
      for (std::size_t k = 0; k < len / 2; ++k) {
        const std::complex<double> u = a[i + k];
        const std::complex<double> v = a[i + k + len / 2] * twiddle[k * stride];
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
  }
}

// The frequency in Hz of the strongest sine in samples taken at `rate`;
// 0 when there is nothing but silence.
inline double MeasureFrequency(const std::int16_t* samples, std::size_t count, double rate) {
  if (count < 3) return 0;
  std::size_t n = 1;
  while (n < 4 * count) n <<= 1;
  std::vector<std::complex<double>> a(n);
  const double pi = std::acos(-1.0);
  for (std::size_t i = 0; i < count; ++i) {
    const double w = 0.5 - 0.5 * std::cos(2 * pi * static_cast<double>(i) / static_cast<double>(count - 1));
    a[i] = w * samples[i];
  }
  Fft(a);
  std::size_t peak = 1;
  for (std::size_t k = 1; k + 1 < n / 2; ++k)
    if (std::abs(a[k]) > std::abs(a[peak])) peak = k;
  if (std::abs(a[peak]) == 0) return 0;
  const double l = std::log(std::abs(a[peak - 1]));
  const double c = std::log(std::abs(a[peak]));
  const double r = std::log(std::abs(a[peak + 1]));
  const double offset = 0.5 * (l - r) / (l - 2 * c + r);
  return (static_cast<double>(peak) + offset) * rate / static_cast<double>(n);
}

inline double MeasureFrequency(const std::vector<std::int16_t>& samples, double rate) {
  return MeasureFrequency(samples.data(), samples.size(), rate);
}

}  // namespace quelmora::test
