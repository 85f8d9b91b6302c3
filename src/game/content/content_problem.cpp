/*
 * Joins the parts of a problem into one line, leaving out an empty id or detail with its
 * separator.
 */
#include "game/content/content_problem.hpp"

namespace glyphtale {

std::string formatContentProblem(const ContentProblem& problem) {
  std::string line = "content " + problem.language;
  if (!problem.id.empty()) line += " " + problem.id;
  line += ": " + problem.rule;
  if (!problem.detail.empty()) line += ": " + problem.detail;
  return line;
}

}  // namespace glyphtale
