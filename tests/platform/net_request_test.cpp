/*
 * Checks the client's plain requests against a local HTTP server: methods, headers, bodies,
 * limits, redirects and cancelling. A request returns an id at once, and its listener is called
 * later, from a poll. Requests refused for their form take the same path, so callers get no answer
 * inside the call that made the request. An answer with any status the tests try is a success,
 * while isError is kept for requests that gave no usable answer. Each test registers nothing
 * itself and uses the routes set up by the fixture.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>
#include <vector>

#include "support/net_fixture.hpp"

namespace {

using glyphtale::platform::RequestId;
using glyphtale::platform::WebHeaders;
using glyphtale::platform::WebRequestOptions;
using glyphtale::test_support::closedLocalPort;
using glyphtale::test_support::Reported;

class NetRequest : public glyphtale::test_support::NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    auto& server = local.server();
    // The status comes from the path, and the body repeats it, so answers to several requests can
    // be told apart.
    server.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      res.status = std::stoi(req.matches[1]);
      res.set_content("status " + std::string(req.matches[1]), "text/plain");
    });
    // Answers with method, Content-Type, X-Token and body, joined by bars. A header that was not
    // sent leaves its place empty.
    const auto echo = [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.method + "|" + req.get_header_value("Content-Type") + "|" +
                          req.get_header_value("X-Token") + "|" + req.body,
                      "text/plain");
    };
    server.Get("/echo", echo).Post("/echo", echo).Put("/echo", echo);
    server.Patch("/echo", echo).Delete("/echo", echo);
    server.Get(R"(/bytes/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(std::string(std::stoul(req.matches[1]), 'x'), "text/plain");
    });
    // A chunked answer carries no Content-Length, so the client cannot know the size before the
    // data arrives.
    server.Get(R"(/chunked/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      const std::size_t total = std::stoul(req.matches[1]);
      res.set_chunked_content_provider(
          "text/plain", [total](std::size_t offset, httplib::DataSink& sink) {
            // Sends at most 65536 bytes a call: a total of 100000 goes out as 65536 and then
            // 34464, after which the body is marked as done.
            const std::string piece(std::min<std::size_t>(64 * 1024, total - offset), 'x');
            sink.write(piece.data(), piece.size());
            if (offset + piece.size() >= total) sink.done();
            return true;
          });
    });
    server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      local.holdUntilStopped(std::chrono::seconds(10));
      res.set_content("late", "text/plain");
    });
    server.Get(R"(/redirect/(\w+))", [this](const httplib::Request& req, httplib::Response& res) {
      const std::string to = req.matches[1];
      // The first target is a working route on this server, and the other two leave HTTP. Any word
      // besides "http" and "file" leads to the ftp address.
      res.set_redirect(to == "http"   ? local.url("/status/200")
                       : to == "file" ? "file:///etc/passwd"
                                      : "ftp://127.0.0.1/x");
    });
    local.start();
  }
};

TEST_F(NetRequest, ErrorStatusesAreAnswersNotErrors) {
  struct Case {
    int status;
  };
  const std::vector<Case> cases = {{200}, {404}, {500}};
  // Has its full size before any listener is taken, so the elements do not move while requests are
  // running.
  std::vector<Reported> reported(cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    client.request(local.url("/status/" + std::to_string(cases[i].status)), "GET",
                   reported[i].listener());
  }
  // The requests count as in flight from the moment they are made, before the first poll.
  EXPECT_EQ(client.inFlight(), cases.size());
  ASSERT_TRUE(client.pollUntilIdle(kPatienceMs));
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].status);
    EXPECT_EQ(reported[i].calls, 1);
    EXPECT_FALSE(reported[i].response.isError);
    EXPECT_EQ(reported[i].response.status, cases[i].status);
    EXPECT_EQ(reported[i].response.response, "status " + std::to_string(cases[i].status));
    EXPECT_EQ(reported[i].response.errorText, "");
  }
}

TEST_F(NetRequest, SendsMethodHeadersAndBody) {
  const std::string json = R"({"app_id":"abc","tags":{"level":3}})";
  const WebHeaders headers = {{"Content-Type", "application/json"}, {"X-Token", "t-1"}};
  struct Case {
    const char* method;
    std::string body;
    std::string expected;
  };
  // Each expected text is what the echo route answers: DELETE without a body ends in a bare bar.
  // HEAD expects nothing, since an answer to it has no body.
  const std::vector<Case> cases = {
      {"POST", json, "POST|application/json|t-1|" + json},
      {"PUT", json, "PUT|application/json|t-1|" + json},
      {"PATCH", json, "PATCH|application/json|t-1|" + json},
      {"DELETE", "", "DELETE|application/json|t-1|"},
      // A GET carries no body even when one is given.
      {"GET", json, "GET|application/json|t-1|"},
      {"HEAD", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    Reported reported;
    client.request(local.url("/echo"), c.method, reported.listener(),
                   {.headers = headers, .body = c.body});
    ASSERT_TRUE(client.pollUntilIdle(kPatienceMs));
    ASSERT_EQ(reported.calls, 1);
    EXPECT_FALSE(reported.response.isError) << reported.response.errorText;
    EXPECT_EQ(reported.response.status, 200);
    EXPECT_EQ(reported.response.response, c.expected);
  }
}

TEST_F(NetRequest, SlowAnswerTimesOut) {
  Reported reported;
  // The limit of 300 ms is far below the 10 seconds that the route may hold its answer.
  client.request(local.url("/slow"), "GET", reported.listener(), {.timeoutMs = 300});
  ASSERT_TRUE(client.pollUntilIdle(kPatienceMs));
  ASSERT_EQ(reported.calls, 1);
  EXPECT_TRUE(reported.response.isError);
  EXPECT_EQ(reported.response.status, 0);
  EXPECT_EQ(reported.response.response, "");
  // The wording of the error is left open; it just has to be there.
  EXPECT_NE(reported.response.errorText, "");
}

TEST_F(NetRequest, RefusedConnectionIsAnError) {
  const int port = closedLocalPort();
  // A port of 0 would mean that no closed port was found, and the test would then prove nothing.
  ASSERT_GT(port, 0);
  Reported reported;
  client.request("http://127.0.0.1:" + std::to_string(port) + "/x", "GET", reported.listener());
  ASSERT_TRUE(client.pollUntilIdle(kPatienceMs));
  ASSERT_EQ(reported.calls, 1);
  EXPECT_TRUE(reported.response.isError);
  EXPECT_EQ(reported.response.status, 0);
  EXPECT_NE(reported.response.errorText, "");
}

TEST_F(NetRequest, BodyOverTheCapFails) {
  struct Case {
    std::string path;
    std::size_t cap;
    bool fails;
  };
  // One byte above the default, for the row that checks the cap used when the caller sets none.
  const std::size_t overDefault = glyphtale::platform::kDefaultMaxBodyBytes + 1;
  // The cap itself is still allowed: 1000 bytes pass under a cap of 1000, and 1001 fail. The last
  // row uses the largest size_t, which would become -1 if it were converted to a signed type of
  // the same width.
  const std::vector<Case> cases = {
      {"/bytes/1000", 1000, false},
      {"/bytes/1001", 1000, true},
      // Without a length up front the cap is found while the body streams in.
      {"/chunked/1000", 1000, false},
      {"/chunked/1001", 1000, true},
      {"/chunked/" + std::to_string(overDefault), WebRequestOptions{}.maxBodyBytes, true},
      // A cap beyond any file size is no cap.
      {"/bytes/1000", std::numeric_limits<std::size_t>::max(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    Reported reported;
    client.request(local.url(c.path), "GET", reported.listener(), {.maxBodyBytes = c.cap});
    ASSERT_TRUE(client.pollUntilIdle(kPatienceMs));
    ASSERT_EQ(reported.calls, 1);
    EXPECT_EQ(reported.response.isError, c.fails) << reported.response.errorText;
    // A body over the cap is dropped whole rather than cut to fit. The rows that pass all fetch
    // 1000 bytes.
    EXPECT_EQ(reported.response.response.size(), c.fails ? 0 : 1000);
  }
}

TEST_F(NetRequest, RefusesBeforeAnyTransfer) {
  const std::string port = std::to_string(local.port());
  struct Case {
    std::string url;
    std::string method;
    WebHeaders headers;
  };
  // The rows cover schemes other than HTTP, an address with no scheme, an empty one, an
  // unsupported method and bad headers. A line break in a header value would start a second
  // header, and a colon in a name would end the name early.
  const std::vector<Case> cases = {
      {"file:///etc/passwd", "GET", {}},
      {"ftp://127.0.0.1:" + port + "/echo", "GET", {}},
      {"gopher://127.0.0.1:" + port + "/echo", "GET", {}},
      {"127.0.0.1:" + port + "/echo", "GET", {}},
      {"", "GET", {}},
      {"http://127.0.0.1:" + port + "/echo", "TRACE", {}},
      {"http://127.0.0.1:" + port + "/echo", "GET", {{"X-Token", "a\r\nX-Admin: 1"}}},
      {"http://127.0.0.1:" + port + "/echo", "GET", {{"Bad:Name", "v"}}},
  };
  std::vector<Reported> reported(cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    client.request(cases[i].url, cases[i].method, reported[i].listener(),
                   {.headers = cases[i].headers});
    // Reported later, like any other answer, so callers see one order of events.
    EXPECT_EQ(reported[i].calls, 0);
  }
  // Nothing is being transferred, but the reports still waiting keep the client busy, so a caller
  // that polls while busy receives them.
  EXPECT_TRUE(client.busy());
  // No waiting time is needed, because refused requests depend on no network.
  ASSERT_TRUE(client.pollUntilIdle(0));
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].url + " " + cases[i].method);
    ASSERT_EQ(reported[i].calls, 1);
    EXPECT_TRUE(reported[i].response.isError);
    EXPECT_NE(reported[i].response.errorText, "");
  }
  // The server is up and four of the rows name its port, so a request sent by mistake would be
  // counted.
  EXPECT_EQ(hits, 0);
}

TEST_F(NetRequest, RedirectsStayOnHttp) {
  struct Case {
    std::string to;
    bool fails;
  };
  // The first address is plain HTTP in each row, so the scheme has to be checked again for the
  // address redirected to.
  const std::vector<Case> cases = {{"http", false}, {"file", true}, {"ftp", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    Reported reported;
    client.request(local.url("/redirect/" + c.to), "GET", reported.listener());
    ASSERT_TRUE(client.pollUntilIdle(kPatienceMs));
    ASSERT_EQ(reported.calls, 1);
    EXPECT_EQ(reported.response.isError, c.fails);
    if (!c.fails) {
      // The body is that of the second route, which shows that the redirect was followed.
      EXPECT_EQ(reported.response.response, "status 200");
    }
  }
}

// Covers both states a request can be in: under way with the server, and refused with its report
// still to come. Cancelling has to silence either one.
TEST_F(NetRequest, CancelledRequestsNeverReport) {
  Reported slow, refused;
  const RequestId inFlight = client.request(local.url("/slow"), "GET", slow.listener());
  const RequestId queued = client.request("file:///etc/passwd", "GET", refused.listener());
  EXPECT_TRUE(client.cancel(inFlight));
  EXPECT_TRUE(client.cancel(queued));
  // The id is forgotten after the first cancel, so a second one finds nothing.
  EXPECT_FALSE(client.cancel(inFlight));
  EXPECT_FALSE(client.busy());
  // Gives a report that survived the cancel its chance to arrive, since listeners are not called
  // outside a poll.
  client.pollUntilIdle(0);
  EXPECT_EQ(slow.calls, 0);
  EXPECT_EQ(refused.calls, 0);

  // All at once: one in flight, one refused and waiting to report.
  client.request(local.url("/slow"), "GET", slow.listener());
  client.request("file:///etc/passwd", "GET", refused.listener());
  client.cancelAll();
  EXPECT_FALSE(client.busy());
  client.pollUntilIdle(0);
  EXPECT_EQ(slow.calls, 0);
  EXPECT_EQ(refused.calls, 0);
}

// A listener may change the client's requests while the client is delivering reports, so the
// delivery cannot rely on its list staying as it was.
TEST_F(NetRequest, ListenerMayStartAndCancelRequests) {
  Reported slow, second, follow;
  const RequestId slowId = client.request(local.url("/slow"), "GET", slow.listener());
  // Declared before the first request because its listener captures it by reference. The value is
  // filled in below, in time, as no listener runs before the poll.
  RequestId secondId = 0;
  int firstCalls = 0;
  // Both are refused at once, so they are reported in the same poll, the first one first.
  client.request("ftp://127.0.0.1/x", "GET", [&](const auto&) {
    ++firstCalls;
    // The second report is already due in this same poll and still has to be held back.
    EXPECT_TRUE(client.cancel(secondId));
    EXPECT_TRUE(client.cancel(slowId));
    // The new request keeps the client busy, so the pollUntilIdle that is running also waits for
    // its answer.
    client.request(local.url("/status/200"), "GET", follow.listener());
  });
  secondId = client.request("ftp://127.0.0.1/y", "GET", second.listener());

  ASSERT_TRUE(client.pollUntilIdle(kPatienceMs));
  EXPECT_EQ(firstCalls, 1);
  EXPECT_EQ(second.calls, 0);
  EXPECT_EQ(slow.calls, 0);
  ASSERT_EQ(follow.calls, 1);
  EXPECT_EQ(follow.response.status, 200);
}

}  // namespace
