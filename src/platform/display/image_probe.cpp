/*
 * Treats a picture as loadable when its resolved path is a regular file; the error code makes
 * filesystem failures a plain no.
 */
#include "platform/display/image_probe.hpp"

#include <system_error>

namespace glyphtale::platform {

std::optional<ImageSize> FileImageProbe::probe(const std::string& file, BaseFolder folder) const {
  if (!resolve_) return std::nullopt;
  const auto path = resolve_(file, folder);
  std::error_code ec;
  if (path && std::filesystem::is_regular_file(*path, ec)) return ImageSize{};
  return std::nullopt;
}

}  // namespace glyphtale::platform
