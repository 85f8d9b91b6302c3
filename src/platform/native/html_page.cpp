#include "platform/native/html_page.hpp"

#include <gumbo.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>
#include <vector>

#include "platform/native/url_opener.hpp"

namespace glyphtale::platform {
namespace {

struct GumboDeleter {
  void operator()(GumboOutput* output) const {
    gumbo_destroy_output(&kGumboDefaultOptions, output);
  }
};

// Walked without recursion, so that the check itself cannot overflow on what it refuses.
int deepestElement(const GumboNode* root) {
  int deepest = 0;
  std::vector<std::pair<const GumboNode*, int>> open{{root, 1}};
  while (!open.empty()) {
    auto [node, depth] = open.back();
    open.pop_back();
    if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE) continue;
    if (depth > deepest) deepest = depth;
    if (deepest > kMaxHtmlDepth) break;
    const GumboVector& children = node->v.element.children;
    for (unsigned i = 0; i < children.length; ++i) {
      open.emplace_back(static_cast<const GumboNode*>(children.data[i]), depth + 1);
    }
  }
  return deepest;
}

// Elements that never hold others, so their start tags open nothing.
bool isVoidElement(std::string_view name) {
  static constexpr std::string_view kVoid[] = {"area",  "base",   "br",    "col",  "embed",
                                               "hr",    "img",    "input", "link", "meta",
                                               "param", "source", "track", "wbr"};
  for (const auto v : kVoid) {
    if (name.size() == v.size() &&
        std::equal(name.begin(), name.end(), v.begin(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) == b;
        })) {
      return true;
    }
  }
  return false;
}

// An upper bound of the nesting, read from the tags alone: the parser keeps a stack of open
// elements that it searches at every tag, so a deep page costs it the square of its depth and
// must be turned away before it is parsed.
int tagDepth(std::string_view html) {
  int depth = 0;
  int deepest = 0;
  for (std::size_t at = html.find('<'); at != std::string_view::npos; at = html.find('<', at + 1)) {
    const bool closing = at + 1 < html.size() && html[at + 1] == '/';
    std::size_t start = at + (closing ? 2 : 1);
    std::size_t end = start;
    while (end < html.size() && std::isalnum(static_cast<unsigned char>(html[end]))) ++end;
    if (end == start) continue;
    const std::size_t close = html.find('>', end);
    const bool selfClosing = close != std::string_view::npos && close > 0 && html[close - 1] == '/';
    if (closing) {
      depth = std::max(0, depth - 1);
    } else if (!selfClosing && !isVoidElement(html.substr(start, end - start))) {
      deepest = std::max(deepest, ++depth);
    }
  }
  return deepest;
}

}  // namespace

std::optional<std::string> htmlPageRefusal(std::string_view html) {
  if (html.size() > kMaxHtmlPageBytes) return "page too large";
  if (tagDepth(html) > kMaxHtmlTagDepth) return "page nested too deep";
  const std::unique_ptr<GumboOutput, GumboDeleter> output(
      gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), html.size()));
  if (!output) return "page does not parse";
  if (deepestElement(output->root) > kMaxHtmlDepth) return "page nested too deep";
  return std::nullopt;
}

bool isWebAddress(std::string_view url) {
  const std::string scheme = urlScheme(url);
  return scheme == "http" || scheme == "https";
}

const char* htmlBaseStylesheet() {
  return R"(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, li, form, center, section, header,
footer, nav, article, aside, blockquote, pre, address, table { display: block; }
head, script, style, title, meta, link, noscript, template, iframe, object, embed { display: none; }
html { background-color: transparent; }
body { margin: 8px; }
p, ul, ol, blockquote, pre { margin-top: 1em; margin-bottom: 1em; }
h1 { font-size: 2em; font-weight: bold; margin: 0.67em 0; }
h2 { font-size: 1.5em; font-weight: bold; margin: 0.83em 0; }
h3 { font-size: 1.17em; font-weight: bold; margin: 1em 0; }
h4, h5, h6 { font-weight: bold; margin: 1.33em 0; }
ul, ol { padding-left: 40px; }
li { display: list-item; }
ul li { list-style-type: disc; }
ol li { list-style-type: decimal; }
center { text-align: center; }
b, strong { font-weight: bold; }
i, em { font-style: italic; }
u { text-decoration: underline; }
a { color: #0000ee; text-decoration: underline; }
img { display: inline-block; }
br { display: block; }
table { display: table; border-spacing: 2px; }
tr { display: table-row; }
td, th { display: table-cell; padding: 1px; }
tbody { display: table-row-group; }
pre { white-space: pre; }
)";
}

}  // namespace glyphtale::platform
