// Windows' Japanese face names are unknown to fontconfig, so the common ones are mapped onto the
// IPA faces that stand in for them; any other name goes to fontconfig as it is, with lang=ja so
// that a name it does not know still ends on a Japanese face.
#include "text/FontMatcher.h"

#include "text/Cp932.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <cstring>
#include <mutex>

namespace standin::text {
namespace {

constexpr const char *kFixedDefault = "IPAGothic";
constexpr const char *kProportionalDefault = "IPAPGothic";

struct FaceAlias {
  const char *windowsName;  // code page 932, as a LOGFONT holds it
  const char *family;       // fontconfig family
};

constexpr FaceAlias kAliases[] = {
    {"ＭＳ ゴシック", kFixedDefault},        {"MS Gothic", kFixedDefault},
    {"ＭＳ Ｐゴシック", kProportionalDefault}, {"MS PGothic", kProportionalDefault},
    {"MS UI Gothic", kProportionalDefault},  {"ＭＳ 明朝", "IPAMincho"},
    {"MS Mincho", "IPAMincho"},              {"ＭＳ Ｐ明朝", "IPAPMincho"},
    {"MS PMincho", "IPAPMincho"},
};

// A configuration of our own, destroyed at exit: fontconfig frees what it parsed only with the
// configuration, and leaves the process's current one alone.
FcConfig *g_config = nullptr;

void DestroyConfig() {
  FcConfig *config = g_config;
  g_config = nullptr;
  if (config) FcConfigDestroy(config);
}

FcConfig *Config() {
  static std::once_flag once;
  std::call_once(once, [] {
    g_config = FcInitLoadConfigAndFonts();
    std::atexit(DestroyConfig);
  });
  return g_config;
}

// Windows compares face names without regard to the case of Latin letters; the trail byte of a
// double-byte character is compared as it is, even where it looks like a letter.
bool SameFaceName(const std::string &name, const char *windowsName) {
  size_t length = strlen(windowsName);
  if (name.size() != length) return false;
  for (size_t i = 0; i < length; ++i) {
    auto a = static_cast<unsigned char>(name[i]);
    auto b = static_cast<unsigned char>(windowsName[i]);
    if (IsCp932LeadByte(a)) {
      if (a != b || i + 1 >= length || name[i + 1] != windowsName[i + 1]) return false;
      ++i;
      continue;
    }
    if (a >= 'A' && a <= 'Z') a = static_cast<unsigned char>(a - 'A' + 'a');
    if (b >= 'A' && b <= 'Z') b = static_cast<unsigned char>(b - 'A' + 'a');
    if (a != b) return false;
  }
  return true;
}

// The family to ask fontconfig for, in UTF-8.
std::string FamilyFor(const LOGFONTA &lf) {
  size_t length = strnlen(lf.lfFaceName, LF_FACESIZE);
  if (length == 0) return kProportionalDefault;
  std::string name(lf.lfFaceName, length);
  for (const FaceAlias &alias : kAliases) {
    if (SameFaceName(name, alias.windowsName)) return alias.family;
  }
  return Utf8FromCp932(name.data(), name.size());
}

bool MatchFamily(FcConfig *config, const std::string &family, const LOGFONTA &lf, FontChoice &choice) {
  const bool italic = lf.lfItalic != 0;
  int weight = FC_WEIGHT_REGULAR;
  if (lf.lfWeight > 0 && lf.lfWeight <= 1000) weight = FcWeightFromOpenType(static_cast<int>(lf.lfWeight));

  FcPattern *pattern = FcPatternCreate();
  if (!pattern) return false;
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(family.c_str()));
  FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8 *>("ja"));
  FcPatternAddInteger(pattern, FC_WEIGHT, weight);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern *match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return false;

  FcChar8 *file = nullptr;
  bool found = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file;
  if (found) {
    int index = 0;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    choice.path = reinterpret_cast<const char *>(file);
    choice.index = index;
  }
  FcPatternDestroy(match);
  return found;
}

}  // namespace

std::vector<FontChoice> ChooseFontFiles(const LOGFONTA &lf) {
  std::vector<FontChoice> choices;
  FcConfig *config = Config();
  if (!config) return choices;
  FontChoice choice{};
  if (MatchFamily(config, FamilyFor(lf), lf, choice)) choices.push_back(choice);
  if (MatchFamily(config, kFixedDefault, lf, choice)) choices.push_back(choice);
  return choices;
}

}  // namespace standin::text
