// Handle faults (a freed block used, an object deleted twice, a destroyed window sent a
// message): where the platform counts them, every test must end with as many as it declares,
// none unless it says so.
#pragma once

// The running test passes bad handles on purpose and ends with nFaults of them.
void ExpectHandleFaults(int nFaults);
