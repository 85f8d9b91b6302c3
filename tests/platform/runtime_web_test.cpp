/*
 * Runs a Runtime's web requests and downloads against a local HTTP server, with its folders inside
 * a temporary one. Replies arrive only while the runtime is stepped, so a test starts a request,
 * steps until its listener has filled an optional, and then checks what that holds and what landed
 * on disk.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/runtime/runtime.hpp"
#include "support/local_http_server.hpp"
#include "support/temp_folder.hpp"

namespace glyphtale::platform {
namespace {

class RuntimeWeb : public ::testing::Test {
 protected:
  RuntimeWeb()
      : rt({.folders = {.resource = tmp.path() / "res",
                        .documents = tmp.path() / "doc",
                        .temporary = tmp.path() / "tmp"}}) {
    server.server().Get("/doc", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"date":"1"})", "application/json");
    });
    server.start();
  }

  // Steps frames of 1000/60 ms until the listener ran or the budget of steps is spent.
  void stepUntil(const std::optional<WebResponse>& got) {
    // 600 frames of 1000/60 ms make 10 seconds of stepped time. Running out is not reported here,
    // so callers assert got before reading it.
    for (int i = 0; i < 600 && !got; ++i) rt.step(1000.0 / 60.0);
  }

  // Declared first because the constructor builds the runtime's folders from its path, and
  // destroyed last, after the runtime and the server.
  test_support::TempFolder tmp;
  test_support::LocalHttpServer server;
  Runtime rt;
};

TEST_F(RuntimeWeb, ListenersRunInsideSteps) {
  std::optional<WebResponse> got;
  rt.request(server.url("/doc"), "GET", [&](const WebResponse& r) { got = r; });
  EXPECT_FALSE(got);  // nothing happens between steps
  stepUntil(got);
  ASSERT_TRUE(got);
  EXPECT_FALSE(got->isError);
  EXPECT_EQ(got->response, R"({"date":"1"})");
}

TEST_F(RuntimeWeb, DownloadLandsInTheNamedFolder) {
  std::optional<WebResponse> got;
  rt.download(
      server.url("/doc"), "GET", [&](const WebResponse& r) { got = r; }, {}, "bc.cfg",
      BaseFolder::Documents);
  stepUntil(got);
  ASSERT_TRUE(got);
  EXPECT_FALSE(got->isError);
  EXPECT_EQ(rt.files().read("bc.cfg", BaseFolder::Documents), R"({"date":"1"})");
}

TEST_F(RuntimeWeb, DownloadToAnUnsafeNameOrTheResourcesIsRefused) {
  struct Case {
    const char* name;
    BaseFolder folder;
  };
  for (const Case& c :
       {Case{"../escape.cfg", BaseFolder::Documents}, Case{"a/b.png", BaseFolder::Temporary},
        Case{"", BaseFolder::Documents}, Case{"p.png", BaseFolder::Resource}}) {
    SCOPED_TRACE(c.name);
    std::optional<WebResponse> got;
    rt.download(
        server.url("/doc"), "GET", [&](const WebResponse& r) { got = r; }, {}, c.name, c.folder);
    stepUntil(got);
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->isError);
  }
  // From the documents folder tmp/doc, the first name would resolve to tmp/escape.cfg, so the file
  // is looked for there.
  EXPECT_FALSE(std::filesystem::exists(tmp.path() / "escape.cfg"));
  EXPECT_FALSE(std::filesystem::exists(tmp.path() / "res" / "p.png"));
}

}  // namespace
}  // namespace glyphtale::platform
