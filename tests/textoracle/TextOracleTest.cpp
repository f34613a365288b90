// Text measurements against the table taken under Wine. Under Wine they must still be the
// table's figures. Natively a row that carries a "stand-in:" figure records a known difference:
// the stand-in must give exactly that figure, so an improvement or a regression both show here
// until the table is regenerated.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <string>

#include "TextMeasuring.h"

namespace {

constexpr const char *kStandinMark = "stand-in: ";

struct CExpected {
  std::string m_strWine;
  std::string m_strStandin;  // empty when the stand-in agrees with Wine
};

std::map<std::string, CExpected> LoadTable() {
  std::map<std::string, CExpected> table;
  std::ifstream file(ORVO_TEXT_ORACLE_TABLE);
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    const size_t keyEnd = line.find('\t');
    if (keyEnd == std::string::npos) continue;
    CExpected expected;
    const size_t markTab = line.find('\t', keyEnd + 1);
    expected.m_strWine = line.substr(keyEnd + 1, markTab == std::string::npos ? std::string::npos : markTab - keyEnd - 1);
    if (markTab != std::string::npos && line.compare(markTab + 1, std::strlen(kStandinMark), kStandinMark) == 0)
      expected.m_strStandin = line.substr(markTab + 1 + std::strlen(kStandinMark));
    table[line.substr(0, keyEnd)] = expected;
  }
  return table;
}

constexpr bool kMeasuredByStandin = ORVO_MEASURED_BY_STANDIN != 0;

TEST(TextOracle, MeasurementsAreTheTables) {
  const std::map<std::string, CExpected> table = LoadTable();
  ASSERT_FALSE(table.empty()) << ORVO_TEXT_ORACLE_TABLE;
  const std::vector<CMeasuredRow> rows = MeasureTextRows();
  EXPECT_EQ(rows.size(), table.size());
  for (const CMeasuredRow &row : rows) {
    auto it = table.find(row.m_strKey);
    if (it == table.end()) {
      ADD_FAILURE() << row.m_strKey << " is not in the table";
      continue;
    }
    const CExpected &expected = it->second;
    const bool known = kMeasuredByStandin && !expected.m_strStandin.empty();
    EXPECT_EQ(row.m_strValues, known ? expected.m_strStandin : expected.m_strWine)
        << row.m_strKey << " (Wine: " << expected.m_strWine << ")";
  }
}

}  // namespace
