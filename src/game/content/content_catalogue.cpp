/*
 * Builds the catalogue of puzzles: id lists generated from number bands, and name tables parsed
 * for each language. Problems found while parsing are gathered beside the catalogue and do not
 * stop the load, so the caller decides what to do about them.
 */
#include "game/content/content_catalogue.hpp"

#include "game/content/content_table_file.hpp"
#include "game/content/embedded_content.hpp"

namespace glyphtale {

std::string contentPuzzleId(int number) {
  return "no" + std::to_string(number);
}

ContentMaster makeContentMaster() {
  ContentMaster master;
  // This reference is held while the bands add further lists, so the container must keep
  // references valid on insertion. No band may bear the played list's name, or the list would be
  // inserted into itself.
  auto& arcade = master[std::string(contentPlayedList)];
  for (const ContentBand& band : contentBands) {
    auto& ids = master[std::string(band.name)];
    // Both ends belong to the band: 3 to 5 gives no3, no4 and no5, which also join the played list
    // in band order.
    for (int number = band.first; number <= band.last; ++number) {
      ids.push_back(contentPuzzleId(number));
    }
    arcade.insert(arcade.end(), ids.begin(), ids.end());
  }
  return master;
}

LoadedContent loadContentCatalogue(const ContentSource& source) {
  // An empty source falls back to the embedded files; calling an empty std::function would throw.
  const ContentSource read = source ? source : ContentSource(embeddedContentFile);
  LoadedContent loaded;
  loaded.catalogue.contentMaster = makeContentMaster();
  for (std::string_view language : contentLanguages) {
    ContentTableFile file = parseContentTable(language, read(language));
    loaded.catalogue.contentNames[std::string(language)] = std::move(file.table);
    loaded.problems.insert(loaded.problems.end(), std::make_move_iterator(file.problems.begin()),
                           std::make_move_iterator(file.problems.end()));
  }
  return loaded;
}

}  // namespace glyphtale
