// Read as text by the edge check, never compiled.
ORVO_EXPORT int Measure(int *pnSize) {
  return CallFromHost(0, [&] { return *pnSize; });
}

ORVO_EXPORT int Rest() { return 0; }

// CallFromHost( in a later function does not count for Rest.
static int Helper() { return 1; }
