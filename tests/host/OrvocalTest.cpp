// orvocal run as a separate process (the Windows build's under Wine): pictures, option errors and
// saved-data round trips.
#include "ChipInstance.h"
#include "ChipWindow.h"
#include "HostPlatform.h"
#include "Fifo.h"
#include "PluginModule.h"
#include "PictureComparison.h"
#include "PngDecoding.h"
#include "ProcessRun.h"
#include "ScratchFolder.h"
#include "TypicalChipFont.h"

#include "win32util/FixedToday.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

namespace fs = std::filesystem;

namespace {

struct RunResult {
  int nExit = -1;
  std::string strOut;
  std::string strErr;
};

std::string ReadText(const fs::path &path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::vector<unsigned char> ReadBytes(const fs::path &path) {
  std::string text = ReadText(path);
  return std::vector<unsigned char>(text.begin(), text.end());
}

void WriteBytes(const fs::path &path, const std::vector<unsigned char> &bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A file name in the plug-in's own form, so that the loader takes it for a library.
// Well-formed UTF-8: lead bytes with their continuations, no overlong forms, no surrogates.
bool IsUtf8(const std::string &strText) {
  for (size_t i = 0; i < strText.size();) {
    const unsigned char c = static_cast<unsigned char>(strText[i]);
    const size_t nLength = c < 0x80 ? 1 : c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3
                                                                  : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    if (nLength == 0 || i + nLength > strText.size()) return false;
    unsigned long nCode = nLength == 1 ? c : c & (0x7F >> nLength);
    for (size_t k = 1; k < nLength; ++k) {
      const unsigned char t = static_cast<unsigned char>(strText[i + k]);
      if ((t & 0xC0) != 0x80) return false;
      nCode = nCode << 6 | (t & 0x3F);
    }
    const unsigned long anLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (nCode < anLeast[nLength] || nCode > 0x10FFFF || (nCode >= 0xD800 && nCode <= 0xDFFF)) return false;
    i += nLength;
  }
  return true;
}

std::string PluginFileName(const char *pszStem) {
  return pszStem + fs::path(ORVOCAL_PLUGIN_PATH).extension().string();
}

// The size the plug-in itself gives a chip with orvocal's default text, font and colours.
SIZE PluginDefaultSize(int nYear, int nMonth, int nDay) {
  PluginModule plugin;
  std::string strError;
  EXPECT_TRUE(plugin.Load(ORVOCAL_PLUGIN_PATH, strError)) << strError;
  // Once the plug-in is loaded: on Windows the fixed clock reaches only modules already there.
  FixedToday today(nYear, nMonth, nDay);
  ChipWindow window;
  EXPECT_TRUE(window.Create(100, 100, strError)) << strError;
  unsigned char abEmptyBlock[4] = {0, 0, 0, 0};
  HostChipInfo info{};
  info.pszText = "0";
  info.crBack = RGB(255, 255, 255);
  info.lfFont = MakeTypicalChipFont();
  info.pSaveData = abEmptyBlock;
  ChipInstance chip(plugin.Exports());
  EXPECT_TRUE(chip.Initialize(window.Handle(), info, strError)) << strError;
  int anSize[2] = {0, 0};
  if (chip.Handle()) plugin.Exports().CalcDefaultRect(chip.Handle(), 0, anSize);
  return SIZE{anSize[0], anSize[1]};
}

class Orvocal : public ScratchFolderTest {
 protected:
  // Runs orvocal in the scratch directory with the given arguments.
  RunResult Run(const std::vector<std::string> &args) const { return RunFrom(ORVO_NULL_DEVICE, args); }
  // The same with standard input read from the file in.
  RunResult RunFrom(const fs::path &in, const std::vector<std::string> &args) const {
    const fs::path out = m_dir / "stdout.txt";
    RunResult result = RunTo(in, out, args);
    result.strOut = ReadText(out);
    fs::remove(out);
    return result;
  }
  // The same with standard output going to the file or device out.
  RunResult RunTo(const fs::path &in, const fs::path &out, const std::vector<std::string> &args) const {
    const fs::path err = m_dir / "stderr.txt";
    RunResult result;
    result.nExit = RunProgram(ORVOCAL_PATH, args, m_dir, in, out, err);
    result.strErr = ReadText(err);
    fs::remove(err);
    return result;
  }

  // Names (UTF-8) and contents of every file in the scratch directory.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry &entry : fs::recursive_directory_iterator(m_dir)) {
      const std::u8string strName = fs::relative(entry.path(), m_dir).u8string();
      files[std::string(strName.begin(), strName.end())] = entry.is_regular_file() ? ReadText(entry.path()) : "";
    }
    return files;
  }

  Picture Render(const std::vector<std::string> &args) const {
    std::vector<std::string> argv = {"render", "-o", "picture.png"};
    argv.insert(argv.end(), args.begin(), args.end());
    RunResult result = Run(argv);
    EXPECT_EQ(result.nExit, 0) << result.strErr;
    EXPECT_EQ(result.strErr, "");
    Picture picture;
    EXPECT_TRUE(DecodePng(ReadBytes(m_dir / "picture.png"), picture));
    return picture;
  }
};

TEST_F(Orvocal, RendersAPngOfTheChipsOwnDefaultSize) {
  Picture picture = Render({"--today", "2003-06-15"});
  SIZE expected = PluginDefaultSize(2003, 6, 15);
  EXPECT_GT(expected.cx, 0);
  EXPECT_EQ(picture.nWidth, expected.cx);
  EXPECT_EQ(picture.nHeight, expected.cy);
  EXPECT_EQ(Files().size(), 1u) << "no staging file may be left behind";
}

TEST_F(Orvocal, SizeAndBackgroundColourReachThePicture) {
  Picture picture = Render({"--today", "2003-06-15", "--size", "300x200", "--back-color", "336699"});
  ASSERT_EQ(picture.nWidth, 300);
  ASSERT_EQ(picture.nHeight, 200);
  for (auto [x, y] : {std::pair{0, 0}, std::pair{299, 0}, std::pair{0, 199}, std::pair{299, 199}}) {
    const unsigned char *p = picture.Pixel(x, y);
    EXPECT_EQ((std::vector<int>{p[0], p[1], p[2]}), (std::vector<int>{0x33, 0x66, 0x99})) << x << "," << y;
  }
  // Both spellings of the option and both forms of the value, in --set too; the help shows one.
  const Picture spelt = Render({"--today", "2003-06-15", "--size", "300x200", "--back-colour", "#336699"});
  EXPECT_EQ(spelt.rgb, picture.rgb);
  EXPECT_EQ(Render({"--today", "2003-06-15", "--set", "title-color=CC3300"}).rgb,
            Render({"--today", "2003-06-15", "--set", "title-colour=#cc3300"}).rgb);
  const std::string strHelp = Run({"render", "--help"}).strOut;
  EXPECT_NE(strHelp.find("--back-colour"), std::string::npos);
  EXPECT_EQ(strHelp.find("--back-color "), std::string::npos);
}

// February 2009 needs four week rows, March 2003 six; "-1" is a month, not an option.
TEST_F(Orvocal, TodayAndTextChooseTheMonth) {
  int nFebruary = Render({"--today", "2009-02-10"}).nHeight;
  int nMarch = Render({"--today", "2003-03-10"}).nHeight;
  int nMonthBefore = Render({"--today", "2009-03-10", "-1"}).nHeight;
  EXPECT_LT(nFebruary, nMarch);
  EXPECT_EQ(nMonthBefore, nFebruary);
}

// The face goes from the command line's UTF-8 to the LOGFONT's code page 932 intact: naming
// the default face draws the default picture, another face another one.
TEST_F(Orvocal, JapaneseFaceNamesReachThePlugin) {
  const std::string strGothic = reinterpret_cast<const char *>(u8"ＭＳ ゴシック");
  const std::string strPGothic = reinterpret_cast<const char *>(u8"ＭＳ Ｐゴシック");
  Picture byDefault = Render({"--today", "2003-06-15"});
  Picture named = Render({"--today", "2003-06-15", "--font", strGothic});
  Picture other = Render({"--today", "2003-06-15", "--font=" + strPGothic});
  EXPECT_EQ(named.nWidth, byDefault.nWidth);
  EXPECT_EQ(named.nHeight, byDefault.nHeight);
  EXPECT_TRUE(SameRgbPicture(byDefault.nWidth, named.rgb, byDefault.rgb));
  EXPECT_FALSE(other.nWidth == byDefault.nWidth && other.rgb == byDefault.rgb);
}

TEST_F(Orvocal, BadArgumentsFailWithOneLineAndWriteNothing) {
  WriteBytes(m_dir / "picture.png", {'o', 'l', 'd'});
  WriteBytes(m_dir / "short.blk", {1, 0});
  WriteBytes(m_dir / "overlong.blk", {0xE8, 0x03, 0, 0, 0xD0, 0xBA, 0x30, 0x01});
  fs::create_directory(m_dir / "folder");
  // 2: the command line itself is wrong; 1: what it names cannot be read, written or drawn.
  struct BadCase {
    std::vector<std::string> args;
    int nExit;
  };
  std::vector<BadCase> cases = {
      {{"--bogus"}, 2},
      {{"--size"}, 2},
      {{"--size", "0x10"}, 2},
      {{"--size", "10"}, 2},
      {{"--size", "5000x10"}, 2},
      {{"--size", "-5x5"}, 2},
      {{"--size", "10x10x"}, 2},
      {{"--text-color", "12345"}, 2},
      {{"--back-color", "GG0000"}, 2},
      {{"--text-color", "#1234567"}, 2},
      {{"--today", "2003-02-29"}, 2},
      {{"--today", "2003-13-01"}, 2},
      {{"--today", "20030601"}, 2},
      {{"--font-height", "abc"}, 2},
      {{"--font-weight", "2000"}, 2},
      {{"--font-height", "401"}, 2},
      {{"--font-height", "-401"}, 2},
      {{"--font", std::string(32, 'F')}, 2},
      {{"--font", reinterpret_cast<const char *>(u8"顔😀")}, 2},
      {{"\xff"}, 2},
      {{"--data", "missing.blk"}, 1},
      {{"--data", "short.blk"}, 1},
      {{"--data", "overlong.blk"}, 1},
      {{"--plugin", PluginFileName("missing")}, 1},
      {{"0", "+1"}, 2},
      {{"--save", "picture.png"}, 2},
      {{"--save", "./picture.png"}, 2},
      {{"--save", "folder/../picture.png"}, 2},
      {{"--save", "folder"}, 2},
      {{"-o", "folder"}, 2},
      {{"--data", "folder"}, 1},
      {{"-o", "no-such-dir/picture.png"}, 1},
      {{"--save", "no-such-dir/saved.blk"}, 1},
      {{"--set", "week-start=7"}, 2},
      {{"--set", "weekstart=1"}, 2},
      {{"--set", "week-start"}, 2},
      {{"--set", "six-weeks=1", "--set", "title-colour=red"}, 2},
      {{"--set", reinterpret_cast<const char *>(u8"holidays=1月 1日, 13月 1日")}, 2},
      {{"--set", reinterpret_cast<const char *>(u8"bitmap-path=😀.bmp")}, 2},
      {{"--months", "0"}, 2},
      {{"--months", "241"}, 2},
      {{"--months", "12x"}, 2},
      {{"--months", "12", "--columns", "0"}, 2},
      {{"--columns", "3"}, 2},
      {{"--months", "240", "--columns", "240"}, 1},
      {{"--months", "2", "-1950/1"}, 1},
      {{"--scale", "0"}, 2},
      {{"--scale", "9"}, 2},
      {{"--dpi", "71"}, 2},
      {{"--dpi", "2401"}, 2},
  };
  // Special files never make orvocal wait, and are refused.
  if (MakeFifo(m_dir / "fifo")) {
    cases.push_back({{"--data", "fifo"}, 1});
    cases.push_back({{"--plugin", "fifo"}, 1});
  }
  // A link to the picture is the picture.
  std::error_code error;
  fs::create_symlink("picture.png", m_dir / "link.png", error);
  if (!error) cases.push_back({{"--save", "link.png"}, 2});
  const std::map<std::string, std::string> before = Files();
  for (const BadCase &bad : cases) {
    std::vector<std::string> args = {"render", "-o", "picture.png", "--save", "saved.blk", "--today", "2003-06-15"};
    args.insert(args.end(), bad.args.begin(), bad.args.end());
    RunResult result = Run(args);
    std::string strCase = ::testing::PrintToString(bad.args);
    EXPECT_EQ(result.nExit, bad.nExit) << strCase << ": " << result.strErr;
    EXPECT_TRUE(result.strErr.starts_with("orvocal: ")) << strCase << ": " << result.strErr;
    EXPECT_EQ(std::count(result.strErr.begin(), result.strErr.end(), '\n'), 1) << strCase << ": " << result.strErr;
    // One encoding for the whole line: the names it repeats and the system's reasons alike.
    EXPECT_TRUE(IsUtf8(result.strErr)) << strCase << ": " << result.strErr;
    EXPECT_EQ(Files(), before) << strCase;
  }
  for (const std::vector<std::string> &bad : std::vector<std::vector<std::string>>{{}, {"paint"}}) {
    RunResult result = Run(bad);
    EXPECT_EQ(result.nExit, 2) << ::testing::PrintToString(bad);
    EXPECT_TRUE(result.strErr.starts_with("orvocal: ")) << result.strErr;
  }
}

// The pixels of one chip's cell in a sheet.
std::vector<unsigned char> CellOf(const Picture &sheet, int nLeft, int nTop, int nWidth, int nHeight) {
  std::vector<unsigned char> rgb;
  for (int y = nTop; y < nTop + nHeight; ++y)
    rgb.insert(rgb.end(), sheet.Pixel(nLeft, y), sheet.Pixel(nLeft, y) + 3 * nWidth);
  return rgb;
}

// Six months from January 2003 in rows of four, each chip as large as the largest of them and
// drawn as a single chip of that size and month is; the two cells left over show the background.
TEST_F(Orvocal, MonthSheetPlacesEachMonthInRows) {
  SIZE chip{0, 0};
  for (int nMonth = 1; nMonth <= 6; ++nMonth) {
    const SIZE size = PluginDefaultSize(2003, nMonth, 15);
    chip = SIZE{std::max(chip.cx, size.cx), std::max(chip.cy, size.cy)};
  }
  const Picture sheet = Render({"--today", "2003-06-15", "--months", "6", "2003/01"});
  ASSERT_EQ(sheet.nWidth, 4 * chip.cx);
  ASSERT_EQ(sheet.nHeight, 2 * chip.cy);
  const std::string strSize = std::to_string(chip.cx) + "x" + std::to_string(chip.cy);
  for (int nMonth : {1, 3, 5, 6}) {
    const Picture single = Render({"--today", "2003-06-15", "--size", strSize, "2003/0" + std::to_string(nMonth)});
    const int nCell = nMonth - 1;
    EXPECT_TRUE(SameRgbPicture(chip.cx, CellOf(sheet, nCell % 4 * chip.cx, nCell / 4 * chip.cy, chip.cx, chip.cy),
                               single.rgb))
        << "month " << nMonth;
  }
  const std::vector<unsigned char> white(3 * static_cast<size_t>(2 * chip.cx * chip.cy), 255);
  EXPECT_EQ(CellOf(sheet, 2 * chip.cx, chip.cy, 2 * chip.cx, chip.cy), white);

  // A relative text starts at the chip's own month; --columns sets the row length.
  const Picture column = Render({"--today", "2003-06-15", "--months", "2", "--columns", "1", "-1"});
  ASSERT_EQ(column.nWidth, std::max(PluginDefaultSize(2003, 5, 15).cx, PluginDefaultSize(2003, 6, 15).cx));
  const Picture named = Render({"--today", "2003-06-15", "--months", "2", "--columns", "1", "2003/05"});
  EXPECT_EQ(column.nHeight, named.nHeight);
  EXPECT_TRUE(SameRgbPicture(column.nWidth, column.rgb, named.rgb));
}

TEST_F(Orvocal, SavedBlockComesBackThroughData) {
  ASSERT_EQ(Run({"render", "-o", "a.png", "--today", "2003-06-15", "--save", "a.blk"}).nExit, 0);
  std::vector<unsigned char> block = ReadBytes(m_dir / "a.blk");
  ASSERT_GE(block.size(), 12u);
  size_t n = block[0] | block[1] << 8 | block[2] << 16 | static_cast<size_t>(block[3]) << 24;
  EXPECT_EQ(n + 4, block.size());
  EXPECT_EQ(block[4], 0xD0);
  EXPECT_EQ(block[5], 0xBA);

  // A changed setting (the column spacing, the stream's first field) must survive the trip,
  // also when the file carries spare bytes after the block.
  block[8] = 7;
  WriteBytes(m_dir / "b.blk", block);
  std::vector<unsigned char> withSpare = block;
  withSpare.insert(withSpare.end(), {0xAA, 0xBB, 0xCC, 0xDD});
  WriteBytes(m_dir / "spare.blk", withSpare);
  for (const char *pszData : {"b.blk", "spare.blk"}) {
    RunResult result = Run({"render", "-o", "b.png", "--today", "2003-06-15", "--data", pszData, "--save", "c.blk"});
    ASSERT_EQ(result.nExit, 0) << result.strErr;
    EXPECT_EQ(ReadBytes(m_dir / "c.blk"), block) << pszData;
  }
}

// A run's own staging names are no business of the user's: any name takes what it is given.
TEST_F(Orvocal, OutputsNamedLikeStagedFilesGetTheirOwnContents) {
  RunResult result =
      Run({"render", "--today", "2003-06-15", "-o", "x.png.orvocal-part", "--save", "x.png"});
  ASSERT_EQ(result.nExit, 0) << result.strErr;
  std::map<std::string, std::string> files = Files();
  ASSERT_EQ(files.size(), 2u);
  Picture picture;
  EXPECT_TRUE(DecodePng(ReadBytes(m_dir / "x.png.orvocal-part"), picture)) << "the PNG is where -o says";
  EXPECT_EQ(files["x.png"].substr(4, 2), "\xD0\xBA") << "the block is where --save says";
}

// The font heights the help offers all give a chip orvocal can draw at its own size; a chip
// too large for that says so and how to draw it anyway.
TEST_F(Orvocal, ChipsTooLargeForTheirOwnSizeNameTheWayOut) {
  for (const char *pszHeight : {"-400", "400"}) {
    RunResult result = Run({"render", "2003/03", "--today", "2003-06-15", "--font-height", pszHeight, "-o", "big.png"});
    EXPECT_EQ(result.nExit, 0) << pszHeight << ": " << result.strErr;
  }
  EXPECT_NE(Run({"render", "--help"}).strOut.find("-400 to 400"), std::string::npos);

  ASSERT_EQ(Run({"render", "--today", "2003-06-15", "-o", "a.png", "--save", "a.blk"}).nExit, 0);
  std::vector<unsigned char> block = ReadBytes(m_dir / "a.blk");
  ASSERT_GE(block.size(), 12u);
  // Column spacings as only a damaged block holds: 5000 pixels, and one so far below zero that
  // the chip's width comes out negative.
  const struct {
    unsigned char nLow, nHigh, nTop;
  } aSpacings[] = {{0x88, 0x13, 0x00}, {0x10, 0x00, 0xF2}};
  for (const auto &spacing : aSpacings) {
    block[8] = spacing.nLow;
    block[9] = spacing.nHigh;
    block[11] = spacing.nTop;
    WriteBytes(m_dir / "wide.blk", block);
    const std::map<std::string, std::string> before = Files();
    RunResult tooWide = Run({"render", "--today", "2003-06-15", "--data", "wide.blk", "-o", "wide.png"});
    EXPECT_EQ(tooWide.nExit, 1);
    EXPECT_NE(tooWide.strErr.find("--size"), std::string::npos) << tooWide.strErr;
    EXPECT_EQ(tooWide.strErr.find("plug-in"), std::string::npos) << tooWide.strErr;
    EXPECT_EQ(Files(), before);
    RunResult sized =
        Run({"render", "--today", "2003-06-15", "--data", "wide.blk", "--size", "300x200", "-o", "wide.png"});
    EXPECT_EQ(sized.nExit, 0) << sized.strErr;
  }
}

// orvocal finds its plug-in beside it, or where --plugin says, whatever the folder's name.
TEST_F(Orvocal, PluginIsFoundInFoldersWithJapaneseNames) {
  const fs::path folder = m_dir / fs::path(u8"暦");
  fs::create_directory(folder);
  const fs::path program = folder / fs::path(ORVOCAL_PATH).filename();
  const fs::path plugin = folder / fs::path(ORVOCAL_PLUGIN_PATH).filename();
  fs::copy_file(ORVOCAL_PATH, program);
  fs::copy_file(ORVOCAL_PLUGIN_PATH, plugin);
  const std::u8string strProgram = program.u8string();
  const std::u8string strPlugin = plugin.u8string();
  const std::vector<std::vector<std::string>> cases = {
      {"render", "-o", "beside.png"},
      {"render", "-o", "given.png", "--plugin", std::string(strPlugin.begin(), strPlugin.end())},
  };
  for (const std::vector<std::string> &args : cases) {
    const int nExit = RunProgram(std::string(strProgram.begin(), strProgram.end()), args, m_dir, m_dir / "out.txt",
                                 m_dir / "err.txt");
    EXPECT_EQ(nExit, 0) << args[2] << ": " << ReadText(m_dir / "err.txt");
    Picture picture;
    EXPECT_TRUE(DecodePng(ReadBytes(m_dir / args[2]), picture)) << args[2];
  }
}

// Names are taken as typed, in UTF-8, by every file operation of a run.
TEST_F(Orvocal, FileNamesNeedNotBeAscii) {
  const std::string strPicture = reinterpret_cast<const char *>(u8"暦.png");
  const std::string strBlock = reinterpret_cast<const char *>(u8"設定.blk");
  RunResult first = Run({"render", "--today", "2003-06-15", "-o", strPicture, "--save", strBlock});
  ASSERT_EQ(first.nExit, 0) << first.strErr;
  std::map<std::string, std::string> files = Files();
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files.count(strPicture), 1u);
  EXPECT_EQ(files.count(strBlock), 1u);
  RunResult again = Run({"render", "--today", "2003-06-15", "-o", strPicture, "--data", strBlock});
  EXPECT_EQ(again.nExit, 0) << again.strErr;
  EXPECT_EQ(Files(), files);
}

TEST_F(Orvocal, HelpAndInfoPrintWithoutWriting) {
  RunResult help = Run({"--help"});
  EXPECT_EQ(help.nExit, 0);
  EXPECT_NE(help.strOut.find("render"), std::string::npos);
  RunResult renderHelp = Run({"render", "--help"});
  EXPECT_EQ(renderHelp.nExit, 0);
  EXPECT_NE(renderHelp.strOut.find("--today"), std::string::npos);

  // A bare file name given with --plugin is the file in the current directory.
  fs::copy_file(ORVOCAL_PLUGIN_PATH, m_dir / PluginFileName("copy"));
  RunResult info = Run({"info", "--plugin", PluginFileName("copy")});
  EXPECT_EQ(info.nExit, 0) << info.strErr;
  EXPECT_NE(info.strOut.find(reinterpret_cast<const char *>(u8"Orvo カレンダー")), std::string::npos) << info.strOut;
  EXPECT_NE(info.strOut.find("dwSpec1: 256"), std::string::npos) << info.strOut;
  EXPECT_EQ(Files().size(), 1u);

  // info reads its command line as render does.
  RunResult infoHelp = Run({"info", "--help"});
  EXPECT_EQ(infoHelp.nExit, 0);
  EXPECT_NE(infoHelp.strOut.find("--plugin PATH"), std::string::npos) << infoHelp.strOut;
  for (const std::vector<std::string> &bad :
       std::vector<std::vector<std::string>>{{"info", "--bogus"}, {"info", "extra"}, {"info", "--plugin"}}) {
    RunResult result = Run(bad);
    EXPECT_EQ(result.nExit, 2) << ::testing::PrintToString(bad);
    EXPECT_TRUE(result.strErr.starts_with("orvocal: ")) << result.strErr;
  }
}

// Text as a program writes it on Linux: the Windows build's text output ends lines with \r\n.
std::string UnixLines(std::string strText) {
  std::erase(strText, '\r');
  return strText;
}

size_t Occurrences(const std::string &strText, const std::string &strPart) {
  size_t n = 0;
  for (size_t i = strText.find(strPart); i != std::string::npos; i = strText.find(strPart, i + 1)) ++n;
  return n;
}

// --version: the release first, then the record of the plug-in found, or every place looked at.
TEST_F(Orvocal, VersionNamesTheReleaseAndThePluginsRecord) {
  EXPECT_TRUE(std::string(ORVO_RELEASE).starts_with("1.4.0.1-")) << ORVO_RELEASE;
  RunResult found = Run({"--version"});
  EXPECT_EQ(found.nExit, 0) << found.strErr;
  const std::string strFound = UnixLines(found.strOut);
  EXPECT_TRUE(strFound.starts_with("orvocal " ORVO_RELEASE "\nplug-in: ")) << strFound;
  for (const char *pszLine : {"\nname:    Orvo", "\ndwSpec1: 256\n", "\nfile version:    1.4.0.1\n",
                              "\nproduct version: 1.4.0.1\n"})
    EXPECT_NE(strFound.find(pszLine), std::string::npos) << pszLine << " in " << strFound;

  const fs::path folder = m_dir / "alone";
  fs::create_directory(folder);
  const fs::path program = folder / fs::path(ORVOCAL_PATH).filename();
  fs::copy_file(ORVOCAL_PATH, program);
  const std::u8string strProgram = program.u8string();
  const int nExit = RunProgram(std::string(strProgram.begin(), strProgram.end()), {"--version"}, m_dir,
                               m_dir / "out.txt", m_dir / "err.txt");
  const std::string strAlone = UnixLines(ReadText(m_dir / "out.txt"));
  EXPECT_EQ(nExit, 0) << ReadText(m_dir / "err.txt");
  EXPECT_TRUE(strAlone.starts_with("orvocal " ORVO_RELEASE "\nplug-in: none found (looked for ")) << strAlone;
  EXPECT_EQ(Occurrences(strAlone, fs::path(ORVOCAL_PLUGIN_PATH).filename().string()), 3u) << strAlone;
  EXPECT_EQ(Occurrences(strAlone, (fs::path("lib") / "orvocal").make_preferred().string()), 1u) << strAlone;

  RunResult missing = Run({"--version", "--plugin", "missing" + fs::path(ORVOCAL_PLUGIN_PATH).extension().string()});
  EXPECT_EQ(missing.nExit, 1);
  EXPECT_EQ(UnixLines(missing.strOut), "orvocal " ORVO_RELEASE "\n");
  EXPECT_NE(missing.strErr.find("missing"), std::string::npos) << missing.strErr;
}

// Lines NAME=VALUE of `orvocal settings`, by name.
std::map<std::string, std::string> SettingLines(const std::string &strText) {
  const std::string strOut = UnixLines(strText);
  std::map<std::string, std::string> lines;
  size_t nStart = 0;
  for (size_t nEnd; (nEnd = strOut.find('\n', nStart)) != std::string::npos; nStart = nEnd + 1) {
    const std::string strLine = strOut.substr(nStart, nEnd - nStart);
    const size_t nEquals = strLine.find('=');
    EXPECT_NE(nEquals, std::string::npos) << strLine;
    if (nEquals != std::string::npos) lines[strLine.substr(0, nEquals)] = strLine.substr(nEquals + 1);
  }
  EXPECT_EQ(nStart, strOut.size()) << "the listing ends with a whole line";
  return lines;
}

TEST_F(Orvocal, SetFieldsGoIntoTheSavedBlockAndSettingsPrintsThem) {
  const std::string strRules = reinterpret_cast<const char *>(u8" 1月  1日,  5月 第2日曜日, 0x0000");
  RunResult first = Run({"render", "-o", "a.png", "--today", "2019-05-10", "--save", "a.blk", "--set", "week-start=1",
                         "--set", "holidays=" + strRules, "--set", "holiday-calendar=1", "--set", "era-by-date=1",
                         "--set", "title-colour=#FF0000", "--set", "week-start=2"});
  ASSERT_EQ(first.nExit, 0) << first.strErr;
  const std::vector<unsigned char> block = ReadBytes(m_dir / "a.blk");
  ASSERT_GE(block.size(), 8u);
  EXPECT_EQ(block[6] | block[7] << 8, 0x0150) << "the law and era choice need the newer stream";

  RunResult listing = Run({"settings", "a.blk"});
  ASSERT_EQ(listing.nExit, 0) << listing.strErr;
  std::map<std::string, std::string> lines = SettingLines(listing.strOut);
  EXPECT_EQ(lines.size(), 29u);
  EXPECT_EQ(lines["week-start"], "2") << "the last --set of a field holds";
  EXPECT_EQ(lines["holidays"], strRules);
  EXPECT_EQ(lines["holiday-calendar"], "1");
  EXPECT_EQ(lines["era-by-date"], "1");
  EXPECT_EQ(lines["title-colour"], "#FF0000");
  EXPECT_EQ(lines["col-spacing"], "16");
  EXPECT_EQ(lines["title-font"].substr(0, lines["title-font"].find(',')), reinterpret_cast<const char *>(u8"ＭＳ ゴシック"));

  // Over --data: the block's fields stay unless set again.
  ASSERT_EQ(Run({"render", "-o", "b.png", "--data", "a.blk", "--set", "col-spacing=3", "--save", "b.blk"}).nExit, 0);
  std::map<std::string, std::string> over = SettingLines(Run({"settings", "b.blk"}).strOut);
  EXPECT_EQ(over["col-spacing"], "3");
  over["col-spacing"] = "16";
  EXPECT_EQ(over, lines);
}

// The lunar style from the command line: a taller picture, a 0x0160 block that prints it back,
// and a value outside the styles refused.
TEST_F(Orvocal, LunarStyleSetOnTheCommandLineTravelsInTheBlock) {
  const Picture plain = Render({"2033/12", "--today", "2033-12-22"});
  const Picture lunar = Render({"2033/12", "--today", "2033-12-22", "--set", "lunar-style=3", "--save", "lunar.blk"});
  EXPECT_GT(lunar.nHeight, plain.nHeight);
  EXPECT_GT(lunar.nWidth, plain.nWidth);
  const std::vector<unsigned char> block = ReadBytes(m_dir / "lunar.blk");
  ASSERT_GE(block.size(), 16u);
  EXPECT_EQ(block[6] | block[7] << 8, 0x0160);
  EXPECT_EQ(std::vector<unsigned char>(block.end() - 4, block.end()), std::vector<unsigned char>({3, 0, 0, 0}));
  EXPECT_EQ(SettingLines(Run({"settings", "lunar.blk"}).strOut)["lunar-style"], "3");

  const RunResult bad = Run({"render", "-o", "bad.png", "--set", "lunar-style=4"});
  EXPECT_EQ(bad.nExit, 2);
  EXPECT_EQ(UnixLines(bad.strErr), "orvocal: --set: lunar-style: \"4\" is not a whole number from 0 to 3\n");
}

// May 2019: the law makes the 1st and 2nd holidays, the era by date writes 令和元年 in year style 2.
TEST_F(Orvocal, LawAndEraSetOnTheCommandLineChangeThePicture) {
  const std::vector<std::string> base = {"2019/05", "--today", "2019-05-20", "--set", "year-style=2"};
  const auto RenderWith = [&](std::vector<std::string> extra) {
    extra.insert(extra.begin(), base.begin(), base.end());
    return Render(extra).rgb;
  };
  const std::vector<unsigned char> plain = RenderWith({});
  EXPECT_NE(RenderWith({"--set", "holiday-calendar=1"}), plain);
  EXPECT_NE(RenderWith({"--set", "era-by-date=1"}), plain);
  EXPECT_EQ(RenderWith({"--set", "holiday-calendar=0", "--set", "era-by-date=0"}), plain);
}

TEST_F(Orvocal, SettingsShowsWhatTheChipTakesFromAnyBlock) {
  // A block of the oldest layout: 180 bytes of base fields, the column spacing at offset 4.
  std::vector<unsigned char> legacy(4 + 180, 0);
  legacy[0] = 180;
  legacy[4 + 4] = 9;
  WriteBytes(m_dir / "legacy.blk", legacy);
  WriteBytes(m_dir / "noise.blk", {3, 0, 0, 0, 1, 2, 3});
  ASSERT_EQ(Run({"render", "-o", "factory.png", "--save", "factory.blk"}).nExit, 0);
  const std::map<std::string, std::string> factory = SettingLines(Run({"settings", "factory.blk"}).strOut);
  ASSERT_EQ(factory.size(), 29u);

  std::map<std::string, std::string> old = SettingLines(Run({"settings", "legacy.blk"}).strOut);
  EXPECT_EQ(old["col-spacing"], "9");
  EXPECT_EQ(old["holidays"], factory.at("holidays")) << "the oldest layout has no rule list";
  // A face of a damaged block stays on its line: control bytes and, where it is no code page 932
  // text, every byte above ASCII show as \xHH.
  std::vector<unsigned char> damaged = ReadBytes(m_dir / "factory.blk");
  ASSERT_GT(damaged.size(), 4u + 64u);
  const unsigned char abFace[] = {'A', '\n', 'B', 0xFF, 0};
  std::copy(std::begin(abFace), std::end(abFace), damaged.begin() + 4 + 60);  // m_lfTitle's face
  WriteBytes(m_dir / "damaged.blk", damaged);
  std::map<std::string, std::string> shown = SettingLines(Run({"settings", "damaged.blk"}).strOut);
  EXPECT_EQ(shown.size(), 29u);
  EXPECT_EQ(shown["title-font"], "A\\x0AB\\xFF,-19,700");

  RunResult noise = Run({"settings", "noise.blk"});
  EXPECT_EQ(noise.nExit, 0) << noise.strErr;
  EXPECT_EQ(SettingLines(noise.strOut), factory);

  const struct {
    std::vector<std::string> args;
    int nExit;  // 2: a wrong command line; 1: a file that cannot be read
  } aBadSettings[] = {{{"settings"}, 2},
                      {{"settings", "missing.blk"}, 1},
                      {{"settings", "a", "b"}, 2},
                      {{"settings", "--bogus", "factory.blk"}, 2}};
  for (const auto &bad : aBadSettings) {
    RunResult result = Run(bad.args);
    EXPECT_EQ(result.nExit, bad.nExit) << ::testing::PrintToString(bad.args) << ": " << result.strErr;
    EXPECT_TRUE(result.strErr.starts_with("orvocal: ")) << result.strErr;
    EXPECT_EQ(result.strOut, "");
  }
  RunResult help = Run({"settings", "--help"});
  EXPECT_EQ(help.nExit, 0);
  EXPECT_NE(help.strOut.find("NAME=VALUE"), std::string::npos) << help.strOut;
}

TEST_F(Orvocal, BadSetSaysWhatTheFieldTakes) {
  RunResult result = Run({"render", "--set", "week-start=7"});
  EXPECT_EQ(result.nExit, 2);
  EXPECT_EQ(UnixLines(result.strErr), "orvocal: --set: week-start: \"7\" is not a whole number from 0 to 6\n");
  result = Run({"render", "--set", "weekstart=1"});
  EXPECT_EQ(UnixLines(result.strErr), "orvocal: --set: unknown setting \"weekstart\"\n");
}

}  // namespace

namespace {

// The plug-in's own windows, played by scenarios; the result is the only output.
TEST_F(Orvocal, AboutAndConfigurePrintTheResultOfTheirScenario) {
  struct Case {
    const char *pszCommand;
    const char *pszScenario;
    int nExit;
    const char *pszOut;
  };
  const Case cases[] = {
      {"about", "about-ok.txt", 0, "ok\n"},
      {"about", "about-esc.txt", 0, "cancelled\n"},
      {"configure", "configure.txt", 0, "0\n"},
      // A scenario that does not fit the window still ends it, names its line and fails.
      {"about", "configure.txt", 1, "cancelled\n"},
  };
  for (const Case &c : cases) {
    const std::string strScenario = std::string(ORVO_SCENARIO_DIR) + "/" + c.pszScenario;
    RunResult result = Run({c.pszCommand, "--scenario", strScenario});
    EXPECT_EQ(result.nExit, c.nExit) << c.pszCommand << " " << c.pszScenario << ": " << result.strErr;
    std::erase(result.strOut, '\r');  // text mode under Windows
    EXPECT_EQ(result.strOut, c.pszOut) << c.pszCommand << " " << c.pszScenario;
    if (c.nExit != 0) {
      EXPECT_NE(result.strErr.find(strScenario + ":2: "), std::string::npos) << result.strErr;
    }
  }
  EXPECT_EQ(Run({"about", "--scenario"}).nExit, 2);
  EXPECT_EQ(Run({"about", "--scenario", "no-such-file.txt"}).nExit, 1);
  EXPECT_TRUE(Files().empty());
}

// One line of output without its line end, which is CR LF in the Windows build.
std::string OneLine(std::string str) {
  if (!str.empty() && str.back() == '\n') str.pop_back();
  if (!str.empty() && str.back() == '\r') str.pop_back();
  return str;
}

std::string SheetScenario(const char *pszFile) { return std::string(ORVO_SHEET_SCENARIO_DIR) + "/" + pszFile; }

TEST_F(Orvocal, EditWritesTheSheetsTextAndBlockAfterOkAndDrawsThemAsRenderDoes) {
  RunResult result = Run({"edit", "2003/1", "--today", "2026-12-18", "--save", "a.blk", "-o", "a.png", "--scenario",
                          SheetScenario("sheet-ok.txt")});
  ASSERT_EQ(result.nExit, 0) << result.strErr;
  EXPECT_EQ(OneLine(result.strOut), "2003/01");
  std::vector<unsigned char> block = ReadBytes(m_dir / "a.blk");
  ASSERT_GE(block.size(), 12u);
  EXPECT_EQ(block[0] | block[1] << 8 | block[2] << 16 | static_cast<size_t>(block[3]) << 24, block.size() - 4);
  EXPECT_EQ(block[4] | block[5] << 8, 0xBAD0);
  Picture edited;
  ASSERT_TRUE(DecodePng(ReadBytes(m_dir / "a.png"), edited));
  const Picture rendered = Render({"--today", "2026-12-18", "--data", "a.blk", "2003/01"});
  EXPECT_EQ(edited.nHeight, rendered.nHeight);
  EXPECT_TRUE(SameRgbPicture(rendered.nWidth, edited.rgb, rendered.rgb));

  // The block goes in again: what the sheet changes reaches the new block.
  result = Run({"edit", "--data", "a.blk", "--today", "2026-12-18", "--save", "b.blk", "--scenario",
                SheetScenario("general-validation.txt")});
  ASSERT_EQ(result.nExit, 0) << result.strErr;
  EXPECT_EQ(OneLine(result.strOut), "2040/07");
  block = ReadBytes(m_dir / "b.blk");
  ASSERT_GE(block.size(), 12u);
  EXPECT_EQ(block[8], 4);  // the column spacing, the stream's first field

  // --set goes into the block before the sheet opens on it.
  result = Run({"edit", "--set", "col-spacing=6", "--save", "d.blk", "--scenario", SheetScenario("sheet-ok.txt")});
  ASSERT_EQ(result.nExit, 0) << result.strErr;
  block = ReadBytes(m_dir / "d.blk");
  ASSERT_GE(block.size(), 12u);
  EXPECT_EQ(block[8], 6);
  EXPECT_EQ(Run({"edit", "--set", "no-such-field=1", "--save", "e.blk"}).nExit, 2);
}

// Outputs that cannot be written are refused before the sheet opens, so that no OK of the user's
// is lost (1 for a folder, 2 for the command line); so are sheet options that draw nothing.
TEST_F(Orvocal, EditRefusesItsOutputsBeforeTheSheetOpens) {
  fs::create_directory(m_dir / "folder");
  const std::vector<std::pair<std::vector<std::string>, int>> cases = {
      {{"-o", "no-such-dir/e.png"}, 1},
      {{"--save", "no-such-dir/e.blk"}, 1},
      {{"--save", "e.blk", "-o", "e.blk"}, 2},
      {{"--save", "folder"}, 2},
      {{"--columns", "2", "-o", "e.png"}, 2},
      {{"--months", "2"}, 2},
      {{"--months", "2", "--columns", "2", "--save", "e.blk"}, 2},
      // The new text goes to standard output.
      {{"-o", "-"}, 2},
      {{"--save", "-"}, 2},
  };
  const std::map<std::string, std::string> before = Files();
  for (const auto &[bad, nExit] : cases) {
    std::vector<std::string> args = {"edit", "--scenario", SheetScenario("sheet-ok.txt")};
    args.insert(args.end(), bad.begin(), bad.end());
    const RunResult result = Run(args);
    const std::string strCase = ::testing::PrintToString(bad);
    EXPECT_EQ(result.nExit, nExit) << strCase << ": " << result.strErr;
    EXPECT_EQ(result.strOut, "") << strCase;
    EXPECT_EQ(std::count(result.strErr.begin(), result.strErr.end(), '\n'), 1) << strCase << ": " << result.strErr;
    EXPECT_EQ(Files(), before) << strCase;
  }
  EXPECT_EQ(UnixLines(Run({"edit", "--columns", "2", "-o", "e.png"}).strErr), "orvocal: --columns needs --months\n");
}

TEST_F(Orvocal, EditCancelledWritesNothing) {
  const std::map<std::string, std::string> before = Files();
  RunResult result = Run({"edit", "+1", "--save", "c.blk", "-o", "c.png", "--scenario",
                          SheetScenario("sheet-cancel-after-changes.txt")});
  EXPECT_EQ(result.nExit, 3) << result.strErr;
  EXPECT_EQ(result.strOut, "");
  EXPECT_EQ(Files(), before);
}

// Text that cannot reach standard output fails the run, which then commits no file.
TEST_F(Orvocal, StandardOutputThatTakesNothingFailsTheRun) {
  ASSERT_EQ(Run({"render", "-o", "factory.png", "--save", "factory.blk"}).nExit, 0);
  const std::map<std::string, std::string> before = Files();
  const std::vector<std::vector<std::string>> cases = {
      {"--help"},
      {"--version"},
      {"render", "--help"},
      {"info"},
      {"settings", "factory.blk"},
      {"about", "--scenario", std::string(ORVO_SCENARIO_DIR) + "/about-ok.txt"},
      {"edit", "2003/1", "--save", "e.blk", "-o", "e.png", "--scenario", SheetScenario("sheet-ok.txt")},
  };
  for (const std::vector<std::string> &args : cases) {
    const RunResult result = RunTo(ORVO_NULL_DEVICE, ORVO_FULL_DEVICE, args);
    const std::string strCase = ::testing::PrintToString(args);
    EXPECT_EQ(result.nExit, 1) << strCase;
    EXPECT_TRUE(UnixLines(result.strErr).starts_with("orvocal: cannot write to standard output: "))
        << strCase << ": " << result.strErr;
    EXPECT_EQ(std::count(result.strErr.begin(), result.strErr.end(), '\n'), 1) << strCase << ": " << result.strErr;
    EXPECT_EQ(Files(), before) << strCase;
  }
}

// Control bytes of names and scenario texts reach standard error as \xHH, as settings prints
// them: none acts on the terminal, none cuts the line.
TEST_F(Orvocal, ControlBytesInMessagesAreEscaped) {
  RunResult result = Run({"render", "--data", "a\x1B[31mb\x07" "c\nd\x7F"});
  EXPECT_NE(result.strErr.find("a\\x1B[31mb\\x07c\\x0Ad\\x7F: "), std::string::npos) << result.strErr;
  const char abScenario[] = "expect caption \"x\x1B\x00y\"\n";
  WriteBytes(m_dir / "caption.txt", std::vector<unsigned char>(abScenario, abScenario + sizeof abScenario - 1));
  result = Run({"about", "--scenario", "caption.txt"});
  EXPECT_EQ(result.nExit, 1);
  EXPECT_NE(result.strErr.find("\"x\\x1B\\x00y\""), std::string::npos) << result.strErr;
  for (const std::string &strErr : {result.strErr, Run({"render", "--data", "\x1B\xC2\x9B"}).strErr}) {
    EXPECT_EQ(std::count(strErr.begin(), strErr.end(), '\n'), 1) << strErr;
    const auto IsControl = [](char c) { return c != '\n' && c != '\r' && static_cast<unsigned char>(c) < 0x20; };
    EXPECT_EQ(std::count_if(strErr.begin(), strErr.end(), IsControl), 0) << strErr;
  }
  EXPECT_NE(Run({"render", "--data", "\x1B\xC2\x9B"}).strErr.find("\\x1B\\xC2\\x9B"), std::string::npos);
}

// "-" is standard output for -o and --save and standard input for --data and settings, written
// and read byte for byte; a device or FIFO is written directly.
TEST_F(Orvocal, StandardStreamsAndDevicesStandForFiles) {
  const std::vector<std::string> chip = {"2003/05", "--today", "2003-06-15"};
  const auto With = [&](std::vector<std::string> args) {
    args.insert(args.begin() + 1, chip.begin(), chip.end());
    return args;
  };
  ASSERT_EQ(Run(With({"render", "-o", "a.png", "--save", "a.blk"})).nExit, 0);
  const std::string strPicture = ReadText(m_dir / "a.png"), strBlock = ReadText(m_dir / "a.blk");
  const std::map<std::string, std::string> before = Files();

  RunResult result = Run(With({"render", "-o", "-"}));
  EXPECT_EQ(result.nExit, 0) << result.strErr;
  EXPECT_TRUE(result.strOut == strPicture) << "the PNG on standard output, byte for byte";
  result = Run(With({"render", "-o", ORVO_NULL_DEVICE, "--save", "-"}));
  EXPECT_EQ(result.nExit, 0) << result.strErr;
  EXPECT_TRUE(result.strOut == strBlock);
  EXPECT_EQ(Files(), before) << "nothing beside the device or in the folder";

  result = RunFrom(m_dir / "a.blk", With({"render", "--data", "-", "-o", "-"}));
  EXPECT_EQ(result.nExit, 0) << result.strErr;
  EXPECT_TRUE(result.strOut == strPicture);
  EXPECT_EQ(RunFrom(m_dir / "a.blk", {"settings", "-"}).strOut, Run({"settings", "a.blk"}).strOut);

  // Standard input is bounded as files are; one output at most is standard output.
  WriteBytes(m_dir / "big.blk", std::vector<unsigned char>((1 << 20) + 1, 0));
  result = RunFrom(m_dir / "big.blk", {"settings", "-"});
  EXPECT_EQ(result.nExit, 1);
  EXPECT_NE(result.strErr.find("standard input: larger than 1048576 bytes"), std::string::npos) << result.strErr;
  fs::remove(m_dir / "big.blk");
  result = Run(With({"render", "-o", "-", "--save", "-"}));
  EXPECT_EQ(result.nExit, 2);
  EXPECT_EQ(result.strOut, "");
  EXPECT_EQ(Files(), before);

  // A FIFO gets the picture once its reader is there.
  if (MakeFifo(m_dir / "fifo")) {
    std::string strRead;
    std::thread reader([&] { strRead = ReadText(m_dir / "fifo"); });
    result = Run(With({"render", "-o", "fifo"}));
    reader.join();
    EXPECT_EQ(result.nExit, 0) << result.strErr;
    EXPECT_TRUE(strRead == strPicture);
  }
}

// What went wrong is said as it is: every place the plug-in was looked for and why it is not
// there, the loader's reason, a build without a screen, a text the chip reads as no month.
TEST_F(Orvocal, MessagesSayWhatHappened) {
  fs::create_directory(m_dir / "alone");
  const fs::path program = m_dir / "alone" / fs::path(ORVOCAL_PATH).filename();
  fs::copy_file(ORVOCAL_PATH, program);
  ASSERT_EQ(RunProgram(program.string(), {"info"}, m_dir, m_dir / "out.txt", m_dir / "err.txt"), 1);
  const std::string strMissing = ReadText(m_dir / "err.txt");
  EXPECT_TRUE(strMissing.starts_with("orvocal: no plug-in found; looked for ")) << strMissing;
  const std::string strPlugin = fs::path(ORVOCAL_PLUGIN_PATH).filename().string();
  size_t nPlaces = 0;
  for (size_t n = strMissing.find(strPlugin); n != std::string::npos; n = strMissing.find(strPlugin, n + 1))
    ++nPlaces;
  EXPECT_EQ(nPlaces, 3u) << strMissing;
  EXPECT_NE(strMissing.find((m_dir / "alone" / strPlugin).string() + " ("), std::string::npos) << strMissing;
  EXPECT_EQ(strMissing.find("not a regular file"), std::string::npos) << strMissing;

  // A file that is no library: the loader's own reason follows the name.
  WriteBytes(m_dir / PluginFileName("fake"), {'n', 'o', 't', ' ', 'E', 'L', 'F'});
  RunResult result = Run({"info", "--plugin", PluginFileName("fake")});
  EXPECT_EQ(result.nExit, 1);
  const std::string strLoad = OneLine(result.strErr);
  const size_t nName = strLoad.find(PluginFileName("fake") + ": ");
  ASSERT_NE(nName, std::string::npos) << strLoad;
  EXPECT_GT(strLoad.size(), nName + PluginFileName("fake").size() + 2) << strLoad;

  if (!HasScreen()) {
    for (const char *pszCommand : {"about", "configure", "edit"}) {
      result = Run({pszCommand});
      EXPECT_EQ(result.nExit, 2) << pszCommand;
      EXPECT_NE(result.strErr.find("--scenario"), std::string::npos) << pszCommand << ": " << result.strErr;
      EXPECT_EQ(result.strOut, "") << pszCommand;
    }
    EXPECT_NE(Run({"edit"}).strErr.find("--set"), std::string::npos);
  }

  // A text without digits shows this month and says so; one the chip reads by carrying is silent.
  result = Run({"render", "hello", "--today", "2003-06-15", "-o", "hello.png"});
  EXPECT_EQ(result.nExit, 0);
  EXPECT_EQ(UnixLines(result.strErr), "orvocal: 'hello' names no month: the chip shows this month\n");
  ASSERT_EQ(Run({"render", "--today", "2003-06-15", "-o", "now.png"}).nExit, 0);
  EXPECT_TRUE(ReadText(m_dir / "hello.png") == ReadText(m_dir / "now.png"));
  result = Run({"render", "2003/13", "--today", "2003-06-15", "-o", "carried.png"});
  EXPECT_EQ(result.nExit, 0);
  EXPECT_EQ(result.strErr, "");
  ASSERT_EQ(Run({"render", "2004/01", "--today", "2003-06-15", "-o", "next.png"}).nExit, 0);
  EXPECT_TRUE(ReadText(m_dir / "carried.png") == ReadText(m_dir / "next.png"));
}

// The physical resolution a PNG states, in pixels per metre; 0 when it states none.
unsigned ResolutionOf(const std::string &strPng) {
  const size_t nChunk = strPng.find("pHYs");
  if (nChunk == std::string::npos || nChunk + 13 > strPng.size()) return 0;
  unsigned n = 0;
  for (size_t i = nChunk + 4; i < nChunk + 8; ++i) n = n << 8 | static_cast<unsigned char>(strPng[i]);
  return n;
}

// Sheets for print: --scale draws N times larger and saves the block as given, --dpi says how
// large the picture prints.
TEST_F(Orvocal, ScaleAndDpiMakeSheetsForPrint) {
  const std::vector<std::string> year = {"--months", "12", "2026/01", "--today", "2026-12-18", "--save", "year.blk"};
  const auto Sheet = [&](std::vector<std::string> extra, const char *pszName) {
    std::vector<std::string> args = {"render", "-o", pszName};
    args.insert(args.end(), year.begin(), year.end());
    args.insert(args.end(), extra.begin(), extra.end());
    const RunResult result = Run(args);
    EXPECT_EQ(result.nExit, 0) << result.strErr;
    Picture picture;
    EXPECT_TRUE(DecodePng(ReadBytes(m_dir / pszName), picture)) << pszName;
    return std::make_pair(picture, ReadText(m_dir / "year.blk"));
  };
  const auto [plain, strPlainBlock] = Sheet({}, "plain.png");
  const auto [a4, strA4Block] = Sheet({"--scale", "3", "--dpi", "300"}, "a4.png");
  EXPECT_EQ(a4.nWidth, 3 * plain.nWidth);
  EXPECT_EQ(a4.nHeight, 3 * plain.nHeight);
  EXPECT_TRUE(strA4Block == strPlainBlock) << "--save keeps the settings as they were given";
  EXPECT_EQ(ResolutionOf(ReadText(m_dir / "a4.png")), 11811u) << "300 dpi in pixels per metre";
  EXPECT_EQ(ResolutionOf(ReadText(m_dir / "plain.png")), 0u);

  // Spacings as only a damaged block holds, multiplied: no overflow, a message at most.
  std::vector<unsigned char> block = ReadBytes(m_dir / "year.blk");
  ASSERT_GE(block.size(), 12u);
  std::fill(block.begin() + 8, block.begin() + 12, 0xFF);
  block[11] = 0x7F;
  WriteBytes(m_dir / "huge.blk", block);
  const RunResult huge = Run({"render", "--data", "huge.blk", "--scale", "8", "--size", "100x100", "-o", "huge.png"});
  EXPECT_TRUE(huge.nExit == 0 || huge.nExit == 1) << huge.strErr;
  EXPECT_EQ(huge.strErr.find("runtime error"), std::string::npos) << huge.strErr;
}

}  // namespace

