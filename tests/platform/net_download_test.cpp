/*
 * Checks that a download reaches its destination file complete or not at all. A local HTTP server
 * offers routes that succeed, fail, stop short, stall or wait for the test, and the client writes
 * to a temporary name in the same folder until the body is whole. Transfers advance while the test
 * polls the client, so each test starts a download, polls, and then looks at the report and at the
 * files left in the folder.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include "support/net_fixture.hpp"

namespace {

using glyphtale::platform::RequestId;
using glyphtale::test_support::closedLocalPort;
using glyphtale::test_support::Reported;
namespace fs = std::filesystem;

// Gives empty text when the file cannot be opened, so a destination that has vanished fails the
// comparison with "old".
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces any earlier content. The stream is a temporary that closes at the end of the statement,
// so the text is on disk on return.
void writeFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

class NetDownload : public glyphtale::test_support::NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    auto& server = local.server();
    server.Get("/picture", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(3000, 'p'), "image/png");
    });
    server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("not here", "text/plain");
    });
    server.Get("/refused", [](const httplib::Request&, httplib::Response& res) {
      res.status = 400;
      res.set_content("bad request", "text/plain");
    });
    // Announces more than it sends, then hangs up.
    server.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
      // The length promises 2000 bytes. After 500 the provider returns false, which makes the
      // server drop the connection.
      res.set_content_provider(2000, "image/png",
                               [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                 sink.write(std::string(500, 'c').data(), 500);
                                 return false;
                               });
    });
    server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      local.holdUntilStopped(std::chrono::seconds(10));
      res.set_content("late", "image/png");
    });
    // Sends half, then the rest once the test opens the gate.
    server.Get("/gated", [gate = gateOpened](const httplib::Request&, httplib::Response& res) {
      // The offset counts the bytes sent so far. The first call, at 0, writes 1000 times 'a'; the
      // second, at 1000, waits for the gate, writes 1000 times 'b' and ends the body.
      res.set_chunked_content_provider(
          "image/png", [gate](std::size_t offset, httplib::DataSink& sink) {
            // The limit lets the server's thread finish even if the test fails before it opens the
            // gate.
            if (offset > 0) gate.wait_for(std::chrono::seconds(10));
            sink.write(std::string(1000, offset == 0 ? 'a' : 'b').data(), 1000);
            if (offset > 0) sink.done();
            return true;
          });
    });
    // The routes are registered before the server starts to answer.
    local.start();
    destination = folder / "p.png";
  }

  std::promise<void> gate;
  // Shared, so that the handlers can hold copies of it. It is made from gate, which has to be
  // declared first.
  std::shared_future<void> gateOpened = gate.get_future().share();
  fs::path destination;
};

TEST_F(NetDownload, CompleteDownloadReplacesTheFileOnlyAtTheEnd) {
  writeFile(destination, "old");
  Reported reported;
  client.download(local.url("/gated"), "GET", reported.listener(), {}, destination);

  // Wait, in real time, for the first half to be written under the temporary name.
  const auto partSize = [&] {
    // Any file other than the destination counts as the partial one, so the test does not depend
    // on its temporary name.
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path() != destination) return entry.file_size();
    }
    return std::uintmax_t{0};
  };
  // Polls in steps of 10 ms until the half is there or the patience runs out.
  for (int i = 0; i < kPatienceMs / 10 && partSize() < 1000; ++i) client.poll(10);
  ASSERT_EQ(partSize(), 1000);
  EXPECT_EQ(readFile(destination), "old");
  EXPECT_EQ(reported.calls, 0);

  gate.set_value();
  ASSERT_TRUE(client.pollUntilIdle(kPatienceMs));
  ASSERT_EQ(reported.calls, 1);
  EXPECT_FALSE(reported.response.isError) << reported.response.errorText;
  EXPECT_EQ(reported.response.status, 200);
  // For a download the response text is the path of the file, not the body.
  EXPECT_EQ(reported.response.response, destination.string());
  EXPECT_EQ(readFile(destination), std::string(1000, 'a') + std::string(1000, 'b'));
  EXPECT_EQ(filesInFolder(), std::vector<std::string>{"p.png"});
}

TEST_F(NetDownload, FailedDownloadKeepsTheOldFile) {
  struct Case {
    std::string url;
    glyphtale::platform::WebRequestOptions options;
    long status;
  };
  // The status is the one the server sent, even if the transfer then failed: 200 for the cut and
  // the oversized body. It is 0 where no answer came. Statuses 404 and 400 are errors here, so an
  // error page never replaces the picture.
  const std::vector<Case> cases = {
      {local.url("/missing"), {}, 404},
      {local.url("/refused"), {}, 400},
      {local.url("/cut"), {}, 200},
      {local.url("/picture"), {.maxBodyBytes = 1000}, 200},
      {local.url("/slow"), {.timeoutMs = 300}, 0},
      {"http://127.0.0.1:" + std::to_string(closedLocalPort()) + "/picture", {}, 0},
      {"file://" + (folder / "source.png").string(), {}, 0},
  };
  writeFile(folder / "source.png", "local");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    writeFile(destination, "old");
    Reported reported;
    client.download(c.url, "GET", reported.listener(), c.options, destination);
    ASSERT_TRUE(client.pollUntilIdle(kPatienceMs));
    ASSERT_EQ(reported.calls, 1);
    EXPECT_TRUE(reported.response.isError);
    EXPECT_EQ(reported.response.status, c.status);
    EXPECT_EQ(reported.response.response, "");
    EXPECT_EQ(readFile(destination), "old");
    // With the destination gone, a leftover partial file would be the one extra name in the
    // listing.
    fs::remove(destination);
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"source.png"});
  }
}

TEST_F(NetDownload, DownloadIntoAMissingFolderFailsQuietly) {
  Reported reported;
  client.download(local.url("/picture"), "GET", reported.listener(), {},
                  folder / "nowhere" / "p.png");
  ASSERT_TRUE(client.pollUntilIdle(kPatienceMs));
  ASSERT_EQ(reported.calls, 1);
  EXPECT_TRUE(reported.response.isError);
  EXPECT_TRUE(filesInFolder().empty());
  // The missing folder is noticed before the server is asked for anything.
  EXPECT_EQ(hits, 0);
}

TEST_F(NetDownload, CancelledDownloadLeavesNothingBehind) {
  writeFile(destination, "old");
  Reported reported;
  const RequestId id =
      client.download(local.url("/slow"), "GET", reported.listener(), {}, destination);
  // Gives the transfer a chance to begin, so that cancelling has something to clean up.
  client.poll(10);
  EXPECT_TRUE(client.cancel(id));
  // A report that had wrongly stayed queued would be delivered here, before the count is checked.
  client.pollUntilIdle(0);
  EXPECT_EQ(reported.calls, 0);
  EXPECT_EQ(readFile(destination), "old");
  EXPECT_EQ(filesInFolder(), std::vector<std::string>{"p.png"});
}

}  // namespace
