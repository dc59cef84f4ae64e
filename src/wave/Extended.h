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
// without saying so. StoredProduct(a, z) is static_cast<double>(a * Extended(z))
// for a double z, which the portable type does in one pass.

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

// The arithmetic of the portable type is a few dozen instructions per
// operation; calls would cost as much again.
#if defined(__GNUC__)
#define QUELMORA_EXTENDED_INLINE __attribute__((always_inline)) inline
#define QUELMORA_EXTENDED_OUTLINE __attribute__((noinline))
#else
#define QUELMORA_EXTENDED_INLINE inline
#define QUELMORA_EXTENDED_OUTLINE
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

// The reciprocal of a normalised divisor d (top bit set):
// floor((2^128 - 1) / d) - 2^64, which fits in 64 bits. An 8-bit table
// estimate refined by three Newton steps in integer arithmetic and one final
// adjustment, after Moller and Granlund, "Improved division by invariant
// integers" (IEEE Trans. Computers 60(2), 2011), algorithm 3: exact for every
// d, with multiplications only.
struct ReciprocalTable {
  std::uint16_t v[256];
  constexpr ReciprocalTable() : v() {
    for (int i = 0; i < 256; ++i) v[i] = static_cast<std::uint16_t>(((1u << 19) - 3u * (1u << 8)) / (256u + i));
  }
};
inline constexpr ReciprocalTable kReciprocalTable{};

inline std::uint64_t Reciprocal(std::uint64_t d) {
  const std::uint64_t d0 = d & 1;
  const std::uint64_t d40 = (d >> 24) + 1;
  const std::uint64_t d63 = (d >> 1) + d0;  // ceil(d / 2)
  const std::uint64_t v0 = kReciprocalTable.v[(d >> 55) - 256];
  const std::uint64_t v1 = (v0 << 11) - ((v0 * v0 * d40) >> 40) - 1;
  const std::uint64_t v2 = (v1 << 13) + ((v1 * ((std::uint64_t{1} << 60) - v1 * d40)) >> 47);
  const std::uint64_t e = ((v2 >> 1) & (std::uint64_t{0} - d0)) - v2 * d63;
  const std::uint64_t v3 = (v2 << 31) + (Mul64(v2, e).hi >> 1);
  // v4 = v3 - floor((v3 + 2^64 + 1) * d / 2^64), modulo 2^64.
  const U128 p = Mul64(v3, d);
  const std::uint64_t lo = p.lo + d;
  const std::uint64_t hi = p.hi + d + (lo < p.lo ? 1u : 0u);
  return v3 - hi;
}

// (hi:lo) / d for a normalised divisor d with its reciprocal v, and hi < d,
// so that the quotient fits in 64 bits. Returns the quotient and stores the
// remainder. Two multiplications and at most two corrections, the first
// without a branch (the same paper, algorithm 4).
inline std::uint64_t DivPreinv(std::uint64_t hi, std::uint64_t lo, std::uint64_t d, std::uint64_t v,
                               std::uint64_t* rem) {
  const U128 p = Mul64(v, hi);
  std::uint64_t q0 = p.lo + lo;
  std::uint64_t q1 = p.hi + hi + (q0 < p.lo ? 1u : 0u) + 1;
  std::uint64_t r = lo - q1 * d;
  const std::uint64_t over = std::uint64_t{0} - static_cast<std::uint64_t>(r > q0);  // all ones or 0
  q1 += over;  // q1 - 1 where r > q0
  r += d & over;
  if (r >= d) {  // rare
    ++q1;
    r -= d;
  }
  *rem = r;
  return q1;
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
  friend QUELMORA_EXTENDED_INLINE SoftExtended operator+(const SoftExtended& a, const SoftExtended& b) { return Add(a, b, b.neg_); }
  friend QUELMORA_EXTENDED_INLINE SoftExtended operator-(const SoftExtended& a, const SoftExtended& b) { return Add(a, b, !b.neg_); }
  friend QUELMORA_EXTENDED_INLINE SoftExtended operator*(const SoftExtended& a, const SoftExtended& b) {
    const bool neg = a.neg_ != b.neg_;
    if (a.sig_ == 0 || b.sig_ == 0) return FromParts(neg, 0, 0);
    wide::U128 p = wide::Mul64(a.sig_, b.sig_);
    // A product in [2^126, 2^127) moves up one place; without a branch, as
    // that is a coin toss.
    const std::uint64_t low = (p.hi >> 63) ^ 1;
    p.hi = (p.hi << low) | ((p.lo >> 63) & low);
    p.lo <<= low;
    const std::int32_t e = a.exp_ + b.exp_ + 1 - static_cast<std::int32_t>(low);
    return RoundPack(neg, e, p.hi, p.lo);
  }
  // A divisor with its reciprocal, for dividing many values by one: a / d
  // gives the same bits as a / d.Value(), with two multiplications in place of
  // the reciprocal's five.
  class Divisor {
   public:
    explicit Divisor(const SoftExtended& d)
        : sig_(d.sig_), inv_(d.sig_ ? wide::Reciprocal(d.sig_) : 0), exp_(d.exp_), neg_(d.neg_) {
      assert(d.sig_ != 0 && "division by zero");
    }
    SoftExtended Value() const { return FromParts(neg_, exp_, sig_); }

    friend QUELMORA_EXTENDED_INLINE SoftExtended operator/(const SoftExtended& a, const Divisor& b) {
      return b.Divide(a);
    }

   private:
    QUELMORA_EXTENDED_INLINE SoftExtended Divide(const SoftExtended& a) const {
      if (sig_ == 0) return FromParts(a.neg_ != neg_, 0, 0);  // as the plain division does
      return Quotient(a.sig_, a.exp_, a.neg_ != neg_, sig_, exp_, inv_);
    }
    std::uint64_t sig_, inv_;
    std::int32_t exp_;
    bool neg_;
  };

  friend QUELMORA_EXTENDED_INLINE SoftExtended operator/(const SoftExtended& a, const SoftExtended& b) {
    assert(b.sig_ != 0 && "division by zero");
    if (b.sig_ == 0) return FromParts(a.neg_ != b.neg_, 0, 0);
    return Quotient(a.sig_, a.exp_, a.neg_ != b.neg_, b.sig_, b.exp_, wide::Reciprocal(b.sig_));
  }
  // Correctly rounded square root.
  friend SoftExtended Sqrt(const SoftExtended& a);
  // static_cast<double>(a * SoftExtended(z)): the product rounded to
  // extended, then to double, in one pass without packing the extended
  // value in between.
  friend double StoredProduct(const SoftExtended& a, double z);

  friend bool operator==(const SoftExtended& a, const SoftExtended& b) { return Compare(a, b) == 0; }
  friend bool operator!=(const SoftExtended& a, const SoftExtended& b) { return Compare(a, b) != 0; }
  friend bool operator<(const SoftExtended& a, const SoftExtended& b) { return Compare(a, b) < 0; }
  friend bool operator<=(const SoftExtended& a, const SoftExtended& b) { return Compare(a, b) <= 0; }
  friend bool operator>(const SoftExtended& a, const SoftExtended& b) { return Compare(a, b) > 0; }
  friend bool operator>=(const SoftExtended& a, const SoftExtended& b) { return Compare(a, b) >= 0; }

 private:
  void FromDouble(double d);
  std::uint64_t Narrow(std::uint64_t bits) const;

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

  // The quotient of a = as * 2^(ae - 63) by a non-zero b = bs * 2^(be - 63),
  // where inv is the reciprocal of bs, with the sign neg.
  QUELMORA_EXTENDED_INLINE static SoftExtended Quotient(std::uint64_t as, std::int32_t ae, bool neg, std::uint64_t bs,
                                                       std::int32_t be, std::uint64_t inv) {
    if (as == 0) return FromParts(neg, 0, 0);
    // Quotient of the significands scaled into [2^63, 2^64) (the dividend
    // moves down one place where it is not below the divisor), then rounded
    // by comparing twice the remainder with the divisor; no branch.
    const std::uint64_t ge = static_cast<std::uint64_t>(as >= bs);
    const std::uint64_t hi = as >> ge, lo = (as << 63) & (std::uint64_t{0} - ge);
    std::int32_t e = ae - be - 1 + static_cast<std::int32_t>(ge);
    std::uint64_t rem;
    std::uint64_t q = wide::DivPreinv(hi, lo, bs, inv, &rem);
    const std::uint64_t rest = bs - rem;  // rem < b, so no wrap
    q += static_cast<std::uint64_t>(rem > rest) | (static_cast<std::uint64_t>(rem == rest) & q & 1);
    const std::uint64_t carry = static_cast<std::uint64_t>(q == 0);
    q |= carry << 63;
    e += static_cast<std::int32_t>(carry);
    return FromParts(neg, e, q);
  }

  // Rounds the 128-bit significand hi:lo (top bit of hi set) to 64 bits,
  // without a branch: up when the first dropped bit is set and either a later
  // one or the last kept bit is; a carry out of the top gives 2^63 one binade
  // up.
  QUELMORA_EXTENDED_INLINE static SoftExtended RoundPack(bool neg, std::int32_t e, std::uint64_t hi, std::uint64_t lo) {
    const std::uint64_t up = (lo >> 63) & (static_cast<std::uint64_t>((lo << 1) != 0) | (hi & 1));
    hi += up;
    const std::uint64_t carry = static_cast<std::uint64_t>(hi == 0);
    hi |= carry << 63;
    return FromParts(neg, e + static_cast<std::int32_t>(carry), hi);
  }

  // a + b where b carries the sign bNeg (so that a - b is a + (-b)).
  //
  // The common case, two non-zero operands whose exponents differ by less
  // than 64, runs without a data-dependent branch: the larger magnitude and
  // the subtraction are chosen by masks. Both significands fit into one
  // 128-bit window then, so the sum is exact before its one rounding.
  QUELMORA_EXTENDED_INLINE static SoftExtended Add(const SoftExtended& a, const SoftExtended& b, bool bNeg) {
    const std::int64_t diff = static_cast<std::int64_t>(a.exp_) - b.exp_;
    const std::uint64_t dist = static_cast<std::uint64_t>(diff < 0 ? -diff : diff);
    if ((a.sig_ == 0) | (b.sig_ == 0) | (dist >= 64)) return AddGeneral(a, b, bNeg);
    // x is the operand of larger magnitude.
    const bool swap = (diff < 0) | ((diff == 0) & (a.sig_ < b.sig_));
    const std::uint64_t xs = swap ? b.sig_ : a.sig_, ys = swap ? a.sig_ : b.sig_;
    const std::int32_t xe = swap ? b.exp_ : a.exp_;
    const bool xNeg = swap ? bNeg : a.neg_;
    // x at bits 126..63, y shifted right by dist below it; nothing is lost.
    const std::uint64_t xh = xs >> 1, xl = xs << 63;
    std::uint64_t yh = (ys >> 1) >> dist, yl = ys << (63 - dist);
    // Subtraction adds the two's complement of y.
    const std::uint64_t sub = static_cast<std::uint64_t>(a.neg_ != bNeg);
    const std::uint64_t mask = std::uint64_t{0} - sub;
    yh ^= mask;
    yl ^= mask;
    std::uint64_t rl = xl + yl;
    std::uint64_t rh = xh + yh + static_cast<std::uint64_t>(rl < xl);
    const std::uint64_t rl2 = rl + sub;
    rh += static_cast<std::uint64_t>(rl2 < rl);
    rl = rl2;
    if (rh == 0) {  // cancellation of 64 bits or more, or exact
      if (rl == 0) return SoftExtended();  // exact cancellation: +0
      const int lz = wide::Clz64(rl);
      return RoundPack(xNeg, xe + 1 - 64 - lz, rl << lz, 0);
    }
    const int lz = wide::Clz64(rh);  // 0 or 1 for a sum, up to 63 after cancellation
    rh = (rh << lz) | ((rl >> 1) >> (63 - lz));
    rl <<= lz;
    return RoundPack(xNeg, xe + 1 - lz, rh, rl);
  }

  // Any operands: zeros, and exponents 64 or more apart.
  QUELMORA_EXTENDED_OUTLINE static SoftExtended AddGeneral(const SoftExtended& a, const SoftExtended& b, bool bNeg) {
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

QUELMORA_EXTENDED_INLINE void SoftExtended::FromDouble(double d) {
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

QUELMORA_EXTENDED_INLINE SoftExtended::operator double() const {
  std::uint64_t bits = neg_ ? std::uint64_t{1} << 63 : 0;
  if (sig_ != 0 && exp_ >= -1022 && exp_ <= 1023) {
    // A normal double (or, after a carry at the top, an infinity): keep 53
    // bits and round the 11 below them to nearest even, without a branch.
    // m is in [2^52, 2^53]: its leading bit adds one to the exponent field,
    // so a carry out of the significand comes out right.
    const std::uint64_t m = sig_ >> 11;
    const std::uint64_t up = (sig_ >> 10) & (static_cast<std::uint64_t>((sig_ & 0x3ff) != 0) | m) & 1;
    bits += (static_cast<std::uint64_t>(exp_ + 1022) << 52) + m + up;
  } else if (sig_ != 0) {
    bits = Narrow(bits);
  }
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

// Rounds a value outside the normal range of double: a subnormal, zero or
// infinity, added to the sign bit in bits.
QUELMORA_EXTENDED_OUTLINE inline std::uint64_t SoftExtended::Narrow(std::uint64_t bits) const {
  if (exp_ > 1023) return bits | (std::uint64_t{0x7ff} << 52);
  // Keep the bits at or above 2^-1074 and round the rest.
  const int shift = 11 - 1022 - exp_;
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
  return bits + m;  // a subnormal, or the smallest normal after a carry
}

// For a normal z and a result in the normal range of double: the two
// roundings of operator* and operator double, in that order, on the 128-bit
// product; zeros, subnormal z and results beyond take the two steps.
QUELMORA_EXTENDED_INLINE double StoredProduct(const SoftExtended& a, double z) {
  std::uint64_t bits;
  std::memcpy(&bits, &z, sizeof bits);
  const std::uint64_t field = (bits >> 52) & 0x7ff;
  if ((a.sig_ == 0) | (field == 0) | (field == 0x7ff)) return static_cast<double>(a * SoftExtended(z));
  const std::uint64_t sign = (bits ^ (static_cast<std::uint64_t>(a.neg_) << 63)) & (std::uint64_t{1} << 63);
  wide::U128 p = wide::Mul64(a.sig_, (bits << 11) | (std::uint64_t{1} << 63));
  // To extended, as operator*: normalised, then rounded at 64 bits.
  const std::uint64_t low = (p.hi >> 63) ^ 1;
  std::uint64_t hi = (p.hi << low) | ((p.lo >> 63) & low);
  const std::uint64_t lo = p.lo << low;
  const std::uint64_t up = (lo >> 63) & (static_cast<std::uint64_t>((lo << 1) != 0) | (hi & 1));
  hi += up;
  const std::uint64_t carry = static_cast<std::uint64_t>(hi == 0);
  hi |= carry << 63;
  const std::int32_t e = a.exp_ + static_cast<std::int32_t>(field) - 1023 + 1 - static_cast<std::int32_t>(low) +
                         static_cast<std::int32_t>(carry);
  if (e < -1022 || e > 1023) return static_cast<double>(SoftExtended::FromParts(sign != 0, e, hi));
  // To double, as operator double.
  const std::uint64_t m = hi >> 11;
  const std::uint64_t up2 = (hi >> 10) & (static_cast<std::uint64_t>((hi & 0x3ff) != 0) | m) & 1;
  const std::uint64_t out = sign + (static_cast<std::uint64_t>(e + 1022) << 52) + m + up2;
  double d;
  std::memcpy(&d, &out, sizeof d);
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
  // The same interface as SoftExtended::Divisor; the x87 unit divides anyway.
  class Divisor {
   public:
    explicit Divisor(HardExtended d) : d_(d.v_) {}
    HardExtended Value() const { return HardExtended(d_); }
    friend HardExtended operator/(HardExtended a, const Divisor& b) { return HardExtended(a.Value() / b.d_); }

   private:
    long double d_;
  };
  friend HardExtended Sqrt(HardExtended a) { return HardExtended(__builtin_sqrtl(a.v_)); }
  friend double StoredProduct(HardExtended a, double z) { return static_cast<double>(a.v_ * static_cast<long double>(z)); }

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
