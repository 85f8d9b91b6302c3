/*
 * Checks how the game settles on a language, remembers it and looks texts up, first with Texts
 * over small tables made in code, then with Rosetta over JSON files in a resource folder. Both
 * read and store the choice under the "language" property of a PropertyBag, which is saved in
 * s.cfg in a temporary folder. Building a new bag over that folder stands for a new start of the
 * game, so whatever survives between two bags has gone through the file. Console lines are
 * collected so that the tests can check the messages.
 */
#include "foundation/texts.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/rosetta.hpp"
#include "platform/files/file_io.hpp"
#include "support/temp_folder.hpp"

namespace glyphtale {
namespace {

// Six small tables; English alone has "english_only".
TextTables sixLanguages() {
  TextTables tables;
  for (const char* code : {"en", "fr", "de", "da", "no", "sv"}) {
    tables[code] = {{"title", std::string("title ") + code}};
  }
  // This extra key lets a test tell a lookup in the current language from one that falls back to
  // English.
  tables["en"]["english_only"] = "only here";
  return tables;
}

// The members build on one another in order: the files need the folder's path, and the console's
// callback appends to the lines. Keep each one below what it uses.
class TextsTest : public ::testing::Test {
 protected:
  // One start of the texts module: a bag over the folder, then the detection.
  std::string startWith(DeviceLanguages device) {
    // The bag is local, so two calls in one test share nothing but the saved file, like two runs
    // of the game.
    PropertyBag bag = PropertyBag::init(files, console);
    Texts texts(sixLanguages(), bag, console);
    texts.initiate(device);
    return texts.language();
  }
  std::optional<std::string> savedChoice() {
    // A fresh bag reads what was really written to disk, not what an earlier bag still holds in
    // memory.
    PropertyBag bag = PropertyBag::init(files, console);
    const auto value = bag.getProperty("language");
    return value ? std::optional(propertyText(*value)) : std::nullopt;
  }
  void saveChoice(std::string code) {
    PropertyBag bag = PropertyBag::init(files, console);
    bag.setProperty("language", std::move(code));
  }

  test_support::TempFolder folder;
  platform::Files files{
      {.resource = folder.path() / "res", .documents = folder.path(), .temporary = {}}};
  std::vector<std::string> lines;
  Console console{[this](std::string_view line) { lines.emplace_back(line); }};
};

TEST_F(TextsTest, DetectionOnAFreshInstall) {
  struct Case {
    std::string name;
    DeviceLanguages device;
    std::string language;
    std::optional<std::string> saved;
  };
  // A choice is saved only when detection moves away from English. An English device and one
  // without a matching table both end in "en" with nothing saved. Codes must match exactly, so
  // "nb" and "fr-FR" find no table although "no" and "fr" exist.
  const std::vector<Case> cases = {
      {"French interface", {.uiLanguage = "fr"}, "fr", "fr"},
      {"Spanish interface", {.uiLanguage = "es"}, "en", std::nullopt},
      {"English interface", {.uiLanguage = "en"}, "en", std::nullopt},
      {"no language given", {}, "en", std::nullopt},
      {"Norwegian only as no", {.uiLanguage = "nb"}, "en", std::nullopt},
      {"no itself", {.uiLanguage = "no"}, "no", "no"},
      {"a region is no exact code", {.uiLanguage = "fr-FR"}, "en", std::nullopt},
      {"Android reads the locale",
       {.isAndroid = true, .localeLanguage = "de", .uiLanguage = "sv"},
       "de",
       "de"},
      {"elsewhere the interface",
       {.isAndroid = false, .localeLanguage = "de", .uiLanguage = "sv"},
       "sv",
       "sv"},
  };
  for (const Case& c : cases) {
    // Without this the "fr" saved by the first case would decide all the later ones. Removing a
    // file that is not there is no error.
    std::filesystem::remove(folder.path() / "s.cfg");
    EXPECT_EQ(startWith(c.device), c.language) << c.name;
    EXPECT_EQ(savedChoice(), c.saved) << c.name;
  }
}

TEST_F(TextsTest, TheFirstDetectedLanguageStaysTheChoice) {
  EXPECT_EQ(startWith({.uiLanguage = "fr"}), "fr");
  // The first start saved "fr", so the German device is no longer asked.
  EXPECT_EQ(startWith({.uiLanguage = "de"}), "fr");
}

TEST_F(TextsTest, ASavedCodeWithoutATableLeavesEnglishAndSkipsTheDevice) {
  saveChoice("es");
  EXPECT_EQ(startWith({.uiLanguage = "de"}), "en");
  // The code without a table stays in the file; falling back to English does not overwrite it.
  EXPECT_EQ(savedChoice(), "es");
}

TEST_F(TextsTest, AnEmptySavedChoiceCountsAsNone) {
  // Written straight to the file, so that the property exists but its value is empty.
  ASSERT_TRUE(platform::writeFileAtomically(folder.path() / "s.cfg", "language=\n"));
  EXPECT_EQ(startWith({.uiLanguage = "da"}), "da");
}

TEST_F(TextsTest, GetLooksInTheCurrentLanguageOnly) {
  PropertyBag bag = PropertyBag::init(files, console);
  Texts texts(sixLanguages(), bag, console);
  EXPECT_EQ(texts.language(), "en");
  EXPECT_EQ(texts.get("title"), "title en");
  EXPECT_EQ(texts.get("english_only"), "only here");
  // A key without a text comes back as itself, which keeps a missing text visible on screen.
  EXPECT_EQ(texts.get("missing_key"), "missing_key");
  EXPECT_EQ(texts.get(), "No input");
  texts.set("de");
  EXPECT_EQ(texts.get("title"), "title de");
  // English has this key and German does not: there is no fallback to English, just the key
  // itself.
  EXPECT_EQ(texts.get("english_only"), "english_only");
  // The list keeps this fixed order with English first; sorted codes would start with "da".
  EXPECT_EQ(texts.getList(), (std::vector<std::string>{"en", "fr", "de", "da", "no", "sv"}));
}

TEST_F(TextsTest, SetSwitchesAndSavesOnlyARealChange) {
  PropertyBag bag = PropertyBag::init(files, console);
  Texts texts(sixLanguages(), bag, console);
  // The current language, an unknown code and an empty one are all ignored: no switch, no message,
  // and not even an empty settings file.
  texts.set("en");
  texts.set("xx");
  texts.set("");
  EXPECT_EQ(texts.language(), "en");
  EXPECT_TRUE(lines.empty());
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "s.cfg"));

  texts.set("sv");
  EXPECT_EQ(texts.language(), "sv");
  EXPECT_EQ(lines, std::vector<std::string>{"Language set to sv"});
  EXPECT_EQ(platform::readWholeFile(folder.path() / "s.cfg"), "language=sv\n");
}

class RosettaTest : public TextsTest {
 protected:
  void resource(const std::string& name, const std::string& text) {
    // A failed assertion here leaves only this helper; the calling test is marked as failed but
    // runs on.
    ASSERT_TRUE(platform::writeFileAtomically(folder.path() / "res" / name, text));
  }
};

TEST_F(RosettaTest, LoadsTheListedFilesThatDecodeAndPicksTheLanguage) {
  // Four names are listed but only two load: "de" has broken JSON and "../x" has no file written
  // for it. The full list therefore counts 4 and the supported one 2.
  resource("language.txt", R"({"languages": ["en", "fr", "de", "../x"], "default": "fr"})");
  resource("languages/en.txt", R"({"hello": "Hello"})");
  resource("languages/fr.txt", R"({"hello": "Bonjour"})");
  resource("languages/de.txt", "{ broken");
  PropertyBag bag = PropertyBag::init(files, console);
  std::vector<std::string> picked;
  Rosetta rosetta(files, bag, console, [&](const std::string& code) { picked.push_back(code); });
  rosetta.initiate({.uiLanguage = "fr"});

  EXPECT_EQ(rosetta.getSupportedLanguageNames(), (std::vector<std::string>{"en", "fr"}));
  EXPECT_EQ(rosetta.getAllLanguages().size(), 4u);
  EXPECT_EQ(rosetta.getCurrentLanguageName(), "fr");
  EXPECT_EQ(picked, std::vector<std::string>{"fr"});
  EXPECT_EQ(rosetta.getString("hello"), "Bonjour");
  EXPECT_EQ(rosetta.getString("hello", "en"), "Hello");
  // The two kinds of miss differ: an unknown key in a loaded language gives a single blank, while
  // a language that is not supported gives no value and a console message.
  EXPECT_EQ(rosetta.getString("missing"), " ");
  EXPECT_EQ(rosetta.getString("hello", "de"), std::nullopt);
  EXPECT_EQ(lines.back(), "Rosetta: Language not supported: de");
  EXPECT_EQ(propertyText(*bag.getProperty("language")), "fr");

  rosetta.setCurrentLanguage("sv");
  EXPECT_EQ(rosetta.getCurrentLanguageName(), "fr");  // the default of language.txt
  EXPECT_EQ(lines.back(), "Rosetta: Language not found: sv");
}

TEST_F(RosettaTest, ACopyReadsItsOwnTables) {
  resource("language.txt", R"({"languages": ["en", "fr"], "default": "en"})");
  resource("languages/en.txt", R"({"hello": "Hello"})");
  resource("languages/fr.txt", R"({"hello": "Bonjour"})");
  PropertyBag bag = PropertyBag::init(files, console);
  // One copy is made by the copy constructor and one by assignment, since either could go wrong
  // alone. The optional lets the first be built inside the block and outlive it.
  std::optional<Rosetta> copied;
  Rosetta assigned(files, bag, console);
  {
    Rosetta rosetta(files, bag, console);
    rosetta.initiate({.uiLanguage = "fr"});
    copied.emplace(rosetta);
    assigned = rosetta;
  }
  // The original is gone by now, so a copy that still pointed into its tables would read freed
  // memory.
  for (const Rosetta* copy : {&*copied, &assigned}) {
    EXPECT_EQ(copy->getString("hello"), "Bonjour");
    // The current language must be the very entry found in the copy's own tables, not merely an
    // equal one.
    EXPECT_EQ(copy->getCurrentLanguage(), copy->getLanguage("fr"));
  }
}

TEST_F(RosettaTest, WithoutSettingsThereIsNothingToRead) {
  PropertyBag bag = PropertyBag::init(files, console);
  Rosetta rosetta(files, bag, console);
  EXPECT_EQ(rosetta.getString("hello"), std::nullopt);
  EXPECT_EQ(lines.back(), "Rosetta: Current language not set via rosetta:setCurrentLanguage(name)");
  // No language.txt was written, so even after this call there are no languages and the current
  // one stays null.
  rosetta.initiate({});
  EXPECT_TRUE(rosetta.getSupportedLanguageNames().empty());
  EXPECT_EQ(rosetta.getCurrentLanguage(), nullptr);
}

}  // namespace
}  // namespace glyphtale
