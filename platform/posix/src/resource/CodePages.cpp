/*
 * Converts counted text between UTF-16 and code page 932 or UTF-8 in one pass, so a zero does not
 * end the input and no terminator is added. The 932 directions leave the character mapping to the
 * codepages functions, while UTF-8 is decoded and validated here. Bad input never stops a
 * conversion: a substitute goes out, and all but WideToUtf8 report it through their flag.
 */
#include "CodePages.h"

#include "codepages/Cp932.h"
#include "codepages/Utf8.h"

namespace standin {

namespace {

constexpr WCHAR kReplacement = 0xFFFD;

bool IsHighSurrogate(WCHAR ch) { return ch >= 0xD800 && ch <= 0xDBFF; }
bool IsLowSurrogate(WCHAR ch) { return ch >= 0xDC00 && ch <= 0xDFFF; }

// Subtracting 0x10000 leaves 20 bits, ten for each surrogate: U+1F600 gives 0xF600, hence D83D
// DE00. The caller must already have ruled out values above 0x10FFFF.
void AppendCodePoint(std::vector<WCHAR> &out, DWORD cp) {
  if (cp >= 0x10000) {
    cp -= 0x10000;
    out.push_back(static_cast<WCHAR>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<WCHAR>(0xDC00 + (cp & 0x3FF)));
  } else {
    out.push_back(static_cast<WCHAR>(cp));
  }
}

}  // namespace

std::string WideToCodePage932(const WCHAR *text, size_t length, char defaultChar,
                              bool &usedDefault) {
  std::string out;
  usedDefault = false;
  for (size_t i = 0; i < length;) {
    // A character beyond 16 bits has no code; its pair of units becomes one default byte.
    const bool pair = IsHighSurrogate(text[i]) && i + 1 < length && IsLowSurrogate(text[i + 1]);
    char bytes[2];
    const int count = pair ? 0 : codepages::EncodeCp932Char(text[i], bytes);
    if (count > 0) {
      out.append(bytes, static_cast<size_t>(count));
    } else {
      out.push_back(defaultChar);
      usedDefault = true;
    }
    i += pair ? 2 : 1;
  }
  return out;
}

std::vector<WCHAR> CodePage932ToWide(const char *text, size_t length, bool &invalid) {
  std::vector<WCHAR> out;
  invalid = false;
  for (size_t i = 0; i < length;) {
    const codepages::Cp932Char decoded = codepages::DecodeCp932Char(text + i, length - i);
    out.push_back(decoded.ch);
    if (!decoded.bDefined) invalid = true;
    // The loop advances only by nBytes, so it relies on the decoder reporting at least one byte
    // even for a cut sequence.
    i += static_cast<size_t>(decoded.nBytes);
  }
  return out;
}

std::string WideToUtf8(const WCHAR *text, size_t length) {
  std::string out;
  for (size_t i = 0; i < length; ++i) {
    char32_t cp = text[i];
    if (IsHighSurrogate(text[i]) && i + 1 < length && IsLowSurrogate(text[i + 1])) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (IsHighSurrogate(text[i]) || IsLowSurrogate(text[i])) {
      // An unpaired surrogate has no valid UTF-8 form; the caller is not told of the loss.
      cp = kReplacement;
    }
    codepages::AppendUtf8(cp, out);
  }
  return out;
}
std::vector<WCHAR> Utf8ToWide(const char *text, size_t length, bool &invalid) {
  std::vector<WCHAR> out;
  invalid = false;
  const auto *p = reinterpret_cast<const unsigned char *>(text);
  for (size_t i = 0; i < length;) {
    unsigned char lead = p[i];
    size_t extra = 0;
    DWORD cp = 0;
    DWORD minimum = 0;
    if (lead < 0x80) {
      cp = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
      extra = SIZE_MAX;
    }
    // The lead and all its continuation bytes must lie in the input, or the loop below would read
    // past its end.
    bool ok = extra != SIZE_MAX && length - i > extra;
    for (size_t k = 1; ok && k <= extra; ++k) {
      if ((p[i + k] & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (p[i + k] & 0x3F);
    }
    // The minimum rejects overlong forms: E0 80 80 decodes to 0, below 0x800.
    if (ok && (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
    if (!ok) {
      out.push_back(kReplacement);
      invalid = true;
      // Decoding resumes at the very next byte, so a cut E3 81 gives two U+FFFD.
      ++i;
      continue;
    }
    AppendCodePoint(out, cp);
    i += extra + 1;
  }
  return out;
}

}  // namespace standin
