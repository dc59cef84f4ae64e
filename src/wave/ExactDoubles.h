#pragma once

// Exact arithmetic on pairs of doubles, for shortcuts that decide what an
// extended chain stores as a double without running the chain: the
// portable extended type costs dozens of integer instructions per
// operation, a double operation one.
//
// A shortcut computes the chain's exact value as h + l (h the rounded
// double, l what that rounding dropped) with an error far below the
// chain's own roundings, and bounds the chain's distance from it by a
// margin. Where every value within the margin of h + l rounds to the same
// double, that double is what the chain stores, whatever its extended
// value and its double rounding; elsewhere (about one value in one or two
// hundred) the caller runs the chain.
//
// The transformations are exact only when each double operation is rounded
// once to double: no wider evaluation (a user checks FLT_EVAL_METHOD == 0),
// no fused multiply-add (the build keeps -ffp-contract=off).

#include <cmath>
#include <cstdint>
#include <cstring>

#include "Extended.h"

namespace quelmora::exact {

// a + b = *s + *e, *s the rounded sum (Knuth's two-sum).
inline void TwoSum(double a, double b, double* s, double* e) {
  const double sum = a + b;
  const double bb = sum - a;
  *e = (a - (sum - bb)) + (b - bb);
  *s = sum;
}

// a = *hi + *lo with at most 26 significant bits in each (Veltkamp's split).
inline void Split(double a, double* hi, double* lo) {
  const double c = 134217729.0 * a;  // 2^27 + 1
  *hi = c - (c - a);
  *lo = a - *hi;
}

// Zero or within [2^-400, 2^400]: products and sums of two such values, of
// their split halves and of their rounding errors neither overflow nor
// leave the normal range, so the transformations above stay exact.
inline bool Tame(double a) {
  const double m = std::fabs(a);
  return m == 0.0 || (m >= 0x1p-400 && m <= 0x1p400);
}

// Where every value within `margin` of h + l (h a rounded sum, l its exact
// error, |l| <= half an ulp of h) rounds to h: then *out = h and true. False
// for a zero h (whose sign the chain decides), a power of two (whose lower
// neighbour is nearer), and near the ends of the double range.
inline bool CertainRounding(double h, double l, double margin, double* out) {
  std::uint64_t bits;
  std::memcpy(&bits, &h, sizeof bits);
  const std::uint64_t field = (bits >> 52) & 0x7ff;
  if ((bits << 12) == 0 || field < 100 || field == 0x7ff) return false;
  const std::uint64_t halfUlpBits = (field - 53) << 52;  // 2^(exponent of h - 53)
  double halfUlp;
  std::memcpy(&halfUlp, &halfUlpBits, sizeof halfUlp);
  if (!(std::fabs(l) + margin < halfUlp)) return false;
  *out = h;
  return true;
}

// An extended value as doubles: value = h + l exactly (l is what rounding h
// to double dropped, at most 11 bits), h = hh + hl split for exact products.
struct SplitExtended {
  double h = 0, hh = 0, hl = 0, l = 0;
  bool usable = false;  // h Tame
};

template <class E>
SplitExtended SplitOf(const E& s) {
  SplitExtended r;
  r.h = static_cast<double>(s);
  r.l = static_cast<double>(s - E(r.h));  // exact: at most 11 bits, and no underflow where h is Tame
  Split(r.h, &r.hh, &r.hl);
  r.usable = Tame(r.h);
  return r;
}

}  // namespace quelmora::exact
