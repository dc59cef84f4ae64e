// Sine and cosine at extended precision against MPFR, which rounds the exact
// value once: on every argument the picture can produce and on a million
// others in the domain.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "Extended.h"
#include "ExtendedMath.h"
#include "ExtendedTestSupport.h"

namespace {

using quelmora::ExtendedBits;
using quelmora::SoftExtended;
using quelmora::test::Encode;
using quelmora::test::Hex;
using quelmora::test::Operands;
using quelmora::test::Scaled;

struct BitsOrder {
  bool operator()(const ExtendedBits& a, const ExtendedBits& b) const {
    return std::make_pair(a.signExponent, a.significand) < std::make_pair(b.signExponent, b.significand);
  }
};

// The sine arguments of the sampler, computed as it computes them: the
// grid's stored X, Y and r, and for every node count 0..10 the envelope
// argument ((n + 1) pi) (pos - 50) / 2 / 50 and the radial argument
// ((n + 1) pi) r / 2 / 25, evaluated left to right at extended precision.
template <class E>
std::vector<ExtendedBits> SamplerArguments() {
  const auto add = [](double a, double b) { return static_cast<double>(E(a) + E(b)); };
  std::vector<double> positions, radii;  // envelope positions (X and Y), radii
  for (double X = -50.0; X <= 50.0; X = add(X, 2.0)) positions.push_back(X);
  const double rowStep = static_cast<double>(E(2) * E(50) / E(30));
  double Y = -50.0;
  for (int row = 0; row < 30; ++row) {
    positions.push_back(Y);
    const double H = static_cast<double>(Sqrt(E(50) * E(50) - E(Y) * E(Y)));
    for (double X = -H; X <= H; X = add(X, 2.0)) {
      positions.push_back(X);
      radii.push_back(static_cast<double>(Sqrt(E(X) * E(X) + E(Y) * E(Y))));
    }
    Y = add(Y, rowStep);
  }
  std::vector<ExtendedBits> args;
  for (std::int32_t n = 0; n <= 10; ++n) {
    const E k = E(n + 1) * E::Pi();
    for (double pos : positions) args.push_back((k * (E(pos) - E(50)) / E(2) / E(50)).Bits());
    for (double r : radii) args.push_back((k * E(r) / E(2) / E(25)).Bits());
  }
  return args;
}

// The phase angles k 2pi / 15 of one pass, and the view angle 0.5.
template <class E>
std::vector<ExtendedBits> PhaseAndViewArguments() {
  const E twoPi = E(2) * E::Pi();
  std::vector<ExtendedBits> args;
  for (std::int32_t k = 0; k <= 15; ++k) args.push_back((E(k) * twoPi / E(15)).Bits());
  args.push_back(E(0.5).Bits());
  return args;
}

#if QUELMORA_HAVE_MPFR

using quelmora::test::Mpfr64;

// Compares Sin and Cos of one argument with MPFR; the words used by each
// attempt are counted in *words (by width) when given.
::testing::AssertionResult MatchesMpfr(ExtendedBits x, std::map<int, int>* words = nullptr) {
  Mpfr64 in(x), out;
  for (bool cosine : {false, true}) {
    if (cosine)
      mpfr_cos(out.get(), in.get(), MPFR_RNDN);
    else
      mpfr_sin(out.get(), in.get(), MPFR_RNDN);
    const SoftExtended sx = SoftExtended::FromBits(x);
    const ExtendedBits ours = (cosine ? Cos(sx) : Sin(sx)).Bits();
    if (ours != out.Get())
      return ::testing::AssertionFailure() << (cosine ? "cos " : "sin ") << Hex(x) << ": " << Hex(ours) << ", MPFR "
                                           << Hex(out.Get());
#if QUELMORA_HAVE_HARD_EXTENDED
    const quelmora::HardExtended hx = quelmora::HardExtended::FromBits(x);
    const ExtendedBits hard = (cosine ? Cos(hx) : Sin(hx)).Bits();
    if (hard != ours) return ::testing::AssertionFailure() << "x87 type differs at " << Hex(x);
#endif
    if (words) {
      int w = 0;
      quelmora::detail::SinCos(x, cosine, &w);
      ++(*words)[w];
    }
  }
  return ::testing::AssertionSuccess();
}

std::string Histogram(const std::map<int, int>& words) {
  std::string s;
  for (const auto& [w, count] : words) s += " " + std::to_string(count) + " at " + std::to_string(w) + " words;";
  return s;
}

TEST(ExtendedSine, EveryArgumentOfTheSamplerIsCorrectlyRounded) {
  const std::vector<ExtendedBits> all = SamplerArguments<SoftExtended>();
  // The arguments themselves: the type the program uses (the x87 one where
  // it exists, unless the build forces the portable one) gives the same.
  ASSERT_EQ(all, SamplerArguments<quelmora::Extended>());
#if QUELMORA_HAVE_HARD_EXTENDED
  ASSERT_EQ(all, SamplerArguments<quelmora::HardExtended>());
#endif
  const std::set<ExtendedBits, BitsOrder> distinct(all.begin(), all.end());
  std::map<int, int> words;
  int glibcWrong = 0;
  for (ExtendedBits x : distinct) {
    ASSERT_TRUE(MatchesMpfr(x, &words));
#if QUELMORA_HAVE_HARD_EXTENDED
    // For the record: the C library's sinl on the same arguments.
    const long double libm = std::sin(quelmora::HardExtended::FromBits(x).Value());
    if (quelmora::HardExtended(libm).Bits() != Sin(SoftExtended::FromBits(x)).Bits()) ++glibcWrong;
#endif
  }
  std::printf("[ sampler  ] %zu arguments, %zu distinct;%s C library sinl wrong on %d\n", all.size(), distinct.size(),
              Histogram(words).c_str(), glibcWrong);
  RecordProperty("distinct_arguments", static_cast<int>(distinct.size()));
  RecordProperty("libm_sinl_wrong", glibcWrong);
}

TEST(ExtendedSine, PhaseAndViewAnglesAreCorrectlyRounded) {
  const auto args = PhaseAndViewArguments<SoftExtended>();
#if QUELMORA_HAVE_HARD_EXTENDED
  ASSERT_EQ(args, PhaseAndViewArguments<quelmora::HardExtended>());
#endif
  for (ExtendedBits x : args) EXPECT_TRUE(MatchesMpfr(x));
  // The stored view angle: cos 0.5 and sin 0.5 as doubles.
  EXPECT_EQ(static_cast<double>(Cos(SoftExtended(0.5))), 0.8775825618903728);
  EXPECT_EQ(static_cast<double>(Sin(SoftExtended(0.5))), 0.479425538604203);
}

// Uniform significands over the whole domain |x| < 128, tiny arguments
// included, both signs.
TEST(ExtendedSine, RandomArgumentsInTheDomain) {
  Operands gen(20);
  const std::uint64_t n = Scaled(1000000);
  std::map<int, int> words;
  for (std::uint64_t i = 0; i < n; ++i) {
    const ExtendedBits x = gen.Value(i % 10 == 0 ? -40 : -3, 6);
    ASSERT_TRUE(MatchesMpfr(x, &words));
  }
  std::printf("[ random   ]%s\n", Histogram(words).c_str());
}

// Where x is close to a multiple of pi/2 the reduced argument loses up to
// about 70 leading bits and the result is tiny (sine) or close to 1
// (cosine). For each k the extended value nearest k pi/2 comes closest of
// all, so these arguments (every k of the domain, with their neighbours)
// include the hardest reductions there are.
TEST(ExtendedSine, ArgumentsNearMultiplesOfHalfPi) {
  std::map<int, int> words;
  mpfr_t halfPi;
  mpfr_init2(halfPi, 256);
  mpfr_const_pi(halfPi, MPFR_RNDN);
  mpfr_div_2ui(halfPi, halfPi, 1, MPFR_RNDN);
  Mpfr64 nearest;
  mpfr_t r;
  mpfr_init2(r, 256);
  long closest = 0;  // log2 of the smallest |x - k pi/2|
  for (int k = 1; k < 82; ++k) {
    mpfr_mul_ui(nearest.get(), halfPi, static_cast<unsigned long>(k), MPFR_RNDN);
    const SoftExtended c = SoftExtended::FromBits(nearest.Get());
    mpfr_mul_ui(r, halfPi, static_cast<unsigned long>(k), MPFR_RNDN);
    mpfr_sub(r, nearest.get(), r, MPFR_RNDN);
    if (!mpfr_zero_p(r) && mpfr_get_exp(r) < closest) closest = mpfr_get_exp(r);
    for (int d = -4; d <= 4; ++d) {
      const std::uint64_t sig = c.Significand() + static_cast<std::uint64_t>(d);
      for (bool negative : {false, true})
        ASSERT_TRUE(MatchesMpfr(Encode(negative, c.Exponent(), sig), &words)) << "k = " << k << ", d = " << d;
    }
  }
  mpfr_clear(r);
  mpfr_clear(halfPi);
  std::printf("[ near k pi/2 ] closest |x - k pi/2| below 2^%ld;%s\n", closest, Histogram(words).c_str());
}

#else

TEST(ExtendedSine, NeedsMpfr) { GTEST_SKIP() << "built without MPFR: no reference for the sine"; }

#endif  // QUELMORA_HAVE_MPFR

// Identities that need no reference: odd sine, even cosine, signed zeros,
// and the boundary below which sin x rounds to x and cos x to 1.
TEST(ExtendedSine, SymmetryZerosAndTinyArguments) {
  Operands gen(21);
  for (int i = 0; i < 20000; ++i) {
    const SoftExtended x = SoftExtended::FromBits(gen.Value(-34, 6));
    ASSERT_EQ(Sin(-x).Bits(), (-Sin(x)).Bits()) << Hex(x.Bits());
    ASSERT_EQ(Cos(-x).Bits(), Cos(x).Bits()) << Hex(x.Bits());
  }
  const SoftExtended pz, nz = -pz;
  EXPECT_EQ(Sin(pz).Bits(), pz.Bits());
  EXPECT_EQ(Sin(nz).Bits(), nz.Bits());
  EXPECT_EQ(Cos(nz).Bits(), SoftExtended(1).Bits());
  // Just below and at 2^-32: sin x is x, cos x is 1 on the one side; at
  // 2^-32 and above cos x first drops below 1 within a few units.
  const SoftExtended below = SoftExtended::FromParts(false, -33, ~std::uint64_t{0});
  EXPECT_EQ(Sin(below).Bits(), below.Bits());
  EXPECT_EQ(Cos(below).Bits(), SoftExtended(1).Bits());
  const SoftExtended larger = SoftExtended::FromParts(false, -31, std::uint64_t{1} << 63);  // 2^-31
  EXPECT_LT(Cos(larger), SoftExtended(1));
  EXPECT_LT(Sin(larger), larger);
}

}  // namespace
