// Counting of heap allocations for the tests that prove a code path
// allocates nothing. A test binary that compiles AllocationCounter.cpp
// replaces the global operator new and delete and, outside sanitizer builds
// (where the sanitizer owns malloc), malloc, calloc and realloc too, so
// that allocations made inside the libraries (Qt allocates with malloc) are
// seen as well. Only the thread that counts is counted: Qt may run helper
// threads of its own.
#pragma once

namespace quelmora::testing {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCountsMalloc = false;
#else
constexpr bool kCountsMalloc = true;
#endif

// Counts, while alive, what this thread allocates and frees.
class CountAllocations {
 public:
  CountAllocations();
  ~CountAllocations();
  CountAllocations(const CountAllocations&) = delete;
  CountAllocations& operator=(const CountAllocations&) = delete;

  long News() const;     // operator new, every form
  long Deletes() const;  // operator delete of a non-null pointer, every form
  long Mallocs() const;  // malloc, calloc, realloc (0 where kCountsMalloc is false)
  long Total() const { return News() + Mallocs(); }
};

}  // namespace quelmora::testing
