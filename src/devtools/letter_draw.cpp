/*
 * Expands a weighted letter bag into single entries, shuffles them and joins the first `count`;
 * each draw reseeds the shared generator, which affects its later users too.
 */
#include "devtools/letter_draw.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "foundation/list_helpers.hpp"
#include "game/content/letter_bags.hpp"

namespace glyphtale {

namespace {
constexpr int kMostShuffles = 20;
}  // namespace

std::string LetterDraw::getRandomLetters(int count, std::string_view language) {
  ++draws_;
  // The product wraps to the generator's 32-bit seed, the same way at every run.
  const auto seconds = static_cast<std::uint64_t>(std::floor(runtime_.wallSeconds()));
  platform::Random& random = runtime_.random();
  // At second 1000 the first draw seeds with 2000 and the next with 3000.
  random.seed(static_cast<std::uint32_t>(seconds * static_cast<std::uint64_t>(draws_)));
  std::vector<std::string_view> bag;
  if (const LetterBag* letters = letterBag(language)) {
    for (const BagLetter& letter : letters->letters)
      bag.insert(bag.end(), static_cast<std::size_t>(letter.weight), letter.letter);
  }
  const int shuffles = random.randomInt(1, kMostShuffles);
  for (int i = 0; i < shuffles; ++i) shufflePass(random, bag);
  // The minimum keeps `resize` from padding the bag with empty entries, and a negative count
  // becomes 0.
  bag.resize(std::min<std::size_t>(bag.size(), static_cast<std::size_t>(std::max(count, 0))));
  std::string out;
  for (std::string_view letter : bag) out += letter;
  return out;
}

}  // namespace glyphtale
