#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/report_text.hpp"
#include "foundation/text_tables.hpp"
#include "game/content/content_catalogue.hpp"

namespace glyphtale {

// The content report of one language over the played list, in its order: words that are too
// long or too short, missing words, puzzles with fewer than two pictures and filler texts of 12
// bytes or less. `table` is the language's entries (nullptr: it has none).
DevReport contentReport(std::string_view language, const std::vector<std::string>& ids,
                        const ContentTable* table);

// The keys of the English table that each language of the list has no text for.
DevReport textKeysReport(const TextTables& languages, const std::vector<std::string>& languageList);

// Whether the picture "content/<category>/<id>.png" of the resources loads.
using PictureLoads = std::function<bool(const std::string& category, const std::string& id)>;

// One picture per puzzle id in each category's folder. Our pictures are named by number, so
// when none at all is found the report says why, and that counts as no problem.
DevReport imagesReport(const std::vector<std::string>& categories, const ContentMaster& master,
                       const PictureLoads& loads);

// Ids that stand more than once in the lists of the categories, one list counting for all.
DevReport doublesReport(const std::vector<std::string>& categories, const ContentMaster& master);

}  // namespace glyphtale
