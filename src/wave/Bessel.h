// The Bessel functions J_0, J_1 and J_2 in the extended type, without the
// platform's mathematics library: the same bits on every target and for both
// extended types, since only +, - and * of E are used, each correctly
// rounded at 64 bits, and one division each at the end.
//
// Method (Miller's backward recurrence): from an order N well above x, with
// J_{N+1} = 0 and J_N = 1, the recurrence J_{k-1} = k (2 / x) J_k - J_{k+1}
// runs down to J_0; the values it gives are the true ones times one unknown
// factor, which the identity J_0 + 2 (J_2 + J_4 + ...) = 1 removes. The
// recurrence grows downwards, where J_k is the dominant solution, so the
// error of the start dies out: with N the even number at or above
// 2 floor(x) + 30 it is below the rounding errors over the domain (with
// floor(x) + 20 + floor(x) / 2 it was not, 2^-53 at x = 20). Where the
// values grow past 2^256 they are all scaled by 2^-256 (exact), so nothing
// leaves the range of the x87 format.
//
// Domain: 0 < x <= 40 (the circle needs at most j(2, 11) = 36.86). The
// accuracy, checked against MPFR on every argument the circle's grid uses
// (tests/wave/BesselTest.cpp): within 2^-61 absolutely, and, where
// |J_m(x)| >= 1/8, within 16 units in the last place of the extended result
// (1/128 of a unit in the last place of a double).
#pragma once

#include <cstdint>

#include "Extended.h"

namespace quelmora {

template <class E>
struct BesselValues {
  E j0, j1, j2;
  const E& Order(int m) const { return m <= 0 ? j0 : (m == 1 ? j1 : j2); }
};

template <class E>
BesselValues<E> BesselJ012(const E& x) {
  const std::int32_t whole = static_cast<std::int32_t>(x);
  std::int32_t top = 2 * whole + 30;
  top += top & 1;
  const E twoOverX = E(2.0) / x;
  const E big(0x1p256), small(0x1p-256);
  E above(0.0);  // J_{k+1}
  E here(1.0);   // J_k, from k = top down
  E evenSum(0.0);  // J_2 + J_4 + ... once they are known
  E j1(0.0), j2(0.0);
  for (std::int32_t k = top; k >= 1; --k) {
    const E below = E(k) * twoOverX * here - above;  // J_{k-1}
    above = here;
    here = below;
    const std::int32_t order = k - 1;
    if (order == 2) j2 = here;
    if (order == 1) j1 = here;
    if (order >= 2 && (order & 1) == 0) evenSum = evenSum + here;
    if (here > big || here < -big) {
      here = here * small;
      above = above * small;
      evenSum = evenSum * small;
      j1 = j1 * small;
      j2 = j2 * small;
    }
  }
  const E norm = here + E(2.0) * evenSum;
  return BesselValues<E>{here / norm, j1 / norm, j2 / norm};
}

}  // namespace quelmora
