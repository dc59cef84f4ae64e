// Cost of the portable extended type against the x87 long double: each
// operation over a table of operands from the picture's range, the store to
// double, the sampler's per-sample product, and the correctly rounded sine
// (with the C library's sinl beside it, for scale).
//
//   quelmora_extended_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "Extended.h"
#include "ExtendedMath.h"

namespace {

using quelmora::SoftExtended;

constexpr int kTable = 1024;

// Operands like the picture's: magnitudes from 2^-20 to 2^10, both signs.
template <class E>
std::vector<E> Operands(unsigned seed, int loExp, int hiExp) {
  std::mt19937_64 rng(seed);
  std::vector<E> v;
  for (int i = 0; i < kTable; ++i) {
    const auto e = static_cast<std::int32_t>(std::uniform_int_distribution<int>(loExp, hiExp)(rng));
    v.push_back(E::FromBits(SoftExtended::FromParts(rng() & 1, e, rng() | (std::uint64_t{1} << 63)).Bits()));
  }
  return v;
}

template <class E, class Op>
void Binary(benchmark::State& state, Op op) {
  const auto a = Operands<E>(1, -20, 10), b = Operands<E>(2, -20, 10);
  for (auto _ : state) {
    for (int i = 0; i < kTable; ++i) benchmark::DoNotOptimize(op(a[i], b[i]));
  }
  state.SetItemsProcessed(state.iterations() * kTable);
}

template <class E>
void BM_Add(benchmark::State& s) { Binary<E>(s, [](E x, E y) { return x + y; }); }
template <class E>
void BM_Mul(benchmark::State& s) { Binary<E>(s, [](E x, E y) { return x * y; }); }
template <class E>
void BM_Div(benchmark::State& s) { Binary<E>(s, [](E x, E y) { return x / y; }); }

template <class E>
void BM_Sqrt(benchmark::State& state) {
  auto a = Operands<E>(3, -20, 12);
  for (E& x : a)
    if (x < E(0)) x = -x;
  for (auto _ : state) {
    for (int i = 0; i < kTable; ++i) benchmark::DoNotOptimize(Sqrt(a[i]));
  }
  state.SetItemsProcessed(state.iterations() * kTable);
}

// The sampler's stored product: an extended sine times a stored double,
// rounded to double.
template <class E>
void BM_StoredProduct(benchmark::State& state) {
  const auto s = Operands<E>(4, -20, -1);
  std::vector<double> z;
  for (const E& x : Operands<E>(5, -10, 8)) z.push_back(static_cast<double>(x));
  for (auto _ : state) {
    for (int i = 0; i < kTable; ++i) benchmark::DoNotOptimize(static_cast<double>(s[i] * E(z[i])));
  }
  state.SetItemsProcessed(state.iterations() * kTable);
}

// Truncation to int32, as the projection makes pixels.
template <class E>
void BM_Truncate(benchmark::State& state) {
  const auto a = Operands<E>(6, -2, 9);
  for (auto _ : state) {
    for (int i = 0; i < kTable; ++i) benchmark::DoNotOptimize(static_cast<std::int32_t>(a[i]));
  }
  state.SetItemsProcessed(state.iterations() * kTable);
}

// Sine over the sampler's argument range |x| < 11 pi.
template <class E>
void BM_Sin(benchmark::State& state) {
  auto a = Operands<E>(7, -3, 5);
  for (auto _ : state) {
    for (int i = 0; i < kTable; ++i) benchmark::DoNotOptimize(Sin(a[i]));
  }
  state.SetItemsProcessed(state.iterations() * kTable);
}

BENCHMARK_TEMPLATE(BM_Add, SoftExtended);
BENCHMARK_TEMPLATE(BM_Mul, SoftExtended);
BENCHMARK_TEMPLATE(BM_Div, SoftExtended);
BENCHMARK_TEMPLATE(BM_Sqrt, SoftExtended);
BENCHMARK_TEMPLATE(BM_StoredProduct, SoftExtended);
BENCHMARK_TEMPLATE(BM_Truncate, SoftExtended);
BENCHMARK_TEMPLATE(BM_Sin, SoftExtended);

#if QUELMORA_HAVE_HARD_EXTENDED
using quelmora::HardExtended;
BENCHMARK_TEMPLATE(BM_Add, HardExtended);
BENCHMARK_TEMPLATE(BM_Mul, HardExtended);
BENCHMARK_TEMPLATE(BM_Div, HardExtended);
BENCHMARK_TEMPLATE(BM_Sqrt, HardExtended);
BENCHMARK_TEMPLATE(BM_StoredProduct, HardExtended);
BENCHMARK_TEMPLATE(BM_Truncate, HardExtended);
BENCHMARK_TEMPLATE(BM_Sin, HardExtended);

// The C library's sinl on the same arguments, for scale.
void BM_LibmSinl(benchmark::State& state) {
  const auto a = Operands<HardExtended>(7, -3, 5);
  for (auto _ : state) {
    for (int i = 0; i < kTable; ++i) benchmark::DoNotOptimize(std::sin(a[i].Value()));
  }
  state.SetItemsProcessed(state.iterations() * kTable);
}
BENCHMARK(BM_LibmSinl);
#endif

}  // namespace

BENCHMARK_MAIN();
