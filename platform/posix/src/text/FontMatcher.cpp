// Windows' Japanese face names are unknown to fontconfig, so the common ones are mapped onto the
// IPA faces that stand in for them; any other name goes to fontconfig as it is, with lang=ja so
// that a name it does not know still ends on a Japanese face.
#include "text/FontMatcher.h"

#include "text/Cp932.h"
#include "text/StandinFaceFolders.h"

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
    // The system dialog face ends on the fixed-pitch face, as in a Wine prefix that maps no face:
    // a dialog in it measures otherwise than one in ＭＳ Ｐゴシック, as on a system whose faces differ.
    {"MS Shell Dlg", kFixedDefault},
};

// Configurations of our own, destroyed at exit: fontconfig frees what it parsed only with the
// configuration, and leaves the process's current one alone.
FcConfig *g_faceFolders = nullptr;
FcConfig *g_system = nullptr;

void DestroyConfigs() {
  for (FcConfig **config : {&g_faceFolders, &g_system}) {
    if (*config) FcConfigDestroy(*config);
    *config = nullptr;
  }
}

void DestroyAtExit() {
  static std::once_flag once;
  std::call_once(once, [] { std::atexit(DestroyConfigs); });
}

// Only the folders of the faces the names above map onto, with the system's caches: parsing the
// whole system configuration and looking at all its folders costs most of a short process.
FcConfig *FaceFolderConfig() {
  static std::once_flag once;
  std::call_once(once, [] {
    DestroyAtExit();
    FcConfig *config = FcConfigCreate();
    if (config && (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(kStandinFaceFolders),
                                                   FcFalse) ||
                   !FcConfigBuildFonts(config))) {
      FcConfigDestroy(config);
      config = nullptr;
    }
    g_faceFolders = config;
  });
  return g_faceFolders;
}

// Any other face name is looked for as the system's configuration finds it.
FcConfig *SystemConfig() {
  static std::once_flag once;
  std::call_once(once, [] {
    DestroyAtExit();
    g_system = FcInitLoadConfigAndFonts();
  });
  return g_system;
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

// The file fontconfig picks for the family; with bExact only a face of that family name.
bool MatchFamily(FcConfig *config, const std::string &family, const LOGFONTA &lf, bool bExact, FontChoice &choice) {
  const bool italic = lf.lfItalic != 0;
  int weight = FC_WEIGHT_REGULAR;
  if (lf.lfWeight > 0 && lf.lfWeight <= 1000) weight = FcWeightFromOpenType(static_cast<int>(lf.lfWeight));

  FcPattern *pattern = FcPatternCreate();
  if (!pattern) return false;
  const auto *familyName = reinterpret_cast<const FcChar8 *>(family.c_str());
  FcPatternAddString(pattern, FC_FAMILY, familyName);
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

  bool found = !bExact;
  FcChar8 *name = nullptr;
  for (int i = 0; !found && FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
    found = name && FcStrCmpIgnoreCase(name, familyName) == 0;
  FcChar8 *file = nullptr;
  found = found && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file;
  if (found) {
    int index = 0;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    choice.path = reinterpret_cast<const char *>(file);
    choice.index = index;
  }
  FcPatternDestroy(match);
  return found;
}

// The stand-in's own faces first; the system's configuration only for a family they lack.
bool MatchFamily(const std::string &family, const LOGFONTA &lf, FontChoice &choice) {
  FcConfig *faceFolders = FaceFolderConfig();
  if (faceFolders && MatchFamily(faceFolders, family, lf, true, choice)) return true;
  FcConfig *system = SystemConfig();
  return system && MatchFamily(system, family, lf, false, choice);
}

}  // namespace

std::vector<FontChoice> ChooseFontFiles(const LOGFONTA &lf) {
  std::vector<FontChoice> choices;
  FontChoice choice{};
  if (MatchFamily(FamilyFor(lf), lf, choice)) choices.push_back(choice);
  if (MatchFamily(kFixedDefault, lf, choice)) choices.push_back(choice);
  return choices;
}

}  // namespace standin::text
