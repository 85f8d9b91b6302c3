/*
 * Checks how a remote document is handled in its show-once and plain forms, from the throttle
 * through the download to the hooks. The show-once form compares the document's date with a stamp
 * file and acts when they differ, while the plain form passes on whatever decodes. Hooks write
 * into the fixture's lists, and debug events give the path each check took. The order matters in
 * the show-once form: the new date is stored before the document is acted on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ads/remote_document.hpp"
#include "ads/remote_fixture.hpp"

namespace glyphtale {
namespace {

using Events = std::vector<std::string>;

// The show-once and plain forms, configured as a promo-like and an ad-configuration-like
// document of later modules would configure them.
class RemoteForms : public test_support::RemoteFixture {
 protected:
  void SetUp() override {
    RemoteFixture::SetUp();
    startApp();
    // Discards the events of the start-up. The reading position is shared by all categories, so
    // this skips them for promodebug too.
    takeEvents();
  }

  // The interval of 5 s matches the 6 s steps of checkLater(). Both hooks add the name to actedOn,
  // but only actOn also keeps the undecoded body.
  std::unique_ptr<RemoteDocument> makeDocument(DocumentForm form) {
    RemoteDocumentSettings row{.iosFile = "pios.txt",
                               .androidFile = "p_android.txt",
                               .throttleKey = "laststartpromo",
                               .intervalSeconds = 5.0,
                               .debugCategory = "promodebug",
                               .tooSoonEvent = "stoppedBecauseLastStartWasToSoon",
                               .form = form,
                               .stampFile = "p.cfg"};
    return std::make_unique<RemoteDocument>(
        RemoteDocumentContext{.runtime = &app->runtime,
                              .propertyBag = &app->propertyBag,
                              .events = app->events.get(),
                              .jsonFiles = app->jsonFiles.get(),
                              .serverRoot = settings.contentHost},
        row,
        RemoteDocumentHooks{.actOn =
                                [this](const nlohmann::json& document, const std::string& body) {
                                  actedOn.push_back(document.value("name", ""));
                                  bodies.push_back(body);
                                },
                            .repeat = [this] { ++repeats; },
                            .received =
                                [this](const nlohmann::json& document) {
                                  actedOn.push_back(document.value("name", ""));
                                }});
  }

  // A check 6 s after the last one, so that it is due.
  Events checkLater(RemoteDocument& document) {
    app->runtime.step(6'000);
    document.check();
    finishRequests();
    return takeEvents("promodebug");
  }

  std::vector<std::string> actedOn;
  std::vector<std::string> bodies;
  int repeats = 0;
};

TEST_F(RemoteForms, ShowOnceStampsFirstThenActsOncePerDate) {
  const auto document = makeDocument(DocumentForm::ShowOnce);
  const std::string body = R"({"date":"d1","name":"one"})";
  answer(body);
  // No stamp file yet: the first check writes the word first and holds back, even though a
  // document was served.
  EXPECT_EQ(checkLater(*document), (Events{"rechecking", "online"}));
  EXPECT_EQ(readDocument("p.cfg"), "first");
  EXPECT_TRUE(actedOn.empty());

  // The stamp first differs from d1, so the document is acted on and d1 replaces it. The third
  // check finds d1 on both sides and calls repeat instead.
  EXPECT_EQ(checkLater(*document), (Events{"rechecking", "online"}));
  EXPECT_EQ(actedOn, std::vector<std::string>{"one"});
  EXPECT_EQ(bodies, std::vector<std::string>{body});
  EXPECT_EQ(readDocument("p.cfg"), "d1");

  EXPECT_EQ(checkLater(*document), (Events{"rechecking", "online", "samedate"}));
  EXPECT_EQ(repeats, 1);
  EXPECT_EQ(actedOn.size(), 1u);
}

TEST_F(RemoteForms, ShowOnceRepeatsOnWhatItCannotUseAndStopsOnWhatFails) {
  const auto document = makeDocument(DocumentForm::ShowOnce);
  // Puts a stamp in place beforehand, so that the checks get past the first-run branch and reach
  // the document itself.
  writeDocument("p.cfg", "d1");
  answer("not json");
  EXPECT_EQ(checkLater(*document), (Events{"rechecking", "online", "nocorrectnewfile"}));
  // The date is present but is an object, which counts as no date.
  answer(R"({"date":{"y":1},"name":"x"})");
  EXPECT_EQ(checkLater(*document), (Events{"rechecking", "online", "nodate"}));
  EXPECT_EQ(repeats, 2);

  // A failed request and a check that is not due end the check: no repeat.
  goOffline();
  // A new document, because the server root is given at construction and the old one still holds
  // the address that works.
  const auto offline = makeDocument(DocumentForm::ShowOnce);
  EXPECT_EQ(checkLater(*offline), (Events{"rechecking", "connectionerror"}));
  // Checked without moving the clock. The failed request has used up the interval all the same, so
  // this one is too soon.
  offline->check();
  finishRequests();
  EXPECT_EQ(takeEvents("promodebug"), Events{"stoppedBecauseLastStartWasToSoon"});
  EXPECT_EQ(repeats, 2);
  EXPECT_TRUE(actedOn.empty());
}

TEST_F(RemoteForms, ANumberDateIsNewAtEveryCheck) {
  const auto document = makeDocument(DocumentForm::ShowOnce);
  // The stamp is the text 7 and the served date the number 7. They do not count as equal, so even
  // a matching value is acted on at both checks.
  writeDocument("p.cfg", "7");
  answer(R"({"date":7,"name":"n"})");
  checkLater(*document);
  checkLater(*document);
  EXPECT_EQ(actedOn, (std::vector<std::string>{"n", "n"}));
}

TEST_F(RemoteForms, ADateThatCannotBeKeptIsNotActedOn) {
  const auto document = makeDocument(DocumentForm::ShowOnce);
  // A directory in the place of the stamp file makes it impossible to write. Acting anyway would
  // show the same document again at each check, as nothing would record its date.
  std::filesystem::create_directories(documents() / "p.cfg");
  answer(R"({"date":"d2","name":"two"})");
  EXPECT_EQ(checkLater(*document), (Events{"rechecking", "online", "errorhandlingfile"}));
  EXPECT_TRUE(actedOn.empty());
}

TEST_F(RemoteForms, PlainHandsOverWhatDecodes) {
  const auto document = makeDocument(DocumentForm::Plain);
  answer(R"({"name":"config"})");
  EXPECT_EQ(checkLater(*document), (Events{"rechecking", "online"}));
  // An incomplete document is reported and not handed over, so the list still holds just the
  // earlier name.
  answer("{");
  EXPECT_EQ(checkLater(*document), (Events{"rechecking", "online", "nocorrectnewfile"}));
  EXPECT_EQ(actedOn, std::vector<std::string>{"config"});
  // The plain form leaves no stamp, although its settings name a stamp file.
  EXPECT_FALSE(readDocument("p.cfg"));
}

}  // namespace
}  // namespace glyphtale
