#include "platform/display/image_probe.hpp"

#include <system_error>

namespace glyphtale::platform {

std::optional<ImageSize> FileImageProbe::probe(const std::string& file, BaseFolder folder) const {
  if (!rootOf_ || file.empty()) return std::nullopt;
  std::error_code ec;
  if (std::filesystem::is_regular_file(rootOf_(folder) / file, ec)) return ImageSize{};
  return std::nullopt;
}

}  // namespace glyphtale::platform
