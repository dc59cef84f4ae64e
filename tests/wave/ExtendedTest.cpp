// The portable extended type against the x87 unit, bit for bit, and against
// MPFR at 64 bits where there is no x87 unit.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "Extended.h"
#include "ExtendedTestSupport.h"

namespace {

using quelmora::ExtendedBits;
using quelmora::SoftExtended;
using quelmora::test::Encode;
using quelmora::test::Hex;
using quelmora::test::Operands;
using quelmora::test::Scaled;

constexpr int kMaxExp = 16383;

std::uint64_t DoubleBits(double d) {
  std::uint64_t b;
  std::memcpy(&b, &d, sizeof b);
  return b;
}

[[maybe_unused]] double FromDoubleBits(std::uint64_t b) {
  double d;
  std::memcpy(&d, &b, sizeof d);
  return d;
}

// Operand ranges of the random binary operations.
struct Range {
  const char* name;
  int lo, hi;     // exponent of the first operand
  int dlo, dhi;   // exponent of the second: relative to the first, or absolute
  bool relative;
};

const Range kRanges[] = {
    {"picture", -70, 12, -80, 80, true},         // the sampler's and the projection's magnitudes
    {"wide", -8000, 8000, -8000, 8000, false},  // results stay inside the x87 normal range
    {"close", -20, 20, -2, 2, true},            // cancellation and carries into a new binade
    {"sticky", -20, 20, -131, -60, true},       // the smaller operand shifted out partly or entirely
};

// The second operand for the first one in a range.
ExtendedBits SecondOperand(Operands& gen, const Range& range, ExtendedBits a) {
  const int base = range.relative ? (a.signExponent & 0x7fff) - kMaxExp : 0;
  return Encode(gen.Coin(), base + gen.Int(range.dlo, range.dhi), gen.Significand());
}

// Operands of StoredProduct (an extended value times a double, stored as a
// double), case i: ordinary products; products exactly on a tie of the
// rounding to extended (z = 1.5 * 2^k times an odd significand) or of the
// rounding to double (the low 11 bits 0x400, one either side), and both at
// once; results beyond the double range and in its subnormal range; zeros
// of either sign and subnormal z.
struct ProductCase {
  ExtendedBits a;
  double z;
};

[[maybe_unused]] ProductCase StoredProductCase(Operands& gen, std::uint64_t i) {
  const auto scaled = [&](double m, int lo, int hi) { return std::ldexp(gen.Coin() ? -m : m, gen.Int(lo, hi)); };
  const auto nearTie = [&] {
    return (gen.Significand() & ~std::uint64_t{0x7ff}) | static_cast<std::uint64_t>(0x400 + gen.Int(-1, 1));
  };
  switch (i % 6) {
    case 0:
      return {gen.Value(-70, 12), scaled(1.0 + std::ldexp(static_cast<double>(gen.Bits() >> 12), -52), -60, 60)};
    case 1:
      return {Encode(gen.Coin(), gen.Int(-40, 40), gen.Significand() | 1), scaled(1.5, -40, 40)};
    case 2:
      return {Encode(gen.Coin(), gen.Int(-40, 40), nearTie()), scaled(1.0, -40, 40)};
    case 3:
      return {Encode(gen.Coin(), gen.Int(-40, 40), nearTie() | 1),
              scaled(gen.Coin() ? 1.5 : 1.0 + std::ldexp(gen.Int(1, 7), -52), -40, 40)};
    case 4:  // results from below the subnormals to beyond the largest double
      return {gen.Value(-600, 600), scaled(1.0 + std::ldexp(static_cast<double>(gen.Bits() >> 12), -52), -700, 700)};
    default: {
      const double zs[] = {0.0, -0.0, 5e-324, -2.5e-320, 1e-310, 3.0};
      const ExtendedBits zero = Encode(gen.Coin(), 0, 0);
      return {gen.Int(0, 2) == 0 ? zero : gen.Value(-10, 10), zs[gen.Int(0, 5)]};
    }
  }
}

// ---------------------------------------------------------------------------
// Against the x87 unit.

#if QUELMORA_HAVE_HARD_EXTENDED

using quelmora::HardExtended;

struct BinaryOp {
  const char* name;
  std::function<SoftExtended(SoftExtended, SoftExtended)> soft;
  std::function<HardExtended(HardExtended, HardExtended)> hard;
};

const std::vector<BinaryOp>& BinaryOps() {
  static const std::vector<BinaryOp> ops = {
      {"+", [](SoftExtended a, SoftExtended b) { return a + b; }, [](HardExtended a, HardExtended b) { return a + b; }},
      {"-", [](SoftExtended a, SoftExtended b) { return a - b; }, [](HardExtended a, HardExtended b) { return a - b; }},
      {"*", [](SoftExtended a, SoftExtended b) { return a * b; }, [](HardExtended a, HardExtended b) { return a * b; }},
      {"/", [](SoftExtended a, SoftExtended b) { return a / b; }, [](HardExtended a, HardExtended b) { return a / b; }},
  };
  return ops;
}

// Checks one operation on the encoded operands; returns false on a mismatch
// (reported once per operation by the caller's count).
::testing::AssertionResult SameBinary(const BinaryOp& op, ExtendedBits a, ExtendedBits b) {
  const ExtendedBits soft = op.soft(SoftExtended::FromBits(a), SoftExtended::FromBits(b)).Bits();
  const ExtendedBits hard = op.hard(HardExtended::FromBits(a), HardExtended::FromBits(b)).Bits();
  if (soft == hard) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << Hex(a) << " " << op.name << " " << Hex(b) << ": soft " << Hex(soft)
                                       << ", x87 " << Hex(hard);
}

TEST(SoftExtendedAgainstX87, BinaryOperationsOnRandomOperands) {
  Operands gen(1);
  const std::uint64_t n = Scaled(500000);
  for (const Range& range : kRanges) {
    for (const BinaryOp& op : BinaryOps()) {
      int failures = 0;
      for (std::uint64_t i = 0; i < n && failures < 5; ++i) {
        const ExtendedBits a = gen.Value(range.lo, range.hi);
        const ExtendedBits b = SecondOperand(gen, range, a);
        const auto same = SameBinary(op, a, b);
        if (!same) ++failures;
        EXPECT_TRUE(same) << "range " << range.name;
      }
    }
  }
}

// Operands whose exact result lies exactly halfway between two extended
// values, or one unit of the remainder beside that point.
TEST(SoftExtendedAgainstX87, HalfwayCasesRoundToEven) {
  Operands gen(2);
  const auto& ops = BinaryOps();
  const BinaryOp& add = ops[0];
  const BinaryOp& sub = ops[1];
  const BinaryOp& mul = ops[2];
  const BinaryOp& div = ops[3];
  const std::uint64_t n = Scaled(100000);
  for (std::uint64_t i = 0; i < n; ++i) {
    // a +- half a unit of a (and of the binade below, for a power of two),
    // and values just beside those.
    const int e = gen.Int(-40, 40);
    std::uint64_t sig = gen.Significand();
    if (i % 8 == 0) sig = std::uint64_t{1} << 63;
    const ExtendedBits a = Encode(gen.Coin(), e, sig);
    for (int shift : {64, 65}) {
      for (std::uint64_t hs : {std::uint64_t{1} << 63, (std::uint64_t{1} << 63) | 1, ~std::uint64_t{0}}) {
        const ExtendedBits h = Encode(gen.Coin(), e - shift, hs);
        ASSERT_TRUE(SameBinary(add, a, h));
        ASSERT_TRUE(SameBinary(sub, a, h));
      }
    }
    // Products of two odd 33-bit integers have 65 or 66 bits: with 65 the
    // last bit is exactly half a unit.
    const std::uint64_t p = (std::uint64_t{1} << 32) | gen.Bits() | 1;
    const std::uint64_t q = (std::uint64_t{1} << 32) | (gen.Bits() & 0xffffffffu) | 1;
    const ExtendedBits pa = Encode(gen.Coin(), gen.Int(-30, 30), (p & 0x1ffffffffull) << 31);
    const ExtendedBits qa = Encode(gen.Coin(), gen.Int(-30, 30), q << 31);
    ASSERT_TRUE(SameBinary(mul, pa, qa));
    // A quotient is never exactly halfway; the nearest it comes is a
    // remainder of 1 beside it: a * 2^s = t * b +- 1, with s = 65 for a < b
    // and s = 64 for a >= b. Solve a = +-2^-s (mod b) for an odd divisor b.
    const std::uint64_t b = gen.Significand() | 1;
    const unsigned __int128 inv2 = (static_cast<unsigned __int128>(b) + 1) / 2;  // 1/2 mod b
    unsigned __int128 x = 1;
    for (int k = 0; k < 64; ++k) x = x * inv2 % b;
    for (int s : {64, 65}) {
      if (s == 65) x = x * inv2 % b;
      for (unsigned __int128 r : {x, static_cast<unsigned __int128>(b) - x}) {
        unsigned __int128 aa = r;
        while (aa < (static_cast<unsigned __int128>(1) << 63)) aa += b;
        if (aa >> 64) continue;
        const ExtendedBits na = Encode(gen.Coin(), gen.Int(-30, 30), static_cast<std::uint64_t>(aa));
        const ExtendedBits nb = Encode(gen.Coin(), gen.Int(-30, 30), b);
        ASSERT_TRUE(SameBinary(div, na, nb));
      }
    }
  }
}

TEST(SoftExtendedAgainstX87, SignedZerosAndExactCancellation) {
  const ExtendedBits pz = Encode(false, 0, 0), nz = Encode(true, 0, 0);
  Operands gen(3);
  std::vector<ExtendedBits> values = {pz, nz};
  for (int i = 0; i < 50; ++i) values.push_back(gen.Value(-30, 30));
  for (const BinaryOp& op : BinaryOps()) {
    for (ExtendedBits a : values) {
      for (ExtendedBits b : values) {
        if (op.name[0] == '/' && SoftExtended::FromBits(b).IsZero()) continue;
        ASSERT_TRUE(SameBinary(op, a, b));
      }
    }
  }
  for (ExtendedBits a : values) {
    // x - x and x + (-x) are +0; -x of a zero flips its sign.
    const ExtendedBits na = (-SoftExtended::FromBits(a)).Bits();
    ASSERT_EQ(na, (-HardExtended::FromBits(a)).Bits());
    ASSERT_TRUE(SameBinary(BinaryOps()[1], a, a));
    ASSERT_TRUE(SameBinary(BinaryOps()[0], a, na));
  }
  // sqrt keeps the sign of a zero; conversions keep it both ways.
  EXPECT_EQ(Sqrt(SoftExtended::FromBits(nz)).Bits(), Sqrt(HardExtended::FromBits(nz)).Bits());
  EXPECT_EQ(Sqrt(SoftExtended::FromBits(pz)).Bits(), Sqrt(HardExtended::FromBits(pz)).Bits());
  EXPECT_EQ(SoftExtended(-0.0).Bits(), HardExtended(-0.0).Bits());
  EXPECT_EQ(SoftExtended(std::int32_t{0}).Bits(), HardExtended(std::int32_t{0}).Bits());
  EXPECT_EQ(DoubleBits(static_cast<double>(SoftExtended::FromBits(nz))),
            DoubleBits(static_cast<double>(HardExtended::FromBits(nz))));
  // Nearly exact cancellation: equal exponents, significands a few units
  // apart, so the result is renormalised by up to 63 places.
  for (int i = 0; i < 100000; ++i) {
    const ExtendedBits a = gen.Value(-30, 30);
    ExtendedBits b = a;
    b.significand = (a.significand - (gen.Bits() >> gen.Int(1, 63))) | (std::uint64_t{1} << 63);
    ASSERT_TRUE(SameBinary(BinaryOps()[1], a, b));
    b.signExponent ^= 0x8000;
    ASSERT_TRUE(SameBinary(BinaryOps()[0], a, b));
  }
}

TEST(SoftExtendedAgainstX87, SquareRoot) {
  Operands gen(4);
  const std::uint64_t n = Scaled(1000000);
  for (std::uint64_t i = 0; i < n; ++i) {
    ExtendedBits a;
    switch (i % 4) {
      case 0: a = gen.Value(-8000, 8000); break;
      case 1: a = gen.Value(-70, 14); break;  // 50*50 - Y*Y, X*X + Y*Y
      case 2: {  // exact squares: the root of s^2 * 2^64 is s * 2^32
        const std::uint64_t s = (gen.Bits() >> 32) | (std::uint64_t{1} << 31);
        a = Encode(false, gen.Int(-60, 60), s * s);
        if (!(a.significand >> 63)) a.significand <<= 1;
        break;
      }
      default: {
        std::uint64_t s;
        if (i % 8 == 3) {  // next to squares
          s = (gen.Bits() >> 32) | (std::uint64_t{1} << 31);
          s = s * s + static_cast<std::uint64_t>(gen.Int(-3, 3));
        } else {  // next to powers of two: 2^63 + 1 and 2^64 - 1 have roots just below a halfway point
          s = (gen.Coin() ? std::uint64_t{1} << 63 : ~std::uint64_t{0}) + static_cast<std::uint64_t>(gen.Int(-3, 3));
        }
        a = Encode(false, gen.Int(-60, 60), s | (std::uint64_t{1} << 63));
      }
    }
    a.signExponent &= 0x7fff;
    const ExtendedBits soft = Sqrt(SoftExtended::FromBits(a)).Bits();
    const ExtendedBits hard = Sqrt(HardExtended::FromBits(a)).Bits();
    ASSERT_EQ(soft, hard) << "sqrt " << Hex(a) << ": soft " << Hex(soft) << ", x87 " << Hex(hard);
  }
}

// The store to double: a second rounding, to 53 bits or to a subnormal.
TEST(SoftExtendedAgainstX87, ConversionToDouble) {
  Operands gen(5);
  const std::uint64_t n = Scaled(1000000);
  for (std::uint64_t i = 0; i < n; ++i) {
    ExtendedBits a;
    switch (i % 5) {
      case 0: a = gen.Value(-1021, 1022); break;  // normal doubles
      case 1: a = gen.Value(-1090, -1018); break;  // subnormal doubles and the underflow to 0
      case 2: a = gen.Value(1020, 1026); break;    // the overflow to infinity
      case 3: {  // halfway between two doubles, and one bit either side
        std::uint64_t s = (gen.Significand() & ~std::uint64_t{0x7ff}) | 0x400;
        s += static_cast<std::uint64_t>(gen.Int(-1, 1));
        a = Encode(gen.Coin(), gen.Int(-200, 200), s);
        break;
      }
      default: {  // halfway in the subnormal range
        const int e = gen.Int(-1086, -1023);
        const int shift = 11 + (-1022 - e);  // bits below the last kept one
        std::uint64_t s = gen.Significand();
        if (shift < 64) s = (s & ~((std::uint64_t{2} << (shift - 1)) - 1)) | (std::uint64_t{1} << (shift - 1));
        a = Encode(gen.Coin(), e, s | (std::uint64_t{1} << 63));
      }
    }
    const double soft = static_cast<double>(SoftExtended::FromBits(a));
    const double hard = static_cast<double>(HardExtended::FromBits(a));
    ASSERT_EQ(DoubleBits(soft), DoubleBits(hard)) << Hex(a) << ": soft " << soft << ", x87 " << hard;
  }
}

TEST(SoftExtendedAgainstX87, ConversionFromDoubleAndInt32) {
  Operands gen(6);
  const std::uint64_t n = Scaled(1000000);
  for (std::uint64_t i = 0; i < n; ++i) {
    std::uint64_t bits = gen.Bits();
    if (i % 3 == 0) bits &= 0x800fffffffffffffull;  // subnormal doubles
    if (((bits >> 52) & 0x7ff) == 0x7ff) continue;    // no infinities or NaNs
    const double d = FromDoubleBits(bits);
    ASSERT_EQ(SoftExtended(d).Bits(), HardExtended(d).Bits()) << d;
    const auto k = static_cast<std::int32_t>(static_cast<std::uint32_t>(gen.Bits() >> (i % 32)));
    ASSERT_EQ(SoftExtended(k).Bits(), HardExtended(k).Bits()) << k;
  }
  for (std::int32_t k : {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), -1, 1})
    EXPECT_EQ(SoftExtended(k).Bits(), HardExtended(k).Bits()) << k;
}

TEST(SoftExtendedAgainstX87, TruncationToInt32) {
  Operands gen(7);
  const std::uint64_t n = Scaled(1000000);
  for (std::uint64_t i = 0; i < n; ++i) {
    ExtendedBits a = gen.Value(-4, 30);  // |a| < 2^31
    if (i % 4 == 0) {  // whole numbers and their neighbours
      const int e = gen.Int(0, 30);
      a = Encode(gen.Coin(), e, ((gen.Bits() >> (63 - e)) << (63 - e)) | (std::uint64_t{1} << 63));
      a.significand += static_cast<std::uint64_t>(gen.Int(-1, 1));
      if (!(a.significand >> 63)) continue;
    }
    const auto soft = static_cast<std::int32_t>(SoftExtended::FromBits(a));
    const auto hard = static_cast<std::int32_t>(HardExtended::FromBits(a));
    ASSERT_EQ(soft, hard) << Hex(a);
  }
  // -2^31 is in range.
  const ExtendedBits m = Encode(true, 31, std::uint64_t{1} << 63);
  EXPECT_EQ(static_cast<std::int32_t>(SoftExtended::FromBits(m)), static_cast<std::int32_t>(HardExtended::FromBits(m)));
}

TEST(SoftExtendedAgainstX87, Comparisons) {
  Operands gen(8);
  const std::uint64_t n = Scaled(500000);
  const ExtendedBits zeros[] = {Encode(false, 0, 0), Encode(true, 0, 0)};
  for (std::uint64_t i = 0; i < n; ++i) {
    const ExtendedBits a = i % 16 == 0 ? zeros[i % 32 / 16] : gen.Value(-10, 10);
    ExtendedBits b;
    switch (i % 4) {
      case 0: b = a; break;
      case 1: b = a; b.signExponent ^= 0x8000; break;
      case 2: b = a; b.significand = b.significand + 1 ? b.significand + 1 : b.significand - 1; break;
      default: b = i % 64 == 3 ? zeros[(i >> 6) & 1] : gen.Value(-10, 10);
    }
    const SoftExtended sa = SoftExtended::FromBits(a), sb = SoftExtended::FromBits(b);
    const HardExtended ha = HardExtended::FromBits(a), hb = HardExtended::FromBits(b);
    const bool soft[] = {sa == sb, sa != sb, sa < sb, sa <= sb, sa > sb, sa >= sb};
    const bool hard[] = {ha == hb, ha != hb, ha < hb, ha <= hb, ha > hb, ha >= hb};
    for (int k = 0; k < 6; ++k) ASSERT_EQ(soft[k], hard[k]) << Hex(a) << " vs " << Hex(b) << " relation " << k;
  }
}

// The picture's own chains of operations, written once for both types as
// the sampler and the projection write them, over the whole grid.
template <class E>
struct PictureArithmetic {
  static double Add(double a, double b) { return static_cast<double>(E(a) + E(b)); }
  static double HalfWidth(double Y) { return static_cast<double>(Sqrt(E(50) * E(50) - E(Y) * E(Y))); }
  static double Radius(double X, double Y) { return static_cast<double>(Sqrt(E(X) * E(X) + E(Y) * E(Y))); }
  static double RadialStage(E s, double F, std::int32_t ring, double r) {
    const E A = E(F) * E(50) / E(3) / E(ring + 1);
    return static_cast<double>((s * A) / E(r));
  }
  static std::pair<std::int32_t, std::int32_t> Project(double X, double Y, double Z, double C, double S) {
    const E x(X), y(Y), z(Z), c(C), s(S);
    const double B = static_cast<double>(y * c - z * s);
    const double A = static_cast<double>(z * c + y * s);
    const E d = E(B) + E(500);
    const E sx = x * E(1000) / d + E(130);
    const E sy = E(165) - E(A) * E(1000) / d;
    return {static_cast<std::int32_t>(sx), static_cast<std::int32_t>(sy)};
  }

  // Every stored value of one frame, in order.
  static std::vector<double> Frame(double F, std::int32_t ring, const std::vector<ExtendedBits>& sines) {
    std::vector<double> out;
    const double rowStep = static_cast<double>(E(2) * E(50) / E(30));
    double Y = -50.0;
    std::size_t si = 0;
    for (int row = 0; row < 30; ++row) {
      const double H = HalfWidth(Y);
      out.push_back(Y);
      out.push_back(H);
      for (double X = -H; X <= H; X = Add(X, 2.0)) {
        const double r = Radius(X, Y);
        const E s = E::FromBits(sines[si++ % sines.size()]);
        const double z = RadialStage(s, F, ring, r);
        const double Z = static_cast<double>(s * E(z));
        const auto p = Project(X, Y, Z, 0.8775825618903728, 0.479425538604203);
        out.insert(out.end(), {X, r, z, Z, double(p.first), double(p.second)});
      }
      Y = Add(Y, rowStep);
    }
    return out;
  }
};

TEST(SoftExtendedAgainstX87, ThePicturesArithmeticGivesTheSameStoredValues) {
  Operands gen(9);
  std::vector<ExtendedBits> sines;  // stand-ins for sine values in [-1, 1]
  for (int i = 0; i < 997; ++i) sines.push_back(gen.Value(-40, -1));
  for (std::int32_t amplitude : {1, 50, 500}) {
    for (std::int32_t ring = 0; ring <= 10; ++ring) {
      const double F = amplitude * (ring % 2 ? -0.9781476007338057 : 0.30901699437494745);
      const auto soft = PictureArithmetic<SoftExtended>::Frame(F, ring, sines);
      const auto hard = PictureArithmetic<HardExtended>::Frame(F, ring, sines);
      ASSERT_EQ(soft.size(), hard.size());
      for (std::size_t i = 0; i < soft.size(); ++i)
        ASSERT_EQ(DoubleBits(soft[i]), DoubleBits(hard[i])) << "value " << i << ": " << soft[i] << " vs " << hard[i];
    }
  }
  EXPECT_EQ(SoftExtended::Pi().Bits(), HardExtended::Pi().Bits());
}

TEST(SoftExtendedAgainstX87, StoredProduct) {
  Operands gen(11);
  const std::uint64_t n = Scaled(600000);
  for (std::uint64_t i = 0; i < n; ++i) {
    const ProductCase c = StoredProductCase(gen, i);
    const SoftExtended a = SoftExtended::FromBits(c.a);
    const double fused = StoredProduct(a, c.z);
    ASSERT_EQ(DoubleBits(fused), DoubleBits(static_cast<double>(a * SoftExtended(c.z))))
        << Hex(c.a) << " * " << c.z << " (case " << i % 6 << ")";
    ASSERT_EQ(DoubleBits(fused), DoubleBits(StoredProduct(HardExtended::FromBits(c.a), c.z)))
        << Hex(c.a) << " * " << c.z << " (case " << i % 6 << ")";
  }
}

#else

TEST(SoftExtendedAgainstX87, NeedsTheX87Unit) { GTEST_SKIP() << "no x87 long double on this target"; }

#endif  // QUELMORA_HAVE_HARD_EXTENDED

// ---------------------------------------------------------------------------
// Against MPFR: the same contract, checked where there is no x87 unit too.

#if QUELMORA_HAVE_MPFR

using quelmora::test::Mpfr64;

TEST(SoftExtendedAgainstMpfr, EveryOperationIsCorrectlyRounded) {
  Operands gen(10);
  const std::uint64_t n = Scaled(100000);
  Mpfr64 a, b, r;
  for (const Range& range : kRanges) {
    for (std::uint64_t i = 0; i < n; ++i) {
      const ExtendedBits ea = gen.Value(range.lo, range.hi);
      const ExtendedBits bb = SecondOperand(gen, range, ea);
      const int eb = (bb.signExponent & 0x7fff) - kMaxExp;
      const SoftExtended sa = SoftExtended::FromBits(ea), sb = SoftExtended::FromBits(bb);
      a.Set(ea);
      b.Set(bb);
      mpfr_add(r.get(), a.get(), b.get(), MPFR_RNDN);
      ASSERT_EQ((sa + sb).Bits(), r.Get()) << Hex(ea) << " + " << Hex(bb);
      mpfr_sub(r.get(), a.get(), b.get(), MPFR_RNDN);
      ASSERT_EQ((sa - sb).Bits(), r.Get()) << Hex(ea) << " - " << Hex(bb);
      mpfr_mul(r.get(), a.get(), b.get(), MPFR_RNDN);
      ASSERT_EQ((sa * sb).Bits(), r.Get()) << Hex(ea) << " * " << Hex(bb);
      mpfr_div(r.get(), a.get(), b.get(), MPFR_RNDN);
      ASSERT_EQ((sa / sb).Bits(), r.Get()) << Hex(ea) << " / " << Hex(bb);
      const ExtendedBits pa = SoftExtended::FromParts(false, sa.Exponent(), sa.Significand()).Bits();
      a.Set(pa);
      mpfr_sqrt(r.get(), a.get(), MPFR_RNDN);
      ASSERT_EQ(Sqrt(SoftExtended::FromBits(pa)).Bits(), r.Get()) << "sqrt " << Hex(pa);
      // The store to double.
      mpfr_t d;
      mpfr_init2(d, 53);
      mpfr_set(d, b.get(), MPFR_RNDN);
      const double expected = mpfr_get_d(d, MPFR_RNDN);
      mpfr_clear(d);
      if (eb > -1000 && eb < 1000) {
        ASSERT_EQ(DoubleBits(static_cast<double>(sb)), DoubleBits(expected)) << Hex(bb);
      }
    }
  }
}

// The product rounded to 64 bits, then to 53; where the result is a normal
// double (MPFR's 53-bit numbers have no subnormals).
TEST(SoftExtendedAgainstMpfr, StoredProductRoundsToExtendedThenToDouble) {
  Operands gen(12);
  const std::uint64_t n = Scaled(300000);
  Mpfr64 a, z, r;
  mpfr_t d;
  mpfr_init2(d, 53);
  for (std::uint64_t i = 0; i < n; ++i) {
    const ProductCase c = StoredProductCase(gen, i);
    a.Set(c.a);
    mpfr_set_d(z.get(), c.z, MPFR_RNDN);  // exact: 53 bits in 64
    mpfr_mul(r.get(), a.get(), z.get(), MPFR_RNDN);
    mpfr_set(d, r.get(), MPFR_RNDN);
    if (mpfr_zero_p(d) || mpfr_get_exp(d) < -1000 || mpfr_get_exp(d) > 1000) continue;
    const double expected = mpfr_get_d(d, MPFR_RNDN);
    ASSERT_EQ(DoubleBits(StoredProduct(SoftExtended::FromBits(c.a), c.z)), DoubleBits(expected))
        << Hex(c.a) << " * " << c.z << " (case " << i % 6 << ")";
  }
  mpfr_clear(d);
}

#else

TEST(SoftExtendedAgainstMpfr, NeedsMpfr) { GTEST_SKIP() << "built without MPFR"; }

#endif  // QUELMORA_HAVE_MPFR

// The division's reciprocal and its two-word step, against 128-bit integer
// division: every table interval's ends, the extreme divisors and random
// ones, with dividends up to the largest allowed (hi = d - 1).
#if defined(__SIZEOF_INT128__)

TEST(SoftExtendedDivision, ReciprocalAndQuotientAreExact) {
  using quelmora::wide::DivPreinv;
  using quelmora::wide::Reciprocal;
  using u128 = unsigned __int128;
  Operands gen(11);
  std::vector<std::uint64_t> divisors = {std::uint64_t{1} << 63, (std::uint64_t{1} << 63) + 1, ~std::uint64_t{0},
                                         ~std::uint64_t{0} - 1};
  for (std::uint64_t i = 256; i < 512; ++i) {
    for (std::int64_t k : {-2, -1, 0, 1, 2}) {
      const std::uint64_t d = (i << 55) + static_cast<std::uint64_t>(k);
      if (d >> 63) divisors.push_back(d);
    }
  }
  const std::uint64_t n = Scaled(200000);
  for (std::uint64_t i = 0; i < n; ++i) divisors.push_back(gen.Significand());
  for (const std::uint64_t d : divisors) {
    const u128 exact = ~u128{0} / d - (u128{1} << 64);
    const std::uint64_t v = Reciprocal(d);
    ASSERT_EQ(v, static_cast<std::uint64_t>(exact)) << std::hex << d;
    const std::uint64_t his[] = {0, 1, d - 1, d >> 1, gen.Bits() % d};
    const std::uint64_t los[] = {0, ~std::uint64_t{0}, gen.Bits(), d};
    std::vector<u128> nums;
    for (const std::uint64_t hi : his)
      for (const std::uint64_t lo : los) nums.push_back((u128{hi} << 64) | lo);
    // Exact multiples of d and their neighbours, where a quotient estimate
    // one too small leaves a remainder of exactly d.
    for (const std::uint64_t q : {std::uint64_t{1}, gen.Bits(), ~std::uint64_t{0}, gen.Bits() >> 1})
      for (const std::uint64_t r : {std::uint64_t{0}, std::uint64_t{1}, d - 1}) nums.push_back(u128{q} * d + r);
    for (const u128 num : nums) {
      const auto hi = static_cast<std::uint64_t>(num >> 64), lo = static_cast<std::uint64_t>(num);
      std::uint64_t rem = 0;
      const std::uint64_t q = DivPreinv(hi, lo, d, v, &rem);
      ASSERT_EQ(q, static_cast<std::uint64_t>(num / d)) << std::hex << hi << ":" << lo << " / " << d;
      ASSERT_EQ(rem, static_cast<std::uint64_t>(num % d)) << std::hex << hi << ":" << lo << " / " << d;
    }
  }
}

#endif

// Dividing by a kept divisor (its reciprocal computed once) gives the bits
// of the plain division, which the tests above hold to the x87 unit and MPFR.
TEST(SoftExtendedDivision, KeptDivisorGivesThePlainQuotient) {
  Operands gen(12);
  const std::uint64_t n = Scaled(200000);
  for (const Range& range : kRanges) {
    for (std::uint64_t i = 0; i < n; ++i) {
      const ExtendedBits ea = i % 64 == 0 ? Encode(gen.Coin(), 0, 0) : gen.Value(range.lo, range.hi);
      const ExtendedBits eb = SecondOperand(gen, range, gen.Value(range.lo, range.hi));
      const SoftExtended a = SoftExtended::FromBits(ea), b = SoftExtended::FromBits(eb);
      const SoftExtended::Divisor kept(b);
      ASSERT_EQ(kept.Value().Bits(), eb);
      ASSERT_EQ((a / kept).Bits(), (a / b).Bits()) << Hex(ea) << " / " << Hex(eb);
    }
  }
}

// Beyond the int32 range the truncation gives INT32_MIN, as the x87 unit's
// integer indefinite does; the picture never gets there.
TEST(SoftExtended, TruncationOutsideInt32GivesIntegerIndefinite) {
  const struct {
    double value;
    std::int32_t expected;
  } cases[] = {
      {2147483647.75, 2147483647}, {-2147483648.0, std::numeric_limits<std::int32_t>::min()},
      {-2147483647.5, -2147483647}, {2147483648.0, std::numeric_limits<std::int32_t>::min()},
      {-2147483649.0, std::numeric_limits<std::int32_t>::min()}, {1e300, std::numeric_limits<std::int32_t>::min()},
      {-0.75, 0}, {1e-300, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(static_cast<std::int32_t>(SoftExtended(c.value)), c.expected) << c.value;
}

}  // namespace
