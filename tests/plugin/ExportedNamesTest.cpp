// The native module's dynamic symbol table: exactly the nineteen names, the seven do-nothing
// names on one address.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

namespace {

// Defined dynamic symbols of the module and their addresses, as nm lists them.
std::map<std::string, std::string> ReadExportedSymbols() {
  std::map<std::string, std::string> mapSymbols;
  const std::string strCommand = std::string("nm -D --defined-only '") + ORVO_PLUGIN_PATH + "'";
  std::FILE *pPipe = popen(strCommand.c_str(), "r");
  // Without a pipe the empty map goes back to the caller. Both tests then fail: the name sets
  // differ, and the address of DoTimer is empty.
  if (pPipe == NULL)
    return mapSymbols;
  char szAddress[64], szKind[8], szName[256];
  // Each width is one less than its buffer, which leaves room for the terminator. The loop relies
  // on three columns per symbol; --defined-only provides that, since undefined symbols, which have
  // no address column, would shift the fields.
  while (std::fscanf(pPipe, "%63s %7s %255s", szAddress, szKind, szName) == 3)
    mapSymbols[szName] = szAddress;
  pclose(pPipe);
  return mapSymbols;
}

TEST(ExportedNames, ExactlyTheNineteenNames) {
  const std::map<std::string, std::string> mapSymbols = ReadExportedSymbols();
  std::set<std::string> setNames;
  for (const auto &[strName, strAddress] : mapSymbols)
    setNames.insert(strName);
  const std::set<std::string> setExpected = {"CalcDefaultRect",
                                             "DoDrawExMenu",
                                             "DoTimer",
                                             "DrawChip",
                                             "DrawExAbout",
                                             "DrawExConfigure",
                                             "DrawExSpecification",
                                             "EditHelper",
                                             "ExchangeSendString",
                                             "GetDrawExMenu",
                                             "GetMemoString",
                                             "GetSaveData",
                                             "GetTimerSpan",
                                             "InitializeChip",
                                             "MouseClik",
                                             "Resize",
                                             "UnInitializeChip",
                                             "Update",
                                             "Zoom"};
  // Comparing whole sets catches a name that is missing as well as one exported by accident, so a
  // new export must be added to the list above.
  EXPECT_EQ(setNames, setExpected);
}

TEST(ExportedNames, DoNothingNamesShareOneEntryPoint) {
  // The map is not const because operator[] inserts an empty string for an unknown name. A missing
  // do-nothing name therefore compares unequal to the shared address and is reported by name.
  std::map<std::string, std::string> mapSymbols = ReadExportedSymbols();
  const std::string strShared = mapSymbols["DoTimer"];
  // Stopping here on an empty address matters: otherwise names missing together with DoTimer would
  // all compare equal as empty strings.
  ASSERT_FALSE(strShared.empty());
  for (const char *pszName :
       {"DoDrawExMenu", "ExchangeSendString", "GetDrawExMenu", "GetMemoString", "MouseClik", "Resize"})
    EXPECT_EQ(mapSymbols[pszName], strShared) << pszName;
  // GetTimerSpan answers -1 where the shared entry point answers 0, so the two cannot be one
  // function.
  EXPECT_NE(mapSymbols["GetTimerSpan"], strShared);
}

}  // namespace
