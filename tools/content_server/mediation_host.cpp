/*
 * Each route answers from a file of the folder or from a fixed string, then prints the request.
 * Files are read again for every request, so an edit shows without a restart. The banner page and
 * the ad answer pass through `serveTemplate`, which writes in the address the client used to get
 * here. No state is kept between requests, so there is nothing to lock.
 */
#include "mediation_host.hpp"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace glyphtale::devserver {
namespace {

// A file that cannot be opened reads as an empty string, so the route then answers with an empty
// body.
std::string fileText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// The search resumes behind the inserted text, so a `to` that contains `from` is not replaced
// again. `from` must not be empty, or the search would match at every position without end.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// The server's own address as the request reached it, so pages link back to this port.
std::string rootOf(const httplib::Request& request) {
  return "http://" + request.get_header_value("Host");
}

// Each byte outside the kept set becomes '%' and two hex digits: ':' is 0x3A, so its high half 3
// and low half 10 give "%3A". The unsigned cast keeps bytes above 127 valid for `isalnum` and as
// an index into `kHex`.
std::string percentEncoded(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '.' || c == '-' || c == '_') {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
  return out;
}

// A file of the folder with the server's address put in.
void serveTemplate(const std::filesystem::path& path, const httplib::Request& request,
                   httplib::Response& response, const char* type) {
  std::string text = fileText(path);
  // The encoded form suits an address placed inside another link's query, the plain form a link of
  // its own. Neither placeholder occurs within the other, so the order of the two calls does not
  // matter.
  replaceAll(text, "@ROOT_ENCODED@", percentEncoded(rootOf(request)));
  replaceAll(text, "@ROOT@", rootOf(request));
  response.set_content(text, type);
}

// The handlers here always answer, so the status is 200 until the library sets it.
void log(const httplib::Request& request, const httplib::Response&) {
  std::printf("200 %s %s\n", request.method.c_str(), request.path.c_str());
  std::fflush(stdout);
}

}  // namespace

// Handlers that read files copy `folder`, since they run long after this call has returned and the
// caller's path may have been a temporary.
void addMediationHost(httplib::Server& server, const std::filesystem::path& folder) {
  server.Get("/mediation/config.json",
             [folder](const httplib::Request& request, httplib::Response& response) {
               response.set_content(fileText(folder / "config.json"), "application/json");
               log(request, response);
             });
  server.Get("/mediation/admob/mads/gma",
             [folder](const httplib::Request& request, httplib::Response& response) {
               serveTemplate(folder / "admob_banner.html", request, response, "text/html");
               std::printf("  preqs=%s askip=%s\n", request.get_param_value("preqs").c_str(),
                           request.get_param_value("askip").c_str());
               log(request, response);
             });
  server.Post("/mediation/inmobi/showad.asm",
              [folder](const httplib::Request& request, httplib::Response& response) {
                serveTemplate(folder / "inmobi_answer.xml", request, response, "text/xml");
                log(request, response);
              });
  server.Get("/mediation/inmobi/banner.png",
             [folder](const httplib::Request& request, httplib::Response& response) {
               response.set_content(fileText(folder / "inmobi_banner.png"), "image/png");
               log(request, response);
             });
  server.Get("/mediation/admob/clicked",
             [](const httplib::Request& request, httplib::Response& response) {
               response.set_content("ok", "text/plain");
               log(request, response);
             });
  server.Get(
      "/mediation/landing", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content("<html><body><h1>Where the ad leads</h1></body></html>", "text/html");
        log(request, response);
      });
}

}  // namespace glyphtale::devserver
