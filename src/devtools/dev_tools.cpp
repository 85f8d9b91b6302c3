/*
 * Gathers the game's loaded content, texts and options, hands them to report functions and sends
 * the results out. Checks go through `publish`, which writes to console and file and adds the
 * problems to a running total; `generateContentFile` writes to the file alone. Construction
 * deletes the previous report before anything is appended and starts the delayed content check.
 * The catalogue is fetched anew through the context's callback at each use, so tools see whatever
 * the game has loaded by then.
 */
#include "devtools/dev_tools.hpp"

#include <system_error>

#include "devtools/content_checks.hpp"
#include "devtools/content_generators.hpp"
#include "devtools/credits_report.hpp"
#include "devtools/screenshot_button.hpp"
#include "game/content/content_credits.hpp"
#include "game/content/picture_set.hpp"

namespace glyphtale {

using platform::BaseFolder;

// `context` is already moved from when `letters_` is built, so the runtime is read from `ctx_`.
// This relies on `ctx_` being declared before `letters_` in the class.
DevTools::DevTools(DevToolsContext context) : ctx_(std::move(context)), letters_(*ctx_.runtime) {
  const std::string banner(42, '-');
  ctx_.console->print(banner);
  ctx_.console->print("DEBUG LOADED");
  ctx_.console->print(banner);
  std::error_code error;
  if (ctx_.runtime->files().remove(kReportFile, BaseFolder::Documents, &error)) {
    ctx_.console->print("file removed");
  } else {
    // `remove` can return false without setting an error; the missing-file code then gives the
    // line below a meaningful message.
    if (!error) error = std::make_error_code(std::errc::no_such_file_or_directory);
    ctx_.console->print("file does not exist\t" + error.message());
  }
  // A plain timer: building a screen cancels the manager's timers, never this one.
  loadCheck_ = ctx_.runtime->timers().after(kCheckDelayMs, [this] {
    for (std::string_view language : kCheckedLanguages) checkContent(language);
  });
}

DevTools::~DevTools() {
  // The timer's callback holds `this`, so it must not fire after the object is gone.
  loadCheck_.cancel();
}

void DevTools::printToFile(std::string_view text) const {
  std::error_code error;
  if (!ctx_.runtime->files().append(kReportFile, BaseFolder::Documents, std::string(text) + "\n",
                                    &error)) {
    // A failed write is reported on the console only; sending it through `publish` would try the
    // same file again.
    ctx_.console->print("cannot write " + std::string(kReportFile) + ": " + error.message());
  }
}

void DevTools::publish(const DevReport& report) {
  ctx_.console->print(report.text);
  printToFile(report.text);
  problemsFound_ += report.problems;
}

const ContentCatalogue& DevTools::content() const {
  // Stands in while nothing is loaded, so callers always get a valid reference and simply find
  // empty tables. It is static because that reference outlives the call.
  static const ContentCatalogue none;
  const ContentCatalogue* loaded = ctx_.content ? ctx_.content() : nullptr;
  return loaded != nullptr ? *loaded : none;
}

void DevTools::checkContent(std::string_view language) {
  const ContentCatalogue& catalogue = content();
  const auto played = catalogue.contentMaster.find(std::string(contentPlayedList));
  const std::vector<std::string> noIds;
  const auto table = catalogue.contentNames.find(std::string(language));
  // A missing played list counts as no ids, while a missing language goes in as a null pointer,
  // which keeps it distinct from an empty table.
  publish(contentReport(language, played == catalogue.contentMaster.end() ? noIds : played->second,
                        table == catalogue.contentNames.end() ? nullptr : &table->second));
}

void DevTools::testTextKeys() {
  publish(textKeysReport(ctx_.lang->languages(), ctx_.lang->getList()));
}

void DevTools::checkImages() {
  publish(imagesReport(ctx_.options->categories, content().contentMaster,
                       [this](const std::string& category, const std::string& id) {
                         ctx_.console->print("Checking file: " + id + " - 1");
                         // Category "animals" with id "cat" probes "content/animals/cat.png" among
                         // the app's resources; a probe without a value means the picture is
                         // missing.
                         return ctx_.runtime->imageProbe()
                             .probe("content/" + category + "/" + id + ".png", BaseFolder::Resource)
                             .has_value();
                       }));
}

void DevTools::checkForDoubles() {
  publish(doublesReport(ctx_.options->categories, content().contentMaster));
}

void DevTools::releaseCheck() {
  // Six languages and the three checks below make nine reports. Their problems are added to the
  // total, which is not reset first.
  for (std::string_view language : kCheckedLanguages) checkContent(language);
  testTextKeys();
  checkImages();
  checkForDoubles();
}

void DevTools::generateContentFile(std::string_view language) {
  // The callback draws new filler letters each time it is called, so entries need not share the
  // same ones.
  printToFile(contentFileText(language, ctx_.options->categories, content().contentMaster,
                              [this, language] { return fillers(language); }));
}

void DevTools::generateContentFileLang222(std::string_view language,
                                          const std::vector<std::string>& ids,
                                          const std::vector<std::string>& words) {
  // Only the text is given, so `problems` stays 0 and generated tables leave the total unchanged.
  publish({contentFileLang222Text(language, ids, words,
                                  [this, language] { return fillers(language); })});
}

void DevTools::generateContentFileLang(std::string_view language,
                                       const std::vector<std::string>& rows) {
  publish({contentFileLangText(language, rows, [this, language] { return fillers(language); })});
}

std::vector<std::string> DevTools::sourceRows(std::string_view language) const {
  const ContentCatalogue& catalogue = content();
  const auto table = catalogue.contentNames.find(std::string(language));
  if (table == catalogue.contentNames.end()) return {};
  // The qualified name is needed because this method hides the free function. The played list
  // comes from a newly built master, not the loaded one, and `at` throws if that list is missing.
  return glyphtale::sourceRows(table->second,
                               makeContentMaster().at(std::string(contentPlayedList)));
}

void DevTools::checkCredits() {
  // The game never loads the credit table; this check is its only reader.
  const ContentCredits credits = makeContentCredits(PictureSet::builtIn());
  publish(creditsReport(ctx_.options->categories, content().contentMaster, &credits));
}

void DevTools::generateCreditsFile() {
  publish({creditsFileText(creditRows(makeContentCredits(PictureSet::builtIn())))});
}

void DevTools::createScreenShotButton() {
  platform::Runtime& runtime = *ctx_.runtime;
  const Console& console = *ctx_.console;
  // The touch area stays until the app ends and may outlive this object, so the callback captures
  // the runtime and console instead of `this`.
  createScreenShotArea(runtime, ctx_.metrics->cx, [&runtime, &console] {
    platform::ScreenCapture* capture = runtime.screenCapture();
    // A runtime without screen capture gives the same empty result as a failed save.
    const auto saved = capture != nullptr ? capture->saveToPhotoLibrary() : std::nullopt;
    console.print(saved ? "screenshot saved: " + saved->string() : "screenshot not saved");
  });
}

}  // namespace glyphtale
