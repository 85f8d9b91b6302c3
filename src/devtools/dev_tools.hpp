#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/letter_draw.hpp"
#include "devtools/report_text.hpp"
#include "foundation/console.hpp"
#include "foundation/options.hpp"
#include "foundation/screen_metrics.hpp"
#include "foundation/texts.hpp"
#include "game/content/content_catalogue.hpp"
#include "platform/runtime/runtime.hpp"

namespace glyphtale {

// What the developer tools read. None of it is owned here.
struct DevToolsContext {
  platform::Runtime* runtime = nullptr;
  const Console* console = nullptr;
  const Options* options = nullptr;
  const Texts* lang = nullptr;
  const ScreenMetrics* metrics = nullptr;
  // The catalogue as the game loaded it; nullptr before the game's start-up has loaded it.
  std::function<const ContentCatalogue*()> content{};
};

// The developer tools of test builds ("t_debug"): content checks, content generators, credit
// tools and the screenshot button. Every report goes to the console and is appended to
// "DEBUG.txt" in the documents folder. Loading starts a fresh report file and, half a second
// later, checks the content of every language; nothing else runs unless a developer asks.
class DevTools {
 public:
  static constexpr std::string_view kReportFile = "DEBUG.txt";
  static constexpr double kCheckDelayMs = 500.0;
  // The order of the load-time check and of the release check.
  static constexpr std::array<std::string_view, 6> kCheckedLanguages{"en", "da", "de",
                                                                     "fr", "no", "sv"};

  explicit DevTools(DevToolsContext context);
  ~DevTools();
  DevTools(const DevTools&) = delete;
  DevTools& operator=(const DevTools&) = delete;

  // Appends the text and a line break to the report file.
  void printToFile(std::string_view text) const;

  void checkContent(std::string_view language = "en");
  void testTextKeys();
  void checkImages();
  void checkForDoubles();
  // The content of every language, then the text keys, the pictures and the doubles.
  void releaseCheck();

  std::string getRandomLetters(int count, std::string_view language) {
    return letters_.getRandomLetters(count, language);
  }
  // The generated tables go to the report file; the last two to the console as well.
  void generateContentFile(std::string_view language);
  void generateContentFileLang222(std::string_view language, const std::vector<std::string>& ids,
                                  const std::vector<std::string>& words);
  void generateContentFileLang(std::string_view language, const std::vector<std::string>& rows);

  // A language's loaded entries as source rows ("id<TAB>pictures<TAB>answer"), in id order.
  std::vector<std::string> sourceRows(std::string_view language) const;

  void checkCredits();
  void generateCreditsFile();
  void createScreenShotButton();

  // Runs one of the operations above by name, with a language after "=" where it takes one
  // ("checkContent=fr"); the two table generators from rows take the language's own entries.
  // False, with a console line, for a name it does not know.
  bool run(std::string_view call);
  // The names `run` knows.
  static const std::vector<std::string_view>& operationNames();

  // What the reports of this run have found, all together.
  int problemsFound() const { return problemsFound_; }

 private:
  // Console, then file.
  void publish(const DevReport& report);
  const ContentCatalogue& content() const;
  std::string fillers(std::string_view language) {
    return letters_.getRandomLetters(LetterDraw::kDefaultCount, language);
  }

  DevToolsContext ctx_;
  LetterDraw letters_;
  platform::TimerHandle loadCheck_;
  int problemsFound_ = 0;
};

}  // namespace glyphtale
