// The font table in the resource folder names a real font for every font of the game, and each
// draws every letter of the six languages.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/text/font_table.hpp"

namespace {

using glyphtale::platform::FontTable;

TEST(FontFiles, EveryGameFontDrawsTheLettersOfAllSixLanguages) {
  FontTable table =
      FontTable::load(std::filesystem::path(GLYPHTALE_RESOURCE_DIR) / FontTable::kFileName);
  ASSERT_EQ(TTF_Init(), 0);
  // Letters of en, fr, de, da, no and sv, upper-cased as tiles show them, and the separators.
  const std::u32string letters =
      U"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
      U"äöüßåæøéèêëàâçîïôûùÿœÄÖÜÅÆØÉÈÊËÀÂÇÎÏÔÛÙŒ'-!?,.";
  std::vector<std::string> faults;
  for (const char* name : {"Avenir-Light", "t_appfont", "Bebas Neue", "t_moreappsfont",
                           "Honey Script", "t_moreappsfont2", "Curse Casual JVE", "Helvetica"}) {
    if (!table.contains(name)) {
      faults.push_back(std::string(name) + ": not in the table");
      continue;
    }
    TTF_Font* font = TTF_OpenFont(table.fileFor(name).c_str(), 24);
    if (!font) {
      faults.push_back(std::string(name) + ": " + TTF_GetError());
      continue;
    }
    for (char32_t c : letters)
      if (!TTF_GlyphIsProvided32(font, c))
        faults.push_back(std::string(name) + " lacks U+" + std::to_string(unsigned(c)));
    TTF_CloseFont(font);
  }
  EXPECT_FALSE(table.fileFor("a name nobody uses").empty());
  TTF_Quit();
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

}  // namespace
