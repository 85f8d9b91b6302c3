#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/net/web_request.hpp"

namespace glyphtale::platform {

// Why a request must not start, or nothing when it may: only http and https addresses, known
// methods, and headers that cannot smuggle extra lines into the request.
std::optional<std::string> requestProblem(std::string_view url, std::string_view method,
                                          const WebHeaders& headers);

}  // namespace glyphtale::platform
