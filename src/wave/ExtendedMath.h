#pragma once

// Correctly rounded sine and cosine at extended precision: the result is the
// 64-bit-significand value nearest the exact sine (cosine) of the argument,
// ties to even, the same on every target and for both Extended types. Only
// integer arithmetic is used.
//
// Domain: |x| < 128 (the picture needs at most 11 pi for the sampler, 2 pi
// for the phase and 0.5 for the view). Outside it the result is +0 and a
// debug build asserts.
//
// Method: reduction x = k pi/2 + r with pi/2 to as many bits as the
// attempt carries; the Taylor series of sin or cos of |r| in fixed point;
// a bound on the error of the whole chain; and one rounding, accepted only
// when every value within the bound rounds to the same extended value.
// Otherwise the attempt is repeated with more bits (128, 256, 512, 1024).
// Every result that an attempt accepts is proven correctly rounded by that
// attempt's error bound; only an argument that even the 1024-bit attempt
// cannot decide gets its 1024-bit value rounded unproven, and that needs a
// sine within about 2^-900 units in the last place of a halfway point.
// Within the domain no argument comes nearer a multiple of pi/2 than 2^-65
// (the extended value nearest each k pi/2 comes closest, and the tests try
// them all), so after the reduction's worst cancellation the 256-bit
// attempt still carries more than 170 correct bits.

#include <cstdint>

#include "Extended.h"

namespace quelmora {

SoftExtended Sin(const SoftExtended& x);
SoftExtended Cos(const SoftExtended& x);
#if QUELMORA_HAVE_HARD_EXTENDED
HardExtended Sin(const HardExtended& x);
HardExtended Cos(const HardExtended& x);
#endif

namespace detail {

// sin (or cos) of the encoded argument. *words receives the width in
// 64-bit words of the fixed-point attempt that decided the rounding: 2 for
// the fast one, 4, 8 or 16 for the rare arguments whose sine lies very near
// a rounding boundary or very near 0, and 0 where no series was needed
// (zero, tiny arguments, outside the domain). *words may be null.
ExtendedBits SinCos(ExtendedBits x, bool cosine, int* words);

}  // namespace detail

}  // namespace quelmora
