/*
 * Lets a developer start a tool from a text such as "checkContent=fr". `run` splits the call at
 * the equals sign, looks the name up in a static table and invokes the matching function on its
 * own `DevTools`. The list of names is read from the same table, so an entry added there is both
 * callable and listed.
 */
#include <functional>
#include <map>

#include "devtools/dev_tools.hpp"
#include "game/content/content_text.hpp"

namespace glyphtale {
namespace {

using Operation = std::function<void(DevTools&, std::string_view language)>;

const std::map<std::string_view, Operation>& operations() {
  // The keys are views of string literals, so they stay valid for as long as the table does.
  static const std::map<std::string_view, Operation> table{
      {"checkContent", [](DevTools& t, std::string_view l) { t.checkContent(l); }},
      {"testTextKeys", [](DevTools& t, std::string_view) { t.testTextKeys(); }},
      {"checkImages", [](DevTools& t, std::string_view) { t.checkImages(); }},
      {"checkForDoubles", [](DevTools& t, std::string_view) { t.checkForDoubles(); }},
      {"releaseCheck", [](DevTools& t, std::string_view) { t.releaseCheck(); }},
      {"generateContentFile", [](DevTools& t, std::string_view l) { t.generateContentFile(l); }},
      {"generateContentFileLang222",
       [](DevTools& t, std::string_view l) {
         // The ids and answers of the language's own rows.
         std::vector<std::string> ids, words;
         for (const auto& row : t.sourceRows(l)) {
           const auto fields = splitFields(row, '\t');
           // First and last field are the id and the answer; the pictures between them are
           // dropped. Both lists grow together, so equal positions belong to the same row.
           ids.emplace_back(fields.front());
           words.emplace_back(fields.back());
         }
         t.generateContentFileLang222(l, ids, words);
       }},
      {"generateContentFileLang",
       [](DevTools& t, std::string_view l) { t.generateContentFileLang(l, t.sourceRows(l)); }},
      {"checkCredits", [](DevTools& t, std::string_view) { t.checkCredits(); }},
      {"generateCreditsFile", [](DevTools& t, std::string_view) { t.generateCreditsFile(); }},
      {"createScreenShotButton", [](DevTools& t, std::string_view) { t.createScreenShotButton(); }},
  };
  return table;
}

}  // namespace

const std::vector<std::string_view>& DevTools::operationNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> all;
    // A map iterates in key order, so the names come out sorted, whatever the order of the entries
    // above.
    for (const auto& [name, operation] : operations()) all.push_back(name);
    return all;
  }();
  return names;
}

bool DevTools::run(std::string_view call) {
  const std::size_t equals = call.find('=');
  // Without an equals sign `find` gives npos and the whole call is the name. "checkContent="
  // passes an empty language, not "en".
  const std::string_view name = call.substr(0, equals);
  const std::string_view language =
      equals == std::string_view::npos ? std::string_view("en") : call.substr(equals + 1);
  const auto found = operations().find(name);
  if (found == operations().end()) {
    ctx_.console->print("no developer tool " + std::string(name));
    return false;
  }
  found->second(*this, language);
  return true;
}

}  // namespace glyphtale
