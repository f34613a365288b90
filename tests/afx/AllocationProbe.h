// Tells the largest single allocation made while a probe is alive, to show that a reader
// refused an untrusted length before allocating for it.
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
