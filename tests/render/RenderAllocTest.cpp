// Sampling and drawing a frame allocate nothing once the renderer is set
// up. This binary replaces the global operator new and delete, and, outside
// sanitizer builds, malloc itself (forwarding to the C library's own), and
// counts every allocation made on the test's thread while counting is on.
#include <gtest/gtest.h>

#include <pthread.h>

#include <QString>
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "Frame.h"
#include "Surface.h"
#include "WaveParameters.h"

#if defined(__SANITIZE_ADDRESS__)
#define QUELMORA_COUNT_MALLOC 0  // the sanitizer owns malloc
#else
#define QUELMORA_COUNT_MALLOC 1
#endif

namespace {

std::atomic<bool> g_counting{false};
std::atomic<pthread_t> g_thread{};
std::atomic<long> g_news{0};
std::atomic<long> g_mallocs{0};

inline bool Counting() { return g_counting.load(std::memory_order_relaxed) && pthread_equal(pthread_self(), g_thread.load()); }

void* NewBlock(std::size_t n) {
  if (Counting()) ++g_news;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}

void* NewAligned(std::size_t n, std::align_val_t a) {
  if (Counting()) ++g_news;
  const std::size_t align = static_cast<std::size_t>(a);
  void* p = nullptr;
  if (posix_memalign(&p, align < sizeof(void*) ? sizeof(void*) : align, n ? n : 1) != 0) throw std::bad_alloc();
  return p;
}

// Counts while a scope is alive.
class CountAllocations {
 public:
  CountAllocations() {
    g_news = 0;
    g_mallocs = 0;
    g_thread = pthread_self();
    g_counting = true;
  }
  ~CountAllocations() { g_counting = false; }
  long News() const { return g_news.load(); }
  long Mallocs() const { return g_mallocs.load(); }
  long Total() const { return News() + Mallocs(); }
};

}  // namespace

void* operator new(std::size_t n) { return NewBlock(n); }
void* operator new[](std::size_t n) { return NewBlock(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return NewBlock(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return NewBlock(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new(std::size_t n, std::align_val_t a) { return NewAligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return NewAligned(n, a); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  try {
    return NewAligned(n, a);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  try {
    return NewAligned(n, a);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

#if QUELMORA_COUNT_MALLOC
// Qt's containers and strings allocate with malloc, not with new; these
// catch them too. The C library's own entry points do the work.
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void __libc_free(void*);

void* malloc(std::size_t n) {
  if (Counting()) ++g_mallocs;
  return __libc_malloc(n);
}
void* calloc(std::size_t n, std::size_t size) {
  if (Counting()) ++g_mallocs;
  return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t n) {
  if (Counting()) ++g_mallocs;
  return __libc_realloc(p, n);
}
void free(void* p) { __libc_free(p); }
}
#endif

namespace quelmora {
namespace {

// The counter itself: it must see allocations by new and, where it can,
// by malloc, also from inside the libraries.
TEST(AllocationCounter, SeesAllocationsOfEveryKind) {
  {
    CountAllocations count;
    std::vector<int> v(100);
    EXPECT_GE(count.News(), 1);
  }
  {
    CountAllocations count;
    auto* p = new (std::align_val_t{64}) double[8];
    ::operator delete[](p, std::align_val_t{64});
    EXPECT_GE(count.News(), 1);
  }
#if QUELMORA_COUNT_MALLOC
  {
    CountAllocations count;
    const QString s = QString::fromUtf8("Kitérés");
    EXPECT_GE(count.Mallocs(), 1) << s.size();
  }
#endif
  {
    // The literal drawing does allocate (its flood fill and its text), so
    // the count below is not blind to the drawing code.
    WaveParameters p;
    p.ResetParameters();
    p.ApplyShape();
    FrameRenderer r(p);
    CountAllocations count;
    r.ComputeSurfaceDirect(PhaseFactor(0, 15, 50));
    r.DrawFrameDirect();
    EXPECT_GE(count.Total(), 1);
  }
  {
    CountAllocations count;
    EXPECT_EQ(count.Total(), 0);
  }
}

struct Setting {
  const char* name;
  TWaveMode mode;
  // Steps taken before the pass, changing node counts and amplitude.
  std::vector<bool (WaveParameters::*)()> steps;
};

TEST(FrameAllocations, NoneOnceTheRendererIsSetUp) {
  using WP = WaveParameters;
  const Setting settings[] = {
      {"circle_defaults", wmCircle, {}},
      {"circle_nodes", wmCircle, {&WP::XNodesUp, &WP::YNodesUp, &WP::RingNodesUp, &WP::RingNodesUp}},
      {"circle_large", wmCircle, {&WP::AmplitudeUp, &WP::RingNodesUp}},
      {"string", wmString, {}},
      {"string_nodes", wmString, {&WP::XNodesUp, &WP::XNodesUp, &WP::XNodesUp}},
      {"rectangle", wmRectangle, {}},
      {"rectangle_nodes", wmRectangle, {&WP::XNodesUp, &WP::YNodesUp, &WP::YNodesUp}},
      {"rectangle_fewer", wmRectangle, {&WP::XNodesDown, &WP::AmplitudeDown}},
      {"circle_again", wmCircle, {&WP::RingNodesDown}},
  };
  WaveParameters p;
  p.ResetParameters();
  p.ApplyShape();
  FrameRenderer r(p);  // the set-up: every buffer, table and label cell

  long total = 0;
  std::string first;
  for (const Setting& s : settings) {
    for (int amplitude : {50, 500}) {
      CountAllocations count;
      p.SelectShape(s.mode);
      p.ApplyShape();
      p.Amplitude = amplitude;
      for (auto step : s.steps) (p.*step)();
      for (int k = 0; k < 16; ++k) {
        r.ComputeSurface(PhaseFactor(k, 15, p.Amplitude));
        r.DrawFrame();
        if (count.Total() != 0 && first.empty())
          first = std::string(s.name) + " amplitude " + std::to_string(p.Amplitude) + " frame " + std::to_string(k);
      }
      r.RenderFrame(5);
      total += count.Total();
      if (count.Total() != 0 && first.empty()) first = std::string(s.name) + " RenderFrame";
    }
  }
  EXPECT_EQ(total, 0) << "first in " << first;
}

}  // namespace
}  // namespace quelmora
