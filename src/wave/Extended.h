#pragma once

// Extended precision arithmetic: a binary floating-point value with a 64-bit
// significand, rounded to nearest with ties to even after every operation.
// This is the format of the x87 long double, in which the picture's
// intermediate values are carried.
//
// Two implementations with one interface:
//
//  - SoftExtended: integer arithmetic only, the same bits on every target.
//    Every operation is correctly rounded at 64 bits. Zeros carry a sign.
//    There are no infinities, NaNs or subnormal results: the exponent is
//    kept in an int32 and the callers stay far inside the x87 exponent
//    range (|exponent| <= 16382), where the results are bit for bit those of
//    the x87 unit. Division by zero and the square root of a negative
//    number are outside the contract (a debug build asserts).
//  - HardExtended: the x87 long double itself; only where long double is
//    that format (x86 with a 64-bit long double significand).
//
// quelmora::Extended is HardExtended where it exists and SoftExtended
// elsewhere, or SoftExtended everywhere when QUELMORA_SOFT_EXTENDED is
// defined. Both classes stay compiled on x86 so that one binary can run the
// same computation with both.
//
// The interface mirrors what `long double` code uses, so code moves over by
// replacing the type: `static_cast<long double>(d)` becomes `Extended(d)`,
// `static_cast<double>(e)` and `static_cast<std::int32_t>(e)` stay as they
// are (rounding to double, truncation toward zero), `std::sqrt(e)` becomes
// `Sqrt(e)`, and the operators +, -, *, /, unary -, and the comparisons work
// as before. Both operands of a binary operator must be Extended: the
// constructors are explicit so that no double sneaks into an expression
// without saying so.

#include <cassert>
#include <cfloat>
#include <cstdint>
#include <cstring>

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
#define QUELMORA_HAVE_HARD_EXTENDED 1
#else
#define QUELMORA_HAVE_HARD_EXTENDED 0
#endif

// QUELMORA_NO_INT128 forces the portable 64-bit code paths (tested on x86-64
// by a second test binary).
#if defined(__SIZEOF_INT128__) && !defined(QUELMORA_NO_INT128)
#define QUELMORA_HAVE_INT128 1
#else
#define QUELMORA_HAVE_INT128 0
#endif

namespace quelmora {

// The x87 encoding of an extended value: sign and exponent (bias 16383) in
// 16 bits, significand with its explicit leading bit in 64.
struct ExtendedBits {
  std::uint16_t signExponent = 0;
  std::uint64_t significand = 0;

  friend bool operator==(const ExtendedBits& a, const ExtendedBits& b) {
    return a.signExponent == b.signExponent && a.significand == b.significand;
  }
  friend bool operator!=(const ExtendedBits& a, const ExtendedBits& b) { return !(a == b); }
};

constexpr int kExtendedBias = 16383;

namespace wide {

// A 128-bit unsigned integer as two words.
struct U128 {
  std::uint64_t hi, lo;
};

inline int Clz64(std::uint64_t x) {  // x != 0
#if defined(__GNUC__)
  return __builtin_clzll(x);
#else
  int n = 0;
  while (!(x & (std::uint64_t{1} << 63))) {
    x <<= 1;
    ++n;
  }
  return n;
#endif
}

inline U128 Mul64(std::uint64_t a, std::uint64_t b) {
#if QUELMORA_HAVE_INT128
  const unsigned __int128 p = static_cast<unsigned __int128>(a) * b;
  return U128{static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
#else
  const std::uint64_t a0 = a & 0xffffffffu, a1 = a >> 32;
  const std::uint64_t b0 = b & 0xffffffffu, b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const std::uint64_t mid = (p00 >> 32) + (p01 & 0xffffffffu) + (p10 & 0xffffffffu);
  return U128{p11 + (p01 >> 32) + (p10 >> 32) + (mid >> 32), (mid << 32) | (p00 & 0xffffffffu)};
#endif
}

// (hi:lo) / d for a normalised divisor (top bit set) and hi < d, so that the
// quotient fits in 64 bits. Returns the quotient and stores the remainder.
inline std::uint64_t Div128(std::uint64_t hi, std::uint64_t lo, std::uint64_t d, std::uint64_t* rem) {
#if QUELMORA_HAVE_INT128
  const unsigned __int128 n = (static_cast<unsigned __int128>(hi) << 64) | lo;
  const std::uint64_t q = static_cast<std::uint64_t>(n / d);
  *rem = lo - q * d;
  return q;
#else
  // Long division in base 2^32 with a normalised divisor (Knuth's
  // algorithm D for a two-digit divisor).
  const std::uint64_t b = std::uint64_t{1} << 32;
  const std::uint64_t vn1 = d >> 32, vn0 = d & 0xffffffffu;
  const std::uint64_t un1 = lo >> 32, un0 = lo & 0xffffffffu;
  std::uint64_t q1 = hi / vn1, rhat = hi - q1 * vn1;
  while (q1 >= b || q1 * vn0 > ((rhat << 32) | un1)) {
    --q1;
    rhat += vn1;
    if (rhat >= b) break;
  }
  const std::uint64_t un21 = (hi << 32) + un1 - q1 * d;
  std::uint64_t q0 = un21 / vn1;
  rhat = un21 - q0 * vn1;
  while (q0 >= b || q0 * vn0 > ((rhat << 32) | un0)) {
    --q0;
    rhat += vn1;
    if (rhat >= b) break;
  }
  *rem = (un21 << 32) + un0 - q0 * d;
  return (q1 << 32) | q0;
#endif
}

}  // namespace wide

class SoftExtended {
 public:
  // +0.
  constexpr SoftExtended() = default;
  explicit SoftExtended(double d) { FromDouble(d); }  // exact
  explicit SoftExtended(std::int32_t i) {              // exact
    if (i == 0) return;
    neg_ = i < 0;
    const std::uint64_t m = neg_ ? std::uint64_t{0} - static_cast<std::uint64_t>(static_cast<std::int64_t>(i))
                                 : static_cast<std::uint64_t>(i);
    const int lz = wide::Clz64(m);
    sig_ = m << lz;
    exp_ = 63 - lz;
  }

  // Rounded to nearest double, ties to even: the second rounding of a value
  // that an extended operation has already rounded, as the x87 store does.
  // Too large for a double gives an infinity, too small a subnormal or zero.
  explicit operator double() const;
  // Truncation toward zero. Values beyond the int32 range give INT32_MIN,
  // the x87 "integer indefinite".
  explicit operator std::int32_t() const;

  // The x87 encoding, for values in the x87 normal range and zeros.
  ExtendedBits Bits() const {
    ExtendedBits b;
    b.signExponent = static_cast<std::uint16_t>(neg_ ? 0x8000u : 0u);
    if (sig_ == 0) return b;
    b.signExponent = static_cast<std::uint16_t>(b.signExponent | static_cast<std::uint16_t>(exp_ + kExtendedBias));
    b.significand = sig_;
    return b;
  }
  // Any finite x87 encoding; x87 subnormals become normalised values.
  static SoftExtended FromBits(ExtendedBits b) {
    SoftExtended r;
    r.neg_ = (b.signExponent & 0x8000u) != 0;
    if (b.significand == 0) return r;
    int e = static_cast<int>(b.signExponent & 0x7fffu);
    if (e == 0) e = 1;  // subnormal: the exponent of the smallest normal
    const int lz = wide::Clz64(b.significand);
    r.sig_ = b.significand << lz;
    r.exp_ = e - kExtendedBias - lz;
    return r;
  }
  // From sign, unbiased exponent of the leading bit, and a significand with
  // its top bit set (or 0 for a zero).
  static SoftExtended FromParts(bool negative, std::int32_t exponent, std::uint64_t significand) {
    SoftExtended r;
    r.neg_ = negative;
    r.exp_ = significand ? exponent : 0;
    r.sig_ = significand;
    return r;
  }
  // The extended value nearest pi.
  static SoftExtended Pi() { return FromParts(false, 1, 0xC90FDAA22168C235ull); }

  bool IsZero() const { return sig_ == 0; }
  bool SignBit() const { return neg_; }
  std::int32_t Exponent() const { return exp_; }
  std::uint64_t Significand() const { return sig_; }

  SoftExtended operator-() const {
    SoftExtended r = *this;
    r.neg_ = !neg_;
    return r;
  }
  friend SoftExtended operator+(const SoftExtended& a, const SoftExtended& b) { return Add(a, b, b.neg_); }
  friend SoftExtended operator-(const SoftExtended& a, const SoftExtended& b) { return Add(a, b, !b.neg_); }
  friend SoftExtended operator*(const SoftExtended& a, const SoftExtended& b) {
    const bool neg = a.neg_ != b.neg_;
    if (a.sig_ == 0 || b.sig_ == 0) return FromParts(neg, 0, 0);
    wide::U128 p = wide::Mul64(a.sig_, b.sig_);
    std::int32_t e = a.exp_ + b.exp_ + 1;
    if (!(p.hi >> 63)) {  // product in [2^126, 2^127)
      p.hi = (p.hi << 1) | (p.lo >> 63);
      p.lo <<= 1;
      --e;
    }
    return RoundPack(neg, e, p.hi, p.lo);
  }
  friend SoftExtended operator/(const SoftExtended& a, const SoftExtended& b) {
    assert(b.sig_ != 0 && "division by zero");
    const bool neg = a.neg_ != b.neg_;
    if (a.sig_ == 0 || b.sig_ == 0) return FromParts(neg, 0, 0);
    // Quotient of the significands scaled into [2^63, 2^64), then rounded by
    // comparing twice the remainder with the divisor.
    std::uint64_t hi, lo;
    std::int32_t e;
    if (a.sig_ >= b.sig_) {
      hi = a.sig_ >> 1;
      lo = a.sig_ << 63;
      e = a.exp_ - b.exp_;
    } else {
      hi = a.sig_;
      lo = 0;
      e = a.exp_ - b.exp_ - 1;
    }
    std::uint64_t rem;
    std::uint64_t q = wide::Div128(hi, lo, b.sig_, &rem);
    const std::uint64_t rest = b.sig_ - rem;  // rem < b, so no wrap
    if (rem > rest || (rem == rest && (q & 1))) {
      if (++q == 0) {
        q = std::uint64_t{1} << 63;
        ++e;
      }
    }
    return FromParts(neg, e, q);
  }
  // Correctly rounded square root.
  friend SoftExtended Sqrt(const SoftExtended& a);

  friend bool operator==(const SoftExtended& a, const SoftExtended& b) { return Compare(a, b) == 0; }
  friend bool operator!=(const SoftExtended& a, const SoftExtended& b) { return Compare(a, b) != 0; }
  friend bool operator<(const SoftExtended& a, const SoftExtended& b) { return Compare(a, b) < 0; }
  friend bool operator<=(const SoftExtended& a, const SoftExtended& b) { return Compare(a, b) <= 0; }
  friend bool operator>(const SoftExtended& a, const SoftExtended& b) { return Compare(a, b) > 0; }
  friend bool operator>=(const SoftExtended& a, const SoftExtended& b) { return Compare(a, b) >= 0; }

 private:
  void FromDouble(double d);

  // -1, 0 or 1; the two zeros are equal.
  static int Compare(const SoftExtended& a, const SoftExtended& b) {
    if (a.sig_ == 0 && b.sig_ == 0) return 0;
    if (a.sig_ == 0) return b.neg_ ? 1 : -1;
    if (b.sig_ == 0) return a.neg_ ? -1 : 1;
    if (a.neg_ != b.neg_) return a.neg_ ? -1 : 1;
    int mag = 0;
    if (a.exp_ != b.exp_)
      mag = a.exp_ < b.exp_ ? -1 : 1;
    else if (a.sig_ != b.sig_)
      mag = a.sig_ < b.sig_ ? -1 : 1;
    return a.neg_ ? -mag : mag;
  }

  // Rounds the 128-bit significand hi:lo (top bit of hi set) to 64 bits.
  static SoftExtended RoundPack(bool neg, std::int32_t e, std::uint64_t hi, std::uint64_t lo) {
    const std::uint64_t half = std::uint64_t{1} << 63;
    if (lo > half || (lo == half && (hi & 1))) {
      if (++hi == 0) {
        hi = half;
        ++e;
      }
    }
    return FromParts(neg, e, hi);
  }

  // a + b where b carries the sign bNeg (so that a - b is a + (-b)).
  static SoftExtended Add(const SoftExtended& a, const SoftExtended& b, bool bNeg) {
    if (b.sig_ == 0) {
      if (a.sig_ == 0) return FromParts(a.neg_ && bNeg, 0, 0);  // -0 only for -0 + -0
      return a;
    }
    if (a.sig_ == 0) return FromParts(bNeg, b.exp_, b.sig_);
    // x is the operand of larger magnitude.
    bool xNeg = a.neg_, yNeg = bNeg;
    const SoftExtended* x = &a;
    const SoftExtended* y = &b;
    if (a.exp_ < b.exp_ || (a.exp_ == b.exp_ && a.sig_ < b.sig_)) {
      x = &b;
      y = &a;
      xNeg = bNeg;
      yNeg = a.neg_;
    }
    // Both significands at bits 126..63 of 128, one bit of headroom; the
    // smaller one shifted right with every lost bit kept as a sticky bit 0.
    // 62 bits below the rounding position are ample for one rounding.
    const std::uint64_t xh = x->sig_ >> 1, xl = x->sig_ << 63;
    std::uint64_t yh = y->sig_ >> 1, yl = y->sig_ << 63;
    const std::int64_t d = static_cast<std::int64_t>(x->exp_) - y->exp_;
    if (d > 0) {
      if (d < 64) {
        const bool sticky = (yl << (64 - d)) != 0;
        yl = (yl >> d) | (yh << (64 - d)) | (sticky ? 1u : 0u);
        yh >>= d;
      } else if (d < 128) {
        const bool sticky = yl != 0 || (d > 64 && (yh << (128 - d)) != 0);
        yl = (d == 64 ? yh : yh >> (d - 64)) | (sticky ? 1u : 0u);
        yh = 0;
      } else {
        yl = 1;
        yh = 0;
      }
    }
    std::uint64_t rh, rl;
    if (xNeg == yNeg) {
      rl = xl + yl;
      rh = xh + yh + (rl < xl ? 1u : 0u);
    } else {
      rl = xl - yl;
      rh = xh - yh - (xl < yl ? 1u : 0u);
      if (rh == 0 && rl == 0) return SoftExtended();  // exact cancellation: +0
    }
    int lz = rh ? wide::Clz64(rh) : 64 + wide::Clz64(rl);
    if (lz >= 64) {
      rh = rl << (lz - 64);
      rl = 0;
    } else if (lz > 0) {
      rh = (rh << lz) | (rl >> (64 - lz));
      rl <<= lz;
    }
    return RoundPack(xNeg, x->exp_ + 1 - lz, rh, rl);
  }

  std::uint64_t sig_ = 0;  // 0 for a zero, otherwise the top bit is set
  std::int32_t exp_ = 0;   // value = sig_ * 2^(exp_ - 63)
  bool neg_ = false;
};

SoftExtended Sqrt(const SoftExtended& a);

inline void SoftExtended::FromDouble(double d) {
  std::uint64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  neg_ = (bits >> 63) != 0;
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  const std::uint64_t frac = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased == 0) {  // zero or subnormal
    if (frac == 0) return;
    const int lz = wide::Clz64(frac);
    sig_ = frac << lz;
    exp_ = -1022 - 52 + (63 - lz);
    return;
  }
  // Infinities and NaNs are outside the contract; they come out as huge
  // finite values.
  sig_ = (frac | (std::uint64_t{1} << 52)) << 11;
  exp_ = biased - 1023;
}

inline SoftExtended::operator double() const {
  std::uint64_t bits = neg_ ? std::uint64_t{1} << 63 : 0;
  if (sig_ != 0) {
    // Keep 53 bits (fewer for a subnormal result) and round the rest.
    int shift = 11;
    if (exp_ < -1022) shift = 11 - 1022 - exp_;  // subnormal: fixed unit 2^-1074
    std::uint64_t m;
    if (shift >= 65) {
      m = 0;  // below half the smallest subnormal
    } else if (shift == 64) {
      m = sig_ > (std::uint64_t{1} << 63) ? 1 : 0;  // half of the unit ties to 0
    } else {
      m = sig_ >> shift;
      const std::uint64_t rest = sig_ & ((std::uint64_t{1} << shift) - 1);
      const std::uint64_t half = std::uint64_t{1} << (shift - 1);
      if (rest > half || (rest == half && (m & 1))) ++m;
    }
    if (shift == 11) {
      // m in [2^52, 2^53]: its leading bit adds one to the exponent field, so
      // a carry out of the significand and an overflow to infinity both come
      // out right.
      if (exp_ > 1023) {
        bits |= std::uint64_t{0x7ff} << 52;
      } else {
        bits += (static_cast<std::uint64_t>(exp_ + 1022) << 52) + m;
      }
    } else {
      bits += m;  // a subnormal, or the smallest normal after a carry
    }
  }
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

inline SoftExtended::operator std::int32_t() const {
  if (sig_ == 0 || exp_ < 0) return 0;
  if (exp_ >= 31) return INT32_MIN;  // out of range; -2^31 itself is the same
  const std::int64_t m = static_cast<std::int64_t>(sig_ >> (63 - exp_));
  return static_cast<std::int32_t>(neg_ ? -m : m);
}

#if QUELMORA_HAVE_HARD_EXTENDED

// The x87 long double. Linux runs the x87 unit at 64-bit precision, so each
// operation is correctly rounded at 64 bits.
class HardExtended {
 public:
  constexpr HardExtended() = default;
  explicit HardExtended(double d) : v_(d) {}
  explicit HardExtended(std::int32_t i) : v_(i) {}

  explicit operator double() const { return static_cast<double>(v_); }
  explicit operator std::int32_t() const { return static_cast<std::int32_t>(v_); }

  ExtendedBits Bits() const {
    unsigned char raw[sizeof(long double)];
    std::memcpy(raw, &v_, sizeof v_);
    ExtendedBits b;
    std::memcpy(&b.significand, raw, 8);
    std::memcpy(&b.signExponent, raw + 8, 2);
    return b;
  }
  static HardExtended FromBits(ExtendedBits b) {
    unsigned char raw[sizeof(long double)] = {};
    std::memcpy(raw, &b.significand, 8);
    std::memcpy(raw + 8, &b.signExponent, 2);
    HardExtended r;
    std::memcpy(&r.v_, raw, sizeof r.v_);
    return r;
  }
  static HardExtended Pi() { return HardExtended(3.14159265358979323846264338327950288L); }
  explicit HardExtended(long double v) : v_(v) {}
  long double Value() const { return v_; }

  bool IsZero() const { return v_ == 0.0L; }

  HardExtended operator-() const { return HardExtended(-v_); }
  friend HardExtended operator+(HardExtended a, HardExtended b) { return HardExtended(a.v_ + b.v_); }
  friend HardExtended operator-(HardExtended a, HardExtended b) { return HardExtended(a.v_ - b.v_); }
  friend HardExtended operator*(HardExtended a, HardExtended b) { return HardExtended(a.v_ * b.v_); }
  friend HardExtended operator/(HardExtended a, HardExtended b) { return HardExtended(a.v_ / b.v_); }
  friend HardExtended Sqrt(HardExtended a) { return HardExtended(__builtin_sqrtl(a.v_)); }

  friend bool operator==(HardExtended a, HardExtended b) { return a.v_ == b.v_; }
  friend bool operator!=(HardExtended a, HardExtended b) { return a.v_ != b.v_; }
  friend bool operator<(HardExtended a, HardExtended b) { return a.v_ < b.v_; }
  friend bool operator<=(HardExtended a, HardExtended b) { return a.v_ <= b.v_; }
  friend bool operator>(HardExtended a, HardExtended b) { return a.v_ > b.v_; }
  friend bool operator>=(HardExtended a, HardExtended b) { return a.v_ >= b.v_; }

 private:
  long double v_ = 0.0L;
};

#endif  // QUELMORA_HAVE_HARD_EXTENDED

#if QUELMORA_HAVE_HARD_EXTENDED && !defined(QUELMORA_SOFT_EXTENDED)
using Extended = HardExtended;
#else
using Extended = SoftExtended;
#endif

}  // namespace quelmora
