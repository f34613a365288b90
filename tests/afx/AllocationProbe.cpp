/*
 * Replaces the program's unaligned operator new and delete with versions over malloc and free, so
 * that every such allocation passes one function that measures it and can refuse it. The probe and
 * the free functions only set and read the shared atomics which that function consults. Those
 * atomics are process-wide, so a second probe would reset the first one's figure.
 */
#include "AllocationProbe.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> g_bArmed{false};
std::atomic<size_t> g_nLargest{0};
std::atomic<int> g_nFailAfter{0};
std::atomic<int> g_nFailed{0};

void *AllocateOrNull(size_t nSize) noexcept {
  if (g_bArmed.load() && nSize > g_nLargest.load()) g_nLargest.store(nSize);
  // Reaching zero also disarms the countdown, so one call to FailAllocationAfter fails a single
  // allocation: with 2, the first passes and the second gives null. The size was recorded above,
  // so a refused request still counts as the largest.
  if (g_nFailAfter.load() > 0 && --g_nFailAfter == 0) {
    ++g_nFailed;
    return nullptr;
  }
  // malloc(0) may return null, which Allocate would take for exhausted memory.
  return std::malloc(nSize != 0 ? nSize : 1);
}

void *Allocate(size_t nSize) {
  if (void *p = AllocateOrNull(nSize)) return p;
  throw std::bad_alloc();
}

}  // namespace

// Every unaligned form is replaced, so that whatever allocates here frees here too; the
// aligned forms stay the runtime's, in pairs.
void *operator new(size_t nSize) { return Allocate(nSize); }
void *operator new[](size_t nSize) { return Allocate(nSize); }
void *operator new(size_t nSize, const std::nothrow_t &) noexcept { return AllocateOrNull(nSize); }
void *operator new[](size_t nSize, const std::nothrow_t &) noexcept { return AllocateOrNull(nSize); }
void operator delete(void *p) noexcept { std::free(p); }
void operator delete[](void *p) noexcept { std::free(p); }
void operator delete(void *p, size_t) noexcept { std::free(p); }
void operator delete[](void *p, size_t) noexcept { std::free(p); }
void operator delete(void *p, const std::nothrow_t &) noexcept { std::free(p); }
void operator delete[](void *p, const std::nothrow_t &) noexcept { std::free(p); }

AllocationProbe::AllocationProbe() {
  g_nLargest.store(0);
  g_bArmed.store(true);
}

AllocationProbe::~AllocationProbe() { g_bArmed.store(false); }

size_t AllocationProbe::Largest() const { return g_nLargest.load(); }

void FailAllocationAfter(int n) { g_nFailAfter.store(n > 0 ? n : 0); }

int FailedAllocations() { return g_nFailed.load(); }
