#pragma once

#include <string_view>
#include <vector>

#include "game/content/content_catalogue.hpp"
#include "game/content/content_problem.hpp"
#include "game/content/picture_set.hpp"

namespace glyphtale {

// The limits every puzzle entry keeps.
struct ContentLimits {
  // Keyboard tiles, and the most letters an answer may have (blanks not counted).
  static constexpr int keyboardSize = 14;
  static constexpr int fillerCount = 20;
  static constexpr int minIcons = 2;
  static constexpr int maxIcons = 6;
  // How many puzzles of one language may show the same picture.
  static constexpr int maxPictureUse = 6;
};

// Lower-case letters an answer of the language may use besides a to z.
std::string_view contentExtraLetters(std::string_view language);

// The master lists: each band holds exactly its ids, and the played list every id once.
std::vector<ContentProblem> validateContentMaster(const ContentMaster& master);

// One language's table against the ids of the played list, the picture set and the language's
// letter bag. An empty table is one problem, not one per id.
std::vector<ContentProblem> validateContentTable(std::string_view language,
                                                 const ContentTable& table,
                                                 const std::vector<std::string>& ids,
                                                 const PictureSet& pictures);

// Every check over the whole catalogue: the master lists, then each language in load order.
std::vector<ContentProblem> validateContent(const ContentCatalogue& catalogue,
                                            const PictureSet& pictures);

// What the start-up of a test build reports, one console line each (formatContentProblem): the
// rows the load could not read, faults of the built-in picture table, then validateContent.
std::vector<ContentProblem> validateLoadedContent(const LoadedContent& loaded);

}  // namespace glyphtale
