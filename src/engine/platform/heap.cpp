#include "engine/platform/heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace hn {

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)

void TuneHeap() {
  // About what a launch allocates. It takes no memory until it is written to.
  constexpr int kStep = 64 << 20;
  constexpr int kLargestBlock = 16 << 20;

  // A software renderer frees megabytes after each frame, which must not go back to the system only to be faulted in
  // again.
  mallopt(M_MMAP_THRESHOLD, kLargestBlock);
  mallopt(M_TRIM_THRESHOLD, 2 * kStep);
  mallopt(M_TOP_PAD, kStep);

  // The first step is taken now, so that it can come in huge pages where the system has them.
  const auto start = reinterpret_cast<uintptr_t>(sbrk(0)) & -static_cast<uintptr_t>(getpagesize());
  void* volatile block = std::malloc(kLargestBlock / 2);
  madvise(reinterpret_cast<void*>(start), kStep, MADV_HUGEPAGE);
  std::free(block);
}

#else

void TuneHeap() {}

#endif

}  // namespace hn
