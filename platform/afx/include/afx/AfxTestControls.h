// Controls of our class library that tests use; the product never calls these.
#pragma once

// Makes the n-th following growth of a memory file's buffer (1 = the next one) fail as when
// memory runs out: the write throws the file's disk-full exception and the file keeps what it
// held. 0 disarms.
void AfxFailMemFileGrowthAfter(int n);
