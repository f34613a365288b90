// Read as text by the edge check, never compiled.
ORVO_EXPORT int Measure(int *pnSize) {
  if (pnSize == NULL)
    return 0;
  return CallFromHost(0, [&] { return *pnSize; });
}

ORVO_EXPORT int Rest() {
  return CallFromHost(0, [] { return 0; });
}
