#include "ExtendedMath.h"

#include <cassert>

namespace quelmora {

namespace {

using std::uint64_t;
using wide::Clz64;
using wide::Mul64;
using wide::U128;

// Fixed point with N 64-bit words: value = w / 2^(64N - 8), w[0] the least
// significant word. Eight integer bits hold k pi/2 for the largest argument.
template <int N>
struct Fixed {
  uint64_t w[N];
};

template <int N>
constexpr int FracBits() {
  return 64 * N - 8;
}

constexpr int kMaxWords = 16;

// floor(pi/2 * 2^1016), most significant word first. Its first N words are
// pi/2 truncated to the N-word format.
constexpr uint64_t kHalfPi[kMaxWords] = {
    0x01921fb54442d184ull, 0x69898cc51701b839ull, 0xa252049c1114cf98ull, 0xe804177d4c762736ull,
    0x44a29410f31c6809ull, 0xbbdf2a33679a7486ull, 0x36605614dbe4be28ull, 0x6e9fc26adadaa384ull,
    0x8bc90b6aecc4bcfdull, 0x8de89885d34c6fdaull, 0xd617feb96de80d6full, 0xdbdc70d7f6b5133full,
    0x4b5d3e4822f8963full, 0xcc9250cca3d9c8b6ull, 0x7b8400f97142c77eull, 0x0b31b4906c38aba7ull,
};

// floor(2/pi * 2^64): only picks the quadrant, where an error of one is
// harmless (the series below converge for |r| up to pi/4 and a little more).
constexpr uint64_t kTwoOverPi = 0xa2f9836e4e441529ull;

template <int N>
Fixed<N> Zero() {
  Fixed<N> f{};
  return f;
}

template <int N>
Fixed<N> One() {
  Fixed<N> f{};
  f.w[N - 1] = uint64_t{1} << 56;
  return f;
}

template <int N>
bool IsZero(const Fixed<N>& a) {
  for (int i = 0; i < N; ++i)
    if (a.w[i]) return false;
  return true;
}

template <int N>
bool Less(const Fixed<N>& a, const Fixed<N>& b) {
  for (int i = N - 1; i >= 0; --i)
    if (a.w[i] != b.w[i]) return a.w[i] < b.w[i];
  return false;
}

// a - b for a >= b.
template <int N>
Fixed<N> Sub(const Fixed<N>& a, const Fixed<N>& b) {
  Fixed<N> r;
  uint64_t borrow = 0;
  for (int i = 0; i < N; ++i) {
    const uint64_t d = a.w[i] - b.w[i];
    const uint64_t b1 = a.w[i] < b.w[i];
    r.w[i] = d - borrow;
    borrow = b1 | (d < borrow);
  }
  return r;
}

// a + e for a small integer e (in units of the last place), without overflow.
template <int N>
Fixed<N> AddUlps(Fixed<N> a, uint64_t e) {
  for (int i = 0; i < N && e; ++i) {
    a.w[i] += e;
    e = a.w[i] < e ? 1 : 0;
  }
  return a;
}

// a - e for a small integer e <= a.
template <int N>
Fixed<N> SubUlps(Fixed<N> a, uint64_t e) {
  for (int i = 0; i < N && e; ++i) {
    const uint64_t before = a.w[i];
    a.w[i] -= e;
    e = before < e ? 1 : 0;
  }
  return a;
}

// a * k, exact for results below 256.
template <int N>
Fixed<N> MulSmall(const Fixed<N>& a, uint64_t k) {
  Fixed<N> r;
  uint64_t carry = 0;
  for (int i = 0; i < N; ++i) {
    const U128 p = Mul64(a.w[i], k);
    r.w[i] = p.lo + carry;
    carry = p.hi + (r.w[i] < carry ? 1 : 0);
  }
  return r;
}

// a * b truncated to the format: less than one unit in the last place below
// the exact product.
template <int N>
Fixed<N> Mul(const Fixed<N>& a, const Fixed<N>& b) {
  uint64_t p[2 * N] = {};
  for (int i = 0; i < N; ++i) {
    uint64_t carry = 0;
    for (int j = 0; j < N; ++j) {
      const U128 t = Mul64(a.w[i], b.w[j]);
      const uint64_t lo = t.lo + carry;
      const uint64_t c1 = lo < carry;
      const uint64_t s = p[i + j] + lo;
      const uint64_t c2 = s < lo;
      p[i + j] = s;
      carry = t.hi + c1 + c2;  // a*b + p + carry < 2^128: no overflow
    }
    p[i + N] = carry;
  }
  // Shift right by 64N - 8 bits = N - 1 words and 56 bits.
  Fixed<N> r;
  for (int i = 0; i < N; ++i) r.w[i] = (p[i + N - 1] >> 56) | (p[i + N] << 8);
  return r;
}

// The two-word product, which carries nearly all of a sine's cost, written
// out: the same truncated value as the loop above, in straight-line code
// the compiler keeps in registers.
template <>
QUELMORA_EXTENDED_INLINE Fixed<2> Mul<2>(const Fixed<2>& a, const Fixed<2>& b) {
  // The four partial products of the 256-bit product p3:p2:p1:p0.
  const U128 ll = Mul64(a.w[0], b.w[0]);
  const U128 lh = Mul64(a.w[0], b.w[1]);
  const U128 hl = Mul64(a.w[1], b.w[0]);
  const U128 hh = Mul64(a.w[1], b.w[1]);
  // Word 1: ll.hi + lh.lo + hl.lo, with its carries into word 2.
  uint64_t p1 = ll.hi + lh.lo;
  uint64_t c2 = p1 < lh.lo;
  p1 += hl.lo;
  c2 += p1 < hl.lo;
  // Word 2: lh.hi + hl.hi + hh.lo + carries, with its carries into word 3.
  uint64_t p2 = lh.hi + hl.hi;
  uint64_t c3 = p2 < hl.hi;
  p2 += hh.lo;
  c3 += p2 < hh.lo;
  p2 += c2;
  c3 += p2 < c2;
  const uint64_t p3 = hh.hi + c3;  // the product is below 2^256: no overflow
  // Shift right by 120 bits: one word and 56 bits.
  Fixed<2> r;
  r.w[0] = (p1 >> 56) | (p2 << 8);
  r.w[1] = (p2 >> 56) | (p3 << 8);
  return r;
}

// a / d truncated, for 0 < d < 2^32: in 32-bit digits, so that every step
// divides a 64-bit number.
template <int N>
Fixed<N> DivSmall(const Fixed<N>& a, uint64_t d) {
  Fixed<N> r;
  uint64_t rem = 0;
  for (int i = N - 1; i >= 0; --i) {
    const uint64_t hiPart = (rem << 32) | (a.w[i] >> 32);
    const uint64_t qh = hiPart / d;
    rem = hiPart - qh * d;
    const uint64_t loPart = (rem << 32) | (a.w[i] & 0xffffffffu);
    const uint64_t ql = loPart / d;
    rem = loPart - ql * d;
    r.w[i] = (qh << 32) | ql;
  }
  return r;
}

// The Taylor coefficients 1/(2i+1)! (sine) and 1/(2i)! (cosine), each less
// than 1.2 units in the last place below the exact value, up to the first
// that truncates to zero.
constexpr int kMaxTerms = 100;

template <int N>
struct Series {
  Fixed<N> sinC[kMaxTerms];
  Fixed<N> cosC[kMaxTerms];
  int sinCount = 0;
  int cosCount = 0;

  Series() {
    Fixed<N> c = One<N>();
    for (sinCount = 0; sinCount < kMaxTerms && !IsZero(c); ++sinCount) {
      sinC[sinCount] = c;
      const uint64_t i = static_cast<uint64_t>(sinCount) + 1;
      c = DivSmall(c, (2 * i) * (2 * i + 1));
    }
    c = One<N>();
    for (cosCount = 0; cosCount < kMaxTerms && !IsZero(c); ++cosCount) {
      cosC[cosCount] = c;
      const uint64_t i = static_cast<uint64_t>(cosCount) + 1;
      c = DivSmall(c, (2 * i - 1) * (2 * i));
    }
    assert(IsZero(c));
  }
};

template <int N>
const Series<N>& SeriesFor() {
  static const Series<N> s;
  return s;
}

// sum (-1)^i c_i u^i by Horner's rule. With u <= 0.62 and c_i / c_{i+1} >= 6,
// every partial sum stays positive and each step's error shrinks by u.
template <int N>
Fixed<N> Horner(const Fixed<N>* c, int count, const Fixed<N>& u) {
  Fixed<N> s = c[count - 1];
  for (int j = count - 2; j >= 0; --j) s = Sub(c[j], Mul(u, s));
  return s;
}

struct Rounded {
  bool ok;
  uint64_t sig;
  int exp;  // of the leading bit
};

// Rounds a positive fixed-point value to 64 bits, nearest even. Fails when
// the value is too small to carry a round bit.
template <int N>
Rounded Round(const Fixed<N>& y) {
  int t = N - 1;
  while (t >= 0 && y.w[t] == 0) --t;
  if (t < 0) return {false, 0, 0};
  int p = 64 * t + 63 - Clz64(y.w[t]);  // leading bit
  if (p < 64) return {false, 0, 0};
  const int low = p - 63;  // lowest bit kept
  const int lw = low / 64, lo = low % 64;
  uint64_t sig = y.w[lw] >> lo;
  if (lo) sig |= y.w[lw + 1] << (64 - lo);
  const int rb = low - 1;  // round bit
  const int rw = rb / 64, ro = rb % 64;
  const bool round = (y.w[rw] >> ro) & 1;
  bool sticky = ro > 0 && (y.w[rw] & ((uint64_t{1} << ro) - 1)) != 0;
  for (int i = 0; i < rw && !sticky; ++i) sticky = y.w[i] != 0;
  if (round && (sticky || (sig & 1))) {
    if (++sig == 0) {
      sig = uint64_t{1} << 63;
      ++p;
    }
  }
  return {true, sig, p - FracBits<N>()};
}

struct Attempt {
  bool ok;
  bool rNegative;  // x lies below k pi/2
  uint64_t sig;
  int exp;
};

// |sin r| (even quadrant) or cos r (odd quadrant) for x = k pi/2 + r, with
// x = sig * 2^(exp - 63) >= 2^-32 and exp <= 6.
template <int N>
Attempt Evaluate(uint64_t sig, int exp, uint64_t k, bool oddQuadrant) {
  constexpr int F = FracBits<N>();
  // x exactly: its lowest bit sits at exp - 63 >= -95 > -F.
  Fixed<N> x = Zero<N>();
  const int sh = exp - 63 + F;
  x.w[sh / 64] = sig << (sh % 64);
  if (sh % 64) x.w[sh / 64 + 1] = sig >> (64 - sh % 64);

  Fixed<N> halfPi;
  for (int i = 0; i < N; ++i) halfPi.w[i] = kHalfPi[N - 1 - i];
  // k pi/2 is at most k units in the last place below the exact value.
  const Fixed<N> kp = MulSmall(halfPi, k);
  const bool rNegative = Less(x, kp);
  const Fixed<N> r = rNegative ? Sub(kp, x) : Sub(x, kp);
  const Fixed<N> u = Mul(r, r);

  const Series<N>& s = SeriesFor<N>();
  const Fixed<N> y = oddQuadrant ? Horner(s.cosC, s.cosCount, u) : Mul(r, Horner(s.sinC, s.sinCount, u));

  // Error bound in units of the last place: r is off by at most k, u by
  // 1.6 k + 2, the series by about 12 + 2.1 k, the result by about
  // 3.1 k + 14. Four times that and more:
  const uint64_t e = 16 * k + 64;
  Attempt a{false, rNegative, 0, 0};
  const Rounded mid = Round(y);
  a.sig = mid.sig;
  a.exp = mid.exp;
  if (!mid.ok) return a;
  Fixed<N> eF = Zero<N>();
  eF.w[0] = e;
  if (Less(y, eF)) return a;
  const Rounded below = Round(SubUlps(y, e));
  const Rounded above = Round(AddUlps(y, e));
  a.ok = below.ok && above.ok && below.sig == above.sig && below.exp == above.exp;
  return a;
}

ExtendedBits Make(bool negative, int exp, uint64_t sig) {
  ExtendedBits b;
  b.signExponent = static_cast<std::uint16_t>((negative ? 0x8000u : 0u) | static_cast<unsigned>(exp + kExtendedBias));
  b.significand = sig;
  return b;
}

}  // namespace

namespace detail {

ExtendedBits SinCos(ExtendedBits x, bool cosine, int* words) {
  int dummy;
  if (!words) words = &dummy;
  *words = 0;
  const bool negative = (x.signExponent & 0x8000u) != 0;
  const int biased = x.signExponent & 0x7fff;
  const ExtendedBits one = Make(false, 0, uint64_t{1} << 63);
  // Zero, and |x| < 2^-32 (x87 subnormals included): sin x rounds to x and
  // cos x to 1, since x^2/6 and x^2/2 stay below half a unit in the last place.
  if (x.significand == 0 || biased == 0 || biased - kExtendedBias < -32) return cosine ? one : x;
  const int exp = biased - kExtendedBias;
  if (exp > 6) {
    assert(false && "sine or cosine argument outside |x| < 128");
    return ExtendedBits{};
  }
  const uint64_t sig = x.significand;

  // Quadrant: k = nearest integer to |x| * 2/pi.
  uint64_t k;
  if (exp < -1) {
    k = 0;
  } else {
    const U128 p = Mul64(sig, kTwoOverPi);  // |x| 2/pi = p * 2^(exp - 127)
    if (exp == -1)
      k = p.hi >> 63;
    else
      k = (p.hi + (uint64_t{1} << (62 - exp))) >> (63 - exp);
  }
  // sin(k pi/2 + r) is sin r, cos r, -sin r, -cos r for k = 0, 1, 2, 3
  // (mod 4); cos x = sin(x + pi/2).
  const unsigned q = static_cast<unsigned>((k + (cosine ? 1 : 0)) & 3);
  const bool odd = (q & 1) != 0;

  Attempt a = Evaluate<2>(sig, exp, k, odd);
  *words = 2;
  if (!a.ok) {
    a = Evaluate<4>(sig, exp, k, odd);
    *words = 4;
  }
  if (!a.ok) {
    a = Evaluate<8>(sig, exp, k, odd);
    *words = 8;
  }
  if (!a.ok) {
    // Neither this attempt nor the 8-word one was needed by any argument
    // the tests try (the nearest approaches to k pi/2 included); kept so
    // that a harder argument is still decided, by the 1016-bit value.
    a = Evaluate<16>(sig, exp, k, odd);
    *words = 16;
  }
  bool resultNegative = odd ? (q == 3) : (a.rNegative != (q == 2));
  if (!cosine) resultNegative = resultNegative != negative;
  return Make(resultNegative, a.exp, a.sig);
}

}  // namespace detail

namespace {
bool Tiny(const SoftExtended& x) { return x.IsZero() || x.Exponent() < -32; }
}  // namespace

SoftExtended Sin(const SoftExtended& x) {
  if (Tiny(x)) return x;
  return SoftExtended::FromBits(detail::SinCos(x.Bits(), false, nullptr));
}

SoftExtended Cos(const SoftExtended& x) {
  if (Tiny(x)) return SoftExtended(1);
  return SoftExtended::FromBits(detail::SinCos(x.Bits(), true, nullptr));
}

#if QUELMORA_HAVE_HARD_EXTENDED
HardExtended Sin(const HardExtended& x) { return HardExtended::FromBits(detail::SinCos(x.Bits(), false, nullptr)); }
HardExtended Cos(const HardExtended& x) { return HardExtended::FromBits(detail::SinCos(x.Bits(), true, nullptr)); }
#endif

}  // namespace quelmora
