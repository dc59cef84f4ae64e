// J_0, J_1 and J_2 of Bessel.h against MPFR on every argument the exact
// circle's grid uses, and the committed zeros and peaks against MPFR and a
// published table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "Bessel.h"
#include "BesselZeros.generated.h"
#include "ModeFrequency.h"
#include "Surface.h"

#if QUELMORA_HAVE_MPFR
#include <mpfr.h>
#endif

namespace quelmora {
namespace {

// Every stored radius of the circle's grid (the designed circle's samples).
std::vector<double> GridRadii() {
  WaveParameters p;
  p.Mode = wmCircle;
  SampleBuffer b;
  SurfaceSampler sampler;
  sampler.Sample(p, 50.0, b);
  std::vector<double> radii;
  for (int i = 0; i < b.PointCount; ++i) {
    const Extended x(b.Points[i].X), y(b.Points[i].Y);
    radii.push_back(static_cast<double>(Sqrt(x * x + y * y)));
  }
  return radii;
}

// The zeros as published to four decimals (Abramowitz and Stegun, Handbook
// of Mathematical Functions, section 9.5, table 9.5; NIST DLMF 10.21):
// j(m, n) for m = 0, 1, 2 and n = 1 .. 5.
struct TableZero {
  int m, n;
  double value;
};
constexpr TableZero kPublished[] = {
    {0, 1, 2.4048},  {0, 2, 5.5201},  {0, 3, 8.6537},  {0, 4, 11.7915}, {0, 5, 14.9309},
    {1, 1, 3.8317},  {1, 2, 7.0156},  {1, 3, 10.1735}, {1, 4, 13.3237}, {1, 5, 16.4706},
    {2, 1, 5.1356},  {2, 2, 8.4172},  {2, 3, 11.6198}, {2, 4, 14.7960}, {2, 5, 17.9598},
};

TEST(BesselZeros, AgreeWithThePublishedTable) {
  for (const TableZero& z : kPublished)
    EXPECT_NEAR(BesselZero(z.m, z.n), z.value, 0.5e-4 + 1e-12) << "j(" << z.m << ", " << z.n << ")";
}

TEST(BesselZeros, IncreaseInterlacedAndOutsideTheRangeAreZero) {
  for (int m = 0; m <= kMaxBesselOrder; ++m)
    for (int n = 1; n < kBesselZerosPerOrder; ++n) EXPECT_LT(BesselZero(m, n), BesselZero(m, n + 1));
  // j(m, n) < j(m + 1, n) < j(m, n + 1).
  for (int m = 0; m < kMaxBesselOrder; ++m)
    for (int n = 1; n < kBesselZerosPerOrder; ++n) {
      EXPECT_LT(BesselZero(m, n), BesselZero(m + 1, n));
      EXPECT_LT(BesselZero(m + 1, n), BesselZero(m, n + 1));
    }
  EXPECT_EQ(BesselZero(3, 1), 0.0);
  EXPECT_EQ(BesselZero(0, 0), 0.0);
  EXPECT_EQ(BesselZero(0, kBesselZerosPerOrder + 1), 0.0);
}

#if QUELMORA_HAVE_HARD_EXTENDED
TEST(BesselFunctions, BothTypesGiveTheSameBitsOnTheGrid) {
  const std::vector<double> radii = GridRadii();
  for (int m = 0; m <= kMaxBesselOrder; ++m)
    for (int n = 1; n <= kBesselZerosPerOrder; ++n)
      for (double r : radii) {
        const SoftExtended xs = SoftExtended(BesselZero(m, n)) * SoftExtended(r) / SoftExtended(50.0);
        const HardExtended xh = HardExtended(BesselZero(m, n)) * HardExtended(r) / HardExtended(50.0);
        ASSERT_EQ(xs.Bits(), xh.Bits());
        const auto s = BesselJ012(xs);
        const auto h = BesselJ012(xh);
        ASSERT_EQ(s.j0.Bits(), h.j0.Bits()) << "r = " << r;
        ASSERT_EQ(s.j1.Bits(), h.j1.Bits()) << "r = " << r;
        ASSERT_EQ(s.j2.Bits(), h.j2.Bits()) << "r = " << r;
      }
}
#endif

#if QUELMORA_HAVE_MPFR

class Mpfr {
 public:
  explicit Mpfr(int bits = 256) { mpfr_init2(v_, bits); }
  ~Mpfr() { mpfr_clear(v_); }
  Mpfr(const Mpfr&) = delete;
  Mpfr& operator=(const Mpfr&) = delete;
  mpfr_ptr get() { return v_; }
  operator mpfr_ptr() { return v_; }

 private:
  mpfr_t v_;
};

// The value in MPFR, exactly.
void SetExtended(mpfr_ptr out, const SoftExtended& e) {
  if (e.IsZero()) {
    mpfr_set_zero(out, 1);
    return;
  }
  mpfr_set_uj_2exp(out, e.Significand(), e.Exponent() - 63, MPFR_RNDN);
  if (e.SignBit()) mpfr_neg(out, out, MPFR_RNDN);
}

// The zero of J_m within half a unit in the last place of z, narrowed by
// bisection at 256 bits to below 2^-200; false when J_m has the same sign at
// both ends (the zero is not within half an ulp of z).
bool NarrowZero(int m, double z, mpfr_ptr zero) {
  const double halfUlp = (std::nextafter(z, 100.0) - z) / 2;
  Mpfr lo, hi, flo, fmid, width;
  mpfr_set_d(lo, z, MPFR_RNDN);
  mpfr_sub_d(lo, lo, halfUlp, MPFR_RNDN);
  mpfr_set_d(hi, z, MPFR_RNDN);
  mpfr_add_d(hi, hi, halfUlp, MPFR_RNDN);
  mpfr_jn(flo, m, lo, MPFR_RNDN);
  mpfr_jn(fmid, m, hi, MPFR_RNDN);
  if (mpfr_sgn(flo.get()) == mpfr_sgn(fmid.get())) return false;
  for (;;) {
    mpfr_sub(width, hi, lo, MPFR_RNDN);
    if (mpfr_cmp_d(width, 0x1p-200) < 0) break;
    mpfr_add(zero, lo, hi, MPFR_RNDN);
    mpfr_div_2ui(zero, zero, 1, MPFR_RNDN);
    mpfr_jn(fmid, m, zero, MPFR_RNDN);
    if ((mpfr_sgn(fmid.get()) > 0) == (mpfr_sgn(flo.get()) > 0))
      mpfr_set(lo, zero, MPFR_RNDN);
    else
      mpfr_set(hi, zero, MPFR_RNDN);
  }
  mpfr_set(zero, lo, MPFR_RNDN);
  return true;
}

// The committed zeros are the doubles nearest MPFR's zeros (J_m changes sign
// within half an ulp of each), and the frequency ratios the doubles nearest
// the quotients of MPFR's zeros.
TEST(BesselZeros, AreTheDoublesNearestMpfrsValues) {
  Mpfr z01, zero, q;
  ASSERT_TRUE(NarrowZero(0, BesselZero(0, 1), z01));
  for (int m = 0; m <= kMaxBesselOrder; ++m) {
    for (int n = 1; n <= kBesselZerosPerOrder; ++n) {
      ASSERT_TRUE(NarrowZero(m, BesselZero(m, n), zero)) << "j(" << m << ", " << n << ") = " << BesselZero(m, n);
      mpfr_div(q, zero, z01, MPFR_RNDN);
      EXPECT_EQ(ModeFrequencyRatio(wmCircle, m >= 1 ? 1 : 0, m >= 2 ? 1 : 0, n - 1), mpfr_get_d(q, MPFR_RNDN))
          << "j(" << m << ", " << n << ") / j(0, 1)";
    }
  }
}

TEST(BesselZeros, PeaksAreTheHighestValuesOfJm) {
  EXPECT_EQ(besselzeros::kPeak[0], 1.0);
  Mpfr x, y;
  for (int m = 1; m <= kMaxBesselOrder; ++m) {
    // Scan [0, j(m, 1)] in steps of 1/1024: nothing above the peak, and
    // the best point within 2^-18 of it (J_m is flat there).
    double best = 0;
    for (double t = 0; t <= BesselZero(m, 1); t += 1.0 / 1024) {
      mpfr_set_d(x.get(), t, MPFR_RNDN);
      mpfr_jn(y.get(), m, x.get(), MPFR_RNDN);
      const double v = mpfr_get_d(y.get(), MPFR_RNDN);
      EXPECT_LE(v, besselzeros::kPeak[m]) << "J_" << m << "(" << t << ")";
      if (v > best) best = v;
    }
    EXPECT_NEAR(best, besselzeros::kPeak[m], 0x1p-18) << "J_" << m;
  }
}

// The bound the header states: within 2^-61 absolutely (|J_m| <= 1), and
// within 16 units in the last place of the extended result where
// |J_m| >= 1/8 (there below 1/128 of a double's unit in the last place).
template <class E>
void CheckAgainstMpfr(const char* type) {
  const std::vector<double> radii = GridRadii();
  Mpfr arg, exact, diff;
  double worstAbs = 0, worstUlps = 0;
  for (int m = 0; m <= kMaxBesselOrder; ++m) {
    for (int n = 1; n <= kBesselZerosPerOrder; ++n) {
      for (double r : radii) {
        const E x = E(BesselZero(m, n)) * E(r) / E(50.0);
        const E got = BesselJ012(x).Order(m);
        SetExtended(arg.get(), SoftExtended::FromBits(x.Bits()));
        mpfr_jn(exact.get(), m, arg.get(), MPFR_RNDN);
        SetExtended(diff.get(), SoftExtended::FromBits(got.Bits()));
        mpfr_sub(diff.get(), diff.get(), exact.get(), MPFR_RNDN);
        const double err = std::fabs(mpfr_get_d(diff.get(), MPFR_RNDN));
        const double value = std::fabs(mpfr_get_d(exact.get(), MPFR_RNDN));
        ASSERT_LE(err, 0x1p-61) << type << " J_" << m << " at r = " << r << " of j(" << m << ", " << n << ")";
        if (err > worstAbs) worstAbs = err;
        if (value >= 0x1p-3) {
          // A unit in the last place of the extended value: 2^(e - 63).
          const double ulp = std::ldexp(1.0, std::ilogb(value) - 63);
          ASSERT_LE(err / ulp, 16.0) << type << " J_" << m << " at r = " << r << " of j(" << m << ", " << n << ")";
          if (err / ulp > worstUlps) worstUlps = err / ulp;
        }
      }
    }
  }
  std::printf("%s: worst absolute error %.3g (2^%.1f), worst %.2f ulp where |J| >= 1/8\n", type, worstAbs,
              std::log2(worstAbs), worstUlps);
}

TEST(BesselFunctions, WithinTheStatedBoundOfMpfrOnTheGrid) { CheckAgainstMpfr<SoftExtended>("portable"); }


#endif  // QUELMORA_HAVE_MPFR

}  // namespace
}  // namespace quelmora
