#include <gtest/gtest.h>

#include "ads/mediation/ad_pages.hpp"
#include "ads/mediation/admob_adapter.hpp"
#include "ads/mediation/inmobi_adapter.hpp"
#include "mediation_fixture.hpp"
#include "platform/net/form_encoding.hpp"

namespace glyphtale {
namespace {

constexpr const char* kIosAgent =
    "Mozilla/5.0 (iPhone; U; CPU iPhone OS 4_2 like Mac OS X; en) AppleWebKit/533.17.9 (KHTML, "
    "like Gecko) Version/5.0.2 Mobile/8F190 Safari/6533.18.5";
constexpr const char* kPhoneViewport =
    R"(<meta name="viewport" content="width=320; user-scalable=0;"/>)";

// The adapters over a mediation of a phone, asking the local server.
class MediationAdaptersTest : public test_support::MediationFixture {
 protected:
  void SetUp() override {
    MediationFixture::SetUp();
    makeVendrix({.model = "iPhone"});
    vendrix->init(0, 500, 10);
  }
  AdapterContext context() {
    return {.runtime = &app->runtime,
            .host = vendrix.get(),
            .device = &device,
            .isAndroid = false,
            .servers = settings.mediation};
  }
  // Asks once and waits for the answer.
  AdResponse ask(MediationNetwork& network) {
    std::optional<AdResponse> answer;
    network.requestAd([&answer](const AdResponse& r) { answer = r; });
    settle();
    EXPECT_TRUE(answer.has_value());
    return answer.value_or(AdResponse{});
  }

  DeviceProfile device{.model = "iPhone", .deviceId = "dev-7"};
};

TEST_F(MediationAdaptersTest, FormEncodingOfTheAdServers) {
  EXPECT_EQ(adFormEncode("a b\nc\r\nd/é"), "a+b%0D%0Ac%0D%0Ad%2F%C3%A9");
  EXPECT_EQ(adFormEncode("inmobi_iossdk=3.0.2 (iPhone)"),
            "inmobi%5Fiossdk%3D3%2E0%2E2+%28iPhone%29");
}

TEST_F(MediationAdaptersTest, AdmobRequestsCountAndSkipAsTheServerExpects) {
  AdmobAdapter admob(context());
  admob.init({{"publisherId", "a14f"}, {"appIdentifier", "com.tovrane.glyphtale"}});
  for (int i = 0; i < 6; ++i) ask(admob);
  const auto requests = taken("/admob/mads/gma");
  ASSERT_EQ(requests.size(), 6u);
  EXPECT_EQ(requests[0].query,
            "u_audio=1&hl=en&preqs=1&app_name=com.tovrane.glyphtale&u_h=480&cap_bs=1&u_so=p&"
            "u_w=320&ptime=1&js=afma-sdk-i-v5.0.5&slotname=a14f&platform=iPhone&submodel=" +
                adFormEncode(hardwareArchitecture()) +
                "&u_sd=2&format=320x50_mb&output=html&region=mobile_app&u_tz=-120&ex=1&"
                "client_sdk=1&askip=1&caps=SdkAdmobApiForAds&jsv=3");
  EXPECT_EQ(requests[0].header("User-Agent"), kIosAgent);
  struct Case {
    std::size_t index;
    const char* preqs;
    const char* askip;
  };
  for (const Case& c : {Case{4, "5", "0"}, Case{5, "6", "1"}}) {
    const std::string& query = requests[c.index].query;
    EXPECT_NE(query.find(std::string("&preqs=") + c.preqs + "&"), std::string::npos) << query;
    EXPECT_NE(query.find(std::string("&askip=") + c.askip + "&"), std::string::npos) << query;
    // From the second request on: the extra part, and the time since the first (no time passed).
    EXPECT_NE(query.find("&ptime=0&"), std::string::npos) << query;
    const auto prl = query.find("&jsv=3&prl=");
    ASSERT_NE(prl, std::string::npos) << query;
    const int value = std::stoi(query.substr(prl + 11, 3));
    EXPECT_GE(value, 500);
    EXPECT_LE(value, 600);
    EXPECT_TRUE(query.ends_with("&net=wi")) << query;
  }
}

TEST_F(MediationAdaptersTest, AdmobTestModeUsesTheTestPublisher) {
  AdmobAdapter admob(context());
  admob.init({{"publisherId", "a14f"}, {"test", true}});
  ask(admob);
  const auto requests = taken("/admob/mads/gma");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_NE(requests[0].query.find("&slotname=" + settings.mediation.admobTestPublisherId + "&"),
            std::string::npos);
  EXPECT_NE(requests[0].query.find("&app_name=com.yourcompany.yourapp&"), std::string::npos);
  EXPECT_TRUE(requests[0].query.ends_with("&jsv=3&adtest=on"));
}

TEST_F(MediationAdaptersTest, AdmobAnswerCountsOnlyAsASuccessfulPage) {
  struct Case {
    const char* what;
    std::string body;
    int status;
    bool available;
  };
  const Case cases[] = {
      {"plain text", "no ad today", 200, false},
      {"a page with an error status", "<html><body>oops</body></html>", 500, false},
      {"a page", "<html><head><meta name=\"viewport\" content=\"x\"></head><body>ad</body></html>",
       200, true},
  };
  AdmobAdapter admob(context());
  admob.init({{"publisherId", "a14f"}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    serve("/admob/mads/gma", c.body, c.status);
    const AdResponse answer = ask(admob);
    EXPECT_EQ(answer.available, c.available);
    EXPECT_EQ(answer.htmlContent.empty(), !c.available);
  }
  EXPECT_EQ(
      admobPage("<html><head><meta name=\"viewport\" content=\"x\"></head></html>", kPhoneViewport),
      std::string("<html><head>") + kPhoneViewport +
          "<meta charset='utf-8'><meta name=\"viewport_disabled\" content=\"x\"></head></html>");
}

TEST_F(MediationAdaptersTest, AdmobHandlerClicksOnceAndOpensOutside) {
  serve("/clicked", "ok", 200, "text/plain");
  AdmobAdapter admob(context());
  admob.init({});
  const auto handler = admob.customWebPopupListener();
  ASSERT_TRUE(handler.has_value());
  const std::string click =
      "gmsg://ads/click?ai=1&amp;u=" + platform::percentEncode(server.url("/clicked")) + "&amp;b=2";
  EXPECT_FALSE((*handler)(click));
  EXPECT_FALSE((*handler)(click));
  settle();
  EXPECT_EQ(taken("/clicked").size(), 1u);

  const std::string open = "gmsg://ads/open?u=https%3A%2F%2Flanding.example%2Fa%3Fb%3D1";
  admob.handleAddress(open);
  admob.handleAddress(open);
  app->runtime.step(20);
  EXPECT_EQ(launcher->opened(), std::vector<std::string>{"https://landing.example/a?b=1"});

  struct Case {
    std::string url;
    bool loads;
  };
  const Case cases[] = {
      {"file:///tmp/webview.html?1", true},
      {server.url("/admob/next.html"), true},
      {server.url("/services/x"), true},
      {"https://elsewhere.example/page", false},
      {"about:blank", true},
  };
  for (const Case& c : cases) EXPECT_EQ(admob.handleAddress(c.url), c.loads) << c.url;
  app->runtime.step(20);
  EXPECT_EQ(launcher->opened().back(), "https://elsewhere.example/page");
}

TEST_F(MediationAdaptersTest, InmobiPostsTheSdkRequest) {
  InmobiAdapter inmobi(context());
  inmobi.init({{"clientKey", "site-1"}});
  ask(inmobi);
  const auto requests = taken("/inmobi/showad.asm");
  ASSERT_EQ(requests.size(), 1u);
  const auto& request = requests[0];
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.body,
            "mk-siteid=site-1&u-id=dev-7&mk-carrier=&mk-version=pr-SPEC-ATATA-20090521&"
            "h-user-agent=inmobi%5Fiossdk%3D3%2E0%2E2+%28iPhone%3B+iPhone+OS+4%2E2%3B+HW+iPhone3%"
            "2C1%29&d-localization=en_US&d-netType=wifi&mk-ad-slot=9");
  EXPECT_EQ(request.header("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(request.header("X-Mkhoj-SiteID"), "site-1");
  EXPECT_EQ(request.header("User-Agent"),
            "inmobi_iossdk=3.0.2 (iPhone; iPhone OS 4.2; HW iPhone3,1)");
  EXPECT_EQ(request.header("X-Inmobi-Phone-Useragent"), kIosAgent);
  EXPECT_EQ(request.header("Mk-Banner-Size"), "9");

  InmobiAdapter sandbox(context());
  sandbox.init({{"clientKey", "site-1"}, {"test", true}});
  ask(sandbox);
  const auto tests = taken("/sandbox/showad.asm");
  ASSERT_EQ(tests.size(), 1u);
  EXPECT_EQ(tests[0].header("X-Mkhoj-SiteID"), settings.mediation.inmobiTestSiteId);
}

TEST_F(MediationAdaptersTest, InmobiAnswersAPageOfALinkedPicture) {
  struct Case {
    const char* what;
    std::string body;
    std::string page;
  };
  const std::string body = std::string(R"(<body style="margin:0; padding:0;">)");
  const Case cases[] = {
      {"both tags",
       "<Ad><ImageURL>https://img.example/a.png</ImageURL><AdURL>https://go.example/?a=1&b=2"
       "</AdURL></Ad>",
       std::string("<html><head>") + kPhoneViewport + "</head>" + body +
           R"(<a href="https://go.example/?a=1&amp;b=2"><img src="https://img.example/a.png"/>)"
           "</a></body></html>"},
      {"no AdURL", "<Ad><ImageURL>https://img.example/a.png</ImageURL></Ad>", ""},
      {"no ImageURL", "<Ad><AdURL>https://go.example/</AdURL></Ad>", ""},
      {"a script address",
       "<ImageURL>https://img.example/a.png</ImageURL><AdURL>javascript:alert(1)</AdURL>", ""},
      {"a local picture", "<ImageURL>file:///etc/passwd</ImageURL><AdURL>https://go/</AdURL>", ""},
      {"an address that breaks out",
       "<ImageURL>https://img.example/a.png\"><script>x()</script></ImageURL>"
       "<AdURL>https://go.example/</AdURL>",
       std::string("<html><head>") + kPhoneViewport + "</head>" + body +
           R"(<a href="https://go.example/"><img src="https://img.example/a.png&quot;&gt;)"
           R"(&lt;script&gt;x()&lt;/script&gt;"/></a></body></html>)"},
  };
  InmobiAdapter inmobi(context());
  inmobi.init({{"clientKey", "site-1"}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    serve("/inmobi/showad.asm", c.body, 200, "text/xml");
    const AdResponse answer = ask(inmobi);
    EXPECT_EQ(answer.available, !c.page.empty());
    EXPECT_EQ(answer.htmlContent, c.page);
  }
}

}  // namespace
}  // namespace glyphtale
