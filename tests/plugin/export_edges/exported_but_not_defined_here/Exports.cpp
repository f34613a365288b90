// Read as text by the edge check, never compiled.
int Measure(int *pnSize) { return *pnSize; }

ORVO_EXPORT int Rest() {
  return CallFromHost(0, [] { return 0; });
}
