// Fixes the date that GetLocalTime reports to the code under test, for the scope of the object.
#pragma once

class FixedToday {
 public:
  FixedToday(int year, int month, int day);
  ~FixedToday();
  FixedToday(const FixedToday &) = delete;
  FixedToday &operator=(const FixedToday &) = delete;
};
