// The edge every export runs its body through. The plug-in's module state is current while the
// body runs, so that templates and strings load from the plug-in, and the caller's comes back
// after it. Nothing the body throws crosses to the host: it gets nFailure instead.
#pragma once

#include <afx.h>

template <typename TResult, typename TBody>
TResult CallFromHost(TResult nFailure, TBody body) noexcept {
  try {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return body();
  } catch (...) {
    return nFailure;
  }
}
