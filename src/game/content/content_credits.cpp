/*
 * Builds the credits table by deriving a key from each picture's name and storing the same two
 * credits under it.
 */
#include "game/content/content_credits.hpp"

namespace glyphtale {

ContentCredits makeContentCredits(const PictureSet& pictures) {
  const std::vector<ContentCredit> credits{
      {"Noto Color Emoji ", "github.com"},
      {"SIL Open Font License 1.1 ", "scripts.sil.org"},
  };
  ContentCredits table;
  for (const auto& [number, picture] : pictures.pictures()) {
    std::string key = "arcade_";
    for (char c : picture.name) {
      // "jack-o'-lantern" becomes "arcade_jack_o_lantern", as the apostrophe is dropped.
      if (c == ' ' || c == '-') {
        key += '_';
      } else if (c != '\'') {
        key += c;
      }
    }
    table[key] = credits;
  }
  return table;
}

}  // namespace glyphtale
