#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/services/social_service.hpp"

namespace glyphtale {

// A graph or dialog answer as the helpers read it: the JSON record when the answer is one,
// and its text (the bare text of an answer that is not JSON).
struct GraphAnswer {
  std::optional<nlohmann::json> record{};
  std::string text{};

  bool decodes() const { return record.has_value(); }
  // The record's `id` when it is a text or a number.
  std::optional<std::string> id() const;
};

GraphAnswer readGraphAnswer(const platform::SocialEvent& event);

}  // namespace glyphtale
