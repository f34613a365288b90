#include "afx/CString.h"

#include "afx/AfxModuleState.h"

#include <vector>

// A string table entry holds up to 65535 UTF-16 characters, at most two bytes each in code page
// 932; the buffer grows until the text fits with room to spare.
BOOL CString::LoadString(UINT nID) {
  HINSTANCE hInstance = AfxGetResourceHandle();
  constexpr int kLargestText = 2 * 65535;
  for (int nSize = 256;; nSize *= 2) {
    std::vector<char> buffer(static_cast<size_t>(nSize));
    int nLength = ::LoadStringA(hInstance, nID, buffer.data(), nSize);
    if (nLength <= 0) return FALSE;
    // A double-byte character that does not fit is left out whole, so a full buffer can end
    // two bytes early.
    if (nLength < nSize - 2 || nSize > kLargestText) {
      Assign(buffer.data(), nLength);
      return TRUE;
    }
  }
}
