#pragma once

#include <string>

namespace glyphtale {

// One fault found in the content: where it is (language code, or "master" / "pictures" for the
// shared tables; puzzle id or picture number) and which rule it breaks, with the details a
// content author needs to fix it.
struct ContentProblem {
  std::string language;
  std::string id;
  std::string rule;
  std::string detail;
};

// "content en no17: length: ..." — one console line.
std::string formatContentProblem(const ContentProblem& problem);

}  // namespace glyphtale
