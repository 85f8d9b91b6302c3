#include "platform/files/run_folder.hpp"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace glyphtale::platform {

RunFolder::RunFolder() {
  std::error_code ec;
  std::string name = (std::filesystem::temp_directory_path(ec) / "glyphtale-run-XXXXXX").string();
  if (!ec && mkdtemp(name.data()) != nullptr) path_ = name;
}

RunFolder::~RunFolder() {
  std::error_code ec;
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

}  // namespace glyphtale::platform
