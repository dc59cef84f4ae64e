#pragma once

// Shared by the tests of the extended type and of its sine: random operands,
// readable encodings, and MPFR (at 64 bits, round to nearest) as the
// reference where it is available.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "Extended.h"

#if QUELMORA_HAVE_MPFR
#include <mpfr.h>
#endif

namespace quelmora::test {

// Random cases per check are multiplied by QUELMORA_EXTENDED_SCALE (default
// 1): above 1 for a long run, a fraction such as 0.1 for a run under
// emulation. At least one case is always left.
inline std::uint64_t Scaled(std::uint64_t base) {
  const char* s = std::getenv("QUELMORA_EXTENDED_SCALE");
  const double k = s ? std::strtod(s, nullptr) : 1.0;
  if (!(k > 0)) return base;
  const double n = static_cast<double>(base) * k;
  return n < 1 ? 1 : static_cast<std::uint64_t>(n);
}

inline std::string Hex(ExtendedBits b) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04x:%016llx", static_cast<unsigned>(b.signExponent),
                static_cast<unsigned long long>(b.significand));
  return buf;
}

inline ExtendedBits Encode(bool negative, int exponent, std::uint64_t significand) {
  return SoftExtended::FromParts(negative, exponent, significand).Bits();
}

// Random operands. Half the significands are uniform; the other half are
// runs of ones and zeros, which reach the carries of rounding, the borrows
// of cancellation and the exact cases far more often than uniform bits.
class Operands {
 public:
  explicit Operands(std::uint64_t seed) : rng_(seed) {}

  std::uint64_t Bits() { return rng_(); }
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool Coin() { return (rng_() >> 40) & 1; }

  std::uint64_t Significand() {
    std::uint64_t m;
    if (Coin()) {
      m = rng_();
    } else {
      m = 0;
      int pos = 0;
      bool bit = Coin();
      while (pos < 64) {
        const int run = Int(1, 24);
        for (int i = 0; i < run && pos < 64; ++i, ++pos) m = (m << 1) | (bit ? 1u : 0u);
        bit = !bit;
      }
    }
    return m | (std::uint64_t{1} << 63);
  }

  // A non-zero value with an exponent in [lo, hi] and a random sign.
  ExtendedBits Value(int lo, int hi) { return Encode(Coin(), Int(lo, hi), Significand()); }

 private:
  std::mt19937_64 rng_;
};

#if QUELMORA_HAVE_MPFR

// An MPFR number with a 64-bit significand.
class Mpfr64 {
 public:
  Mpfr64() { mpfr_init2(v_, 64); }
  explicit Mpfr64(ExtendedBits b) : Mpfr64() { Set(b); }
  ~Mpfr64() { mpfr_clear(v_); }
  Mpfr64(const Mpfr64&) = delete;
  Mpfr64& operator=(const Mpfr64&) = delete;

  mpfr_ptr get() { return v_; }

  void Set(ExtendedBits b) {
    const SoftExtended s = SoftExtended::FromBits(b);
    if (s.IsZero()) {
      mpfr_set_zero(v_, s.SignBit() ? -1 : 1);
      return;
    }
    mpfr_set_uj_2exp(v_, s.Significand(), s.Exponent() - 63, MPFR_RNDN);  // exact
    if (s.SignBit()) mpfr_neg(v_, v_, MPFR_RNDN);
  }

  // The value, already rounded to 64 bits, as an x87 encoding.
  ExtendedBits Get() const {
    const bool negative = mpfr_signbit(v_) != 0;
    if (mpfr_zero_p(v_)) return Encode(negative, 0, 0);
    mpz_t z;
    mpz_init(z);
    const mpfr_exp_t e = mpfr_get_z_2exp(z, v_);
    mpz_abs(z, z);
    // z has exactly 64 bits: value = z * 2^e.
    const std::uint64_t sig = mpz_get_ui(z);
    const int bits = static_cast<int>(mpz_sizeinbase(z, 2));
    mpz_clear(z);
    return Encode(negative, static_cast<int>(e) + bits - 1, sig << (64 - bits));
  }

 private:
  mpfr_t v_;
};

#endif  // QUELMORA_HAVE_MPFR

}  // namespace quelmora::test
