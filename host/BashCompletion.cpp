/*
 * Builds the whole completion script as one string from the command table and the settings field
 * list. BashCompletion walks the table, and CommandCase turns each command's syntax into one
 * branch of a shell case. That branch sets three word lists (options, files and values), which the
 * fixed shell code after it compares with the previous word to choose what to offer.
 */
#include "BashCompletion.h"

#include "CommandTable.h"

#include "settings/SettingFields.h"

#include <cstring>

namespace {

// Words of a shell list in single quotes; no name holds a quote.
std::string Words(const std::vector<std::string> &astrWords) {
  std::string strList;
  for (const std::string &strWord : astrWords) strList += (strList.empty() ? "" : " ") + strWord;
  return "'" + strList + "'";
}

bool TakesFile(const OptionRule &rule) {
  return rule.pszValue && (std::strcmp(rule.pszValue, "FILE") == 0 || std::strcmp(rule.pszValue, "PATH") == 0);
}

// Both spellings of a rule go into every list it belongs to, because the shell compares the
// previous word literally: -o and --output with FILE give two entries in options and two in files.
std::string CommandCase(const char *pszName, const CommandSyntax &syntax) {
  std::vector<std::string> astrOptions, astrFiles, astrValues;
  for (const OptionRule &rule : syntax.rules) {
    for (const char *pszOption : {rule.pszShort, rule.pszLong}) {
      if (!pszOption) continue;
      astrOptions.push_back(pszOption);
      if (TakesFile(rule))
        astrFiles.push_back(pszOption);
      else if (rule.pszValue)
        astrValues.push_back(pszOption);
    }
  }
  astrOptions.push_back("--help");
  return std::string("    ") + pszName + ") options=" + Words(astrOptions) + " files=" + Words(astrFiles) +
         " values=" + Words(astrValues) + " ;;\n";
}

}  // namespace

std::string BashCompletion() {
  std::vector<std::string> astrCommands;
  std::string strCases;
  for (const CommandEntry &entry : CommandTable()) {
    astrCommands.push_back(entry.pszName);
    // The lambda refers to this pass's entry, so it must not be called after the pass ends.
    entry.describe([&](const CommandSyntax &syntax) { strCases += CommandCase(entry.pszName, syntax); });
  }
  astrCommands.push_back("--help");
  std::vector<std::string> astrNames;
  int nCount = 0;
  const CSettingField *pFields = GetSettingFields(nCount);
  // The trailing = and the script's nospace let the value be typed straight after the name.
  for (int i = 0; i < nCount; ++i) astrNames.push_back(std::string(pFields[i].m_pszName) + "=");

  // The spaces around each list and word make the matches whole-word, so --out is not found inside
  // --output. The --set test comes first, as a match in files or values would end the chain
  // without offering names.
  return "# bash completion of orvocal: its commands, their options and the --set names.\n"
         "_orvocal() {\n"
         "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
         "  local options files values\n"
         "  if [ \"$COMP_CWORD\" -eq 1 ]; then\n"
         "    COMPREPLY=($(compgen -W " + Words(astrCommands) + " -- \"$cur\"))\n"
         "    return\n"
         "  fi\n"
         "  case ${COMP_WORDS[1]} in\n" +
         strCases +
         "    *) return ;;\n"
         "  esac\n"
         "  if [ \"$prev\" = --set ] && [[ \" $options \" == *\" --set \"* ]]; then\n"
         "    compopt -o nospace 2>/dev/null\n"
         "    COMPREPLY=($(compgen -W " + Words(astrNames) + " -- \"$cur\"))\n"
         "  elif [[ \" $files \" == *\" $prev \"* ]]; then\n"
         "    COMPREPLY=($(compgen -f -- \"$cur\"))\n"
         "  elif [[ \" $values \" == *\" $prev \"* ]]; then\n"
         "    COMPREPLY=()\n"
         "  elif [[ $cur == -* ]]; then\n"
         "    COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
         "  else\n"
         "    COMPREPLY=($(compgen -f -- \"$cur\"))\n"
         "  fi\n"
         "}\n"
         "complete -F _orvocal orvocal\n";
}
