#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/files/base_folder.hpp"

namespace glyphtale::platform {

struct FolderRoots {
  std::filesystem::path resource;
  std::filesystem::path documents;
  std::filesystem::path temporary;
};

// The app's three folders. Every name given here is a relative path that must pass
// isSafeRelativePath; a name that does not is refused (no path, nothing read or written), so a
// name from outside cannot reach beyond its folder. Names from outside should be held to
// isSafeFileName before they are put together with the app's own parts.
class Files {
 public:
  explicit Files(FolderRoots roots);

  void setRoot(BaseFolder folder, std::filesystem::path root);
  const std::filesystem::path& root(BaseFolder folder) const;

  std::optional<std::filesystem::path> pathFor(std::string_view name, BaseFolder folder) const;

  bool exists(std::string_view name, BaseFolder folder) const;
  std::optional<std::string> read(std::string_view name, BaseFolder folder,
                                  std::error_code* error = nullptr) const;
  // Atomic (see writeFileAtomically). The resource folder is read only: writes to it fail.
  bool write(std::string_view name, BaseFolder folder, std::string_view data,
             std::error_code* error = nullptr) const;
  // Not atomic (see appendToFile): for logs and reports.
  bool append(std::string_view name, BaseFolder folder, std::string_view data,
              std::error_code* error = nullptr) const;
  // True when a file was removed; false with no error when there was none.
  bool remove(std::string_view name, BaseFolder folder, std::error_code* error = nullptr) const;
  // Moves a finished file (a download, say) over the named one (see moveIntoPlace).
  bool moveIntoPlace(const std::filesystem::path& from, std::string_view name, BaseFolder folder,
                     std::error_code* error = nullptr) const;

 private:
  std::optional<std::filesystem::path> writablePathFor(std::string_view name, BaseFolder folder,
                                                       std::error_code* error) const;

  static std::size_t index(BaseFolder folder) { return static_cast<std::size_t>(folder); }

  // Indexed by BaseFolder.
  std::array<std::filesystem::path, 3> roots_;
};

}  // namespace glyphtale::platform
