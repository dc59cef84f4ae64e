#include "AllocationCounter.h"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Plain thread-local values in the executable: reading them allocates
// nothing, so they are safe inside malloc itself.
thread_local bool tCounting = false;
thread_local long tNews = 0;
thread_local long tDeletes = 0;
thread_local long tMallocs = 0;

void* NewBlock(std::size_t n) {
  if (tCounting) ++tNews;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}

void* NewAligned(std::size_t n, std::align_val_t a) {
  if (tCounting) ++tNews;
  const std::size_t align = static_cast<std::size_t>(a);
  void* p = nullptr;
  if (posix_memalign(&p, align < sizeof(void*) ? sizeof(void*) : align, n ? n : 1) != 0) throw std::bad_alloc();
  return p;
}

template <typename Alloc>
void* NoThrow(Alloc alloc) noexcept {
  try {
    return alloc();
  } catch (...) {
    return nullptr;
  }
}

void FreeBlock(void* p) noexcept {
  if (p && tCounting) ++tDeletes;
  std::free(p);
}

}  // namespace

namespace quelmora::testing {

CountAllocations::CountAllocations() {
  tNews = 0;
  tDeletes = 0;
  tMallocs = 0;
  tCounting = true;
}
CountAllocations::~CountAllocations() { tCounting = false; }
long CountAllocations::News() const { return tNews; }
long CountAllocations::Deletes() const { return tDeletes; }
long CountAllocations::Mallocs() const { return tMallocs; }

}  // namespace quelmora::testing

void* operator new(std::size_t n) { return NewBlock(n); }
void* operator new[](std::size_t n) { return NewBlock(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  return NoThrow([n] { return NewBlock(n); });
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  return NoThrow([n] { return NewBlock(n); });
}
void* operator new(std::size_t n, std::align_val_t a) { return NewAligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return NewAligned(n, a); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  return NoThrow([n, a] { return NewAligned(n, a); });
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  return NoThrow([n, a] { return NewAligned(n, a); });
}
void operator delete(void* p) noexcept { FreeBlock(p); }
void operator delete[](void* p) noexcept { FreeBlock(p); }
void operator delete(void* p, std::size_t) noexcept { FreeBlock(p); }
void operator delete[](void* p, std::size_t) noexcept { FreeBlock(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { FreeBlock(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { FreeBlock(p); }
void operator delete(void* p, std::align_val_t) noexcept { FreeBlock(p); }
void operator delete[](void* p, std::align_val_t) noexcept { FreeBlock(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { FreeBlock(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { FreeBlock(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { FreeBlock(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { FreeBlock(p); }

#if !defined(__SANITIZE_ADDRESS__)
// The C library's own entry points do the work.
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void __libc_free(void*);

void* malloc(std::size_t n) {
  if (tCounting) ++tMallocs;
  return __libc_malloc(n);
}
void* calloc(std::size_t n, std::size_t size) {
  if (tCounting) ++tMallocs;
  return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t n) {
  if (tCounting) ++tMallocs;
  return __libc_realloc(p, n);
}
void free(void* p) { __libc_free(p); }
}
#endif
