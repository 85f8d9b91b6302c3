#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/content_catalogue.hpp"

namespace glyphtale {

// One draw of 20 filler letters in the language of the table being generated.
using DrawFillers = std::function<std::string()>;

// The generated tables, each in the shape of a language's content table and headed
// `contentNames["<language>"] = {` ("INSERTLANGUAGEHERE" for an empty language). Every text
// placed inside double quotes has its quotes and backslashes escaped.

// A skeleton: every id of every category, the id standing in for the answer.
std::string contentFileText(std::string_view language, const std::vector<std::string>& categories,
                            const ContentMaster& master, const DrawFillers& draw);

// One entry per position at which both lists hold a text; the word stands in for the pictures.
std::string contentFileLang222Text(std::string_view language, const std::vector<std::string>& ids,
                                   const std::vector<std::string>& words, const DrawFillers& draw);

// One entry per source row "id<TAB>picture numbers<TAB>answer" (square brackets dropped).
std::string contentFileLangText(std::string_view language, const std::vector<std::string>& rows,
                                const DrawFillers& draw);

// A language's entries as source rows, in the order of `ids`; ids without an entry are skipped.
std::vector<std::string> sourceRows(const ContentTable& table, const std::vector<std::string>& ids);

}  // namespace glyphtale
