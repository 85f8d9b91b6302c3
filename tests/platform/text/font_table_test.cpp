/*
 * Checks how a FontTable, read from lines of name, tab and file, turns a font name into a path.
 * The row named * gives the app font, which answers for names that are not listed; without it they
 * get an empty path.
 */
#include "platform/text/font_table.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace glyphtale::platform {
namespace {

// Good rows are mixed with rows that must be skipped: a comment, the header, a blank line, and
// lines lacking a tab, a name or a file.
constexpr const char* kTable =
    "# comment\n"
    "name\tfile\n"
    "*\t/fonts/app.ttf\n"
    "Bebas Neue\t/fonts/bebas.otf\r\n"
    "\n"
    "Honey Script\tscript.otf\n"
    "broken line without a tab\n"
    "\t/fonts/nameless.ttf\n"
    "Empty\t\n";

TEST(FontTable, LooksNamesUpAndFallsBackToTheAppFont) {
  FontTable table = FontTable::parse(kTable, "/base");
  struct Case {
    const char* name;
    const char* file;
  } cases[] = {
      {"Bebas Neue", "/fonts/bebas.otf"},    // CRLF line end is not part of the path
      {"Honey Script", "/base/script.otf"},  // relative to the table's folder
      {"Avenir-Light", "/fonts/app.ttf"},    // not listed: the app font
      {"bebas neue", "/fonts/app.ttf"},      // names are exact
      {"Empty", "/fonts/app.ttf"},           // a row without a file is skipped
      {"", "/fonts/app.ttf"},
  };
  for (const Case& c : cases) EXPECT_EQ(table.fileFor(c.name), c.file) << c.name;
  EXPECT_EQ(table.resolver()("Bebas Neue"), "/fonts/bebas.otf");
  // Just Bebas Neue and Honey Script count; the header and * are not entries.
  EXPECT_EQ(table.size(), 2u);
  EXPECT_FALSE(table.contains("name"));
  EXPECT_FALSE(table.contains("*"));
}

TEST(FontTable, WithoutAnAppFontUnknownNamesHaveNoFile) {
  FontTable table = FontTable::parse("Bebas Neue\t/fonts/bebas.otf\n");
  EXPECT_EQ(table.fileFor("Bebas Neue"), "/fonts/bebas.otf");
  EXPECT_TRUE(table.fileFor("t_appfont").empty());
}

TEST(FontTable, LoadsFromAFileAndReadsRelativePathsFromItsFolder) {
  // mkdtemp overwrites the six X in place, so the string must be writable and names the new folder
  // afterwards.
  std::string pattern = ::testing::TempDir() + "font_table_XXXXXX";
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  std::filesystem::path dir = pattern;
  std::ofstream(dir / FontTable::kFileName) << "*\tfonts/app.ttf\n";
  FontTable table = FontTable::load(dir / FontTable::kFileName);
  EXPECT_EQ(table.fileFor("anything"), dir / "fonts/app.ttf");

  // A missing file gives an empty table.
  FontTable missing = FontTable::load(dir / "no-such-table.tsv");
  EXPECT_EQ(missing.size(), 0u);
  EXPECT_TRUE(missing.fileFor("Avenir-Light").empty());
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace glyphtale::platform
