// Uses of handles where the real platform is undefined or fails (a freed global block, an
// object deleted twice, a destroyed window): each is counted and reported on stderr as it
// happens, as the sanitizers report memory faults, so a test that does one cannot pass unseen.
#pragma once

namespace standin {

// Counts one fault and reports "<what>" (the first 100 of a process; later ones are counted).
void ReportHandleFault(const char *format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace standin
