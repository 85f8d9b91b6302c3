/*
 * Turns a social service event into a GraphAnswer, which holds a record only when the response is
 * a genuine JSON object and otherwise just text.
 */
#include "social/graph_answer.hpp"

#include "platform/json/json_codec.hpp"

namespace glyphtale {

// A numeric id is converted, so 42 and "42" both give "42"; null, fractions and other types give
// no value.
std::optional<std::string> GraphAnswer::id() const {
  if (!record) return std::nullopt;
  const auto found = record->find("id");
  if (found == record->end()) return std::nullopt;
  if (found->is_string()) return found->get<std::string>();
  if (found->is_number_integer()) return std::to_string(found->get<long long>());
  return std::nullopt;
}

GraphAnswer readGraphAnswer(const platform::SocialEvent& event) {
  GraphAnswer answer{.text = event.response};
  if (event.isError) return answer;
  auto document = platform::decodeJson(event.response);
  if (!document || !document->is_object()) return answer;
  const auto wrapped = document->find(platform::kNonJsonResultKey);
  // An object whose sole key is this one is a wrapper around a plain answer, so it is unwrapped to
  // text and decodes() stays false. With further keys beside it, the object is kept as a record.
  if (wrapped != document->end() && document->size() == 1) {
    answer.text = wrapped->is_string() ? wrapped->get<std::string>() : wrapped->dump();
    return answer;
  }
  answer.record = std::move(*document);
  return answer;
}

}  // namespace glyphtale
