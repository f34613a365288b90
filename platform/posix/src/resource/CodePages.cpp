#include "CodePages.h"

#include <iconv.h>

namespace standin {

namespace {

constexpr WCHAR kCodePage932Default = 0x30FB;
constexpr WCHAR kReplacement = 0xFFFD;

bool IsHighSurrogate(WCHAR ch) { return ch >= 0xD800 && ch <= 0xDBFF; }
bool IsLowSurrogate(WCHAR ch) { return ch >= 0xDC00 && ch <= 0xDFFF; }

// One converter for the length of a conversion; each character is converted on its own, so a
// character that fails leaves the others alone.
class Converter {
 public:
  Converter(const char *to, const char *from) : m_cd(iconv_open(to, from)) {}
  ~Converter() {
    if (m_cd != reinterpret_cast<iconv_t>(-1)) iconv_close(m_cd);
  }
  Converter(const Converter &) = delete;
  Converter &operator=(const Converter &) = delete;

  // Converts in[0, inLength) whole into out; false when it cannot be converted.
  bool Convert(const char *in, size_t inLength, char *out, size_t outCapacity, size_t &outLength) {
    if (m_cd == reinterpret_cast<iconv_t>(-1)) return false;
    char *inPtr = const_cast<char *>(in);
    char *outPtr = out;
    size_t inLeft = inLength;
    size_t outLeft = outCapacity;
    size_t result = iconv(m_cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
    if (result == static_cast<size_t>(-1) || inLeft != 0) return false;
    outLength = outCapacity - outLeft;
    return true;
  }

 private:
  iconv_t m_cd;
};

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
  Converter converter("CP932", "UTF-16LE");
  std::string out;
  usedDefault = false;
  for (size_t i = 0; i < length;) {
    size_t units = IsHighSurrogate(text[i]) && i + 1 < length && IsLowSurrogate(text[i + 1]) ? 2 : 1;
    char in[4];
    for (size_t k = 0; k < units; ++k) {
      in[2 * k] = static_cast<char>(text[i + k] & 0xFF);
      in[2 * k + 1] = static_cast<char>(text[i + k] >> 8);
    }
    char bytes[4];
    size_t count = 0;
    if (converter.Convert(in, 2 * units, bytes, sizeof bytes, count)) {
      out.append(bytes, count);
    } else {
      out.push_back(defaultChar);
      usedDefault = true;
    }
    i += units;
  }
  return out;
}

std::vector<WCHAR> CodePage932ToWide(const char *text, size_t length, bool &invalid) {
  Converter converter("UTF-16LE", "CP932");
  std::vector<WCHAR> out;
  invalid = false;
  for (size_t i = 0; i < length;) {
    size_t bytes = IsLeadByte932(static_cast<unsigned char>(text[i])) ? 2 : 1;
    char units[8];
    size_t count = 0;
    if (i + bytes <= length && converter.Convert(text + i, bytes, units, sizeof units, count)) {
      for (size_t k = 0; k + 1 < count; k += 2) {
        out.push_back(static_cast<WCHAR>(static_cast<unsigned char>(units[k]) |
                                         static_cast<unsigned char>(units[k + 1]) << 8));
      }
    } else {
      out.push_back(kCodePage932Default);
      invalid = true;
    }
    i += bytes;
  }
  return out;
}

std::string WideToUtf8(const WCHAR *text, size_t length) {
  std::string out;
  for (size_t i = 0; i < length; ++i) {
    DWORD cp = text[i];
    if (IsHighSurrogate(text[i]) && i + 1 < length && IsLowSurrogate(text[i + 1])) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (IsHighSurrogate(text[i]) || IsLowSurrogate(text[i])) {
      cp = kReplacement;
    }
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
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
    bool ok = extra != SIZE_MAX && length - i > extra;
    for (size_t k = 1; ok && k <= extra; ++k) {
      if ((p[i + k] & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (p[i + k] & 0x3F);
    }
    if (ok && (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
    if (!ok) {
      out.push_back(kReplacement);
      invalid = true;
      ++i;
      continue;
    }
    AppendCodePoint(out, cp);
    i += extra + 1;
  }
  return out;
}

}  // namespace standin
