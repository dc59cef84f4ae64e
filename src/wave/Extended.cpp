#include "Extended.h"

namespace quelmora {

SoftExtended Sqrt(const SoftExtended& a) {
  assert(!(a.neg_ && a.sig_ != 0) && "square root of a negative number");
  if (a.sig_ == 0 || a.neg_) return a;  // sqrt(-0) is -0
  // a = N * 2^(2h) with N = sig << 63 or sig << 64, whichever makes the
  // power even; then sqrt(a) = sqrt(N) * 2^h with sqrt(N) in [2^63, 2^64).
  std::uint64_t nh, nl;
  std::int32_t e;
  if ((a.exp_ & 1) == 0) {
    nh = a.sig_ >> 1;
    nl = a.sig_ << 63;
    e = a.exp_ / 2;
  } else {
    nh = a.sig_;
    nl = 0;
    e = (a.exp_ - 1) / 2;
  }
  // Integer square root, two bits of N at a time: q is the root of the bits
  // consumed so far and (rh:rl) the remainder N' - q^2, below 2q + 1 < 2^65.
  std::uint64_t q = 0, rh = 0, rl = 0;
  for (int i = 0; i < 64; ++i) {
    const std::uint64_t two = nh >> 62;
    nh = (nh << 2) | (nl >> 62);
    nl <<= 2;
    rh = (rh << 2) | (rl >> 62);
    rl = (rl << 2) | two;
    // Trial subtrahend 4q + 1 (up to 66 bits).
    const std::uint64_t th = q >> 62, tl = (q << 2) | 1;
    // Subtract when the remainder reaches it, without a branch: the
    // outcome is a coin toss for the branch predictor.
    const std::uint64_t take = (rh > th) | ((rh == th) & (rl >= tl));
    const std::uint64_t mask = std::uint64_t{0} - take;
    rh -= (th + (rl < tl ? 1u : 0u)) & mask;
    rl -= tl & mask;
    q = (q << 1) | take;
  }
  // The exact root lies in [q, q + 1); it is never a tie. Round up when
  // N > q^2 + q, that is when the remainder exceeds q.
  if (rh != 0 || rl > q) {
    if (++q == 0) {
      q = std::uint64_t{1} << 63;
      ++e;
    }
  }
  return SoftExtended::FromParts(false, e, q);
}

}  // namespace quelmora
