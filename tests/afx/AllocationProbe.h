// Tells the largest single allocation made while a probe is alive, to show that a reader
// refused an untrusted length before allocating for it; and makes allocations fail.
#pragma once

#include <cstddef>

class AllocationProbe {
 public:
  AllocationProbe();
  ~AllocationProbe();
  AllocationProbe(const AllocationProbe &) = delete;
  AllocationProbe &operator=(const AllocationProbe &) = delete;

  size_t Largest() const;
};

// Makes the n-th following allocation by operator new (1 = the next one) fail as when memory
// runs out: the throwing forms throw std::bad_alloc, the others give null. 0 disarms.
void FailAllocationAfter(int n);
// Allocations made to fail since the start of the process.
int FailedAllocations();
