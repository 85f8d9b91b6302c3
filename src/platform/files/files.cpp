/*
 * Gives access to files by name within three base folders. Names go through pathFor, which checks
 * them and joins them to the folder's root; the changing operations go through writablePathFor,
 * which also refuses the resource folder. The disk work on the resulting path is mostly left to
 * the file_io functions, which fill in the same error argument.
 */
#include "platform/files/files.hpp"

#include <utility>

#include "platform/files/file_io.hpp"
#include "platform/files/file_names.hpp"

namespace glyphtale::platform {

namespace fs = std::filesystem;

namespace {

void report(std::error_code* error, std::errc code) {
  if (error != nullptr) *error = std::make_error_code(code);
}

}  // namespace

Files::Files(FolderRoots roots)
    : roots_{std::move(roots.resource), std::move(roots.documents), std::move(roots.temporary)} {}

void Files::setRoot(BaseFolder folder, fs::path root) {
  roots_[index(folder)] = std::move(root);
}

const fs::path& Files::root(BaseFolder folder) const {
  return roots_[index(folder)];
}

std::optional<fs::path> Files::pathFor(std::string_view name, BaseFolder folder) const {
  // A folder without a root has no files: never resolve against the working directory.
  if (!isSafeRelativePath(name) || root(folder).empty()) return std::nullopt;
  // Joining an absolute path would replace the root; the check above has already refused a leading
  // slash.
  return root(folder) / fs::path(name);
}

bool Files::exists(std::string_view name, BaseFolder folder) const {
  const auto path = pathFor(name, folder);
  std::error_code ec;
  // The overload with an error code does not throw; a path that cannot be examined counts as
  // absent.
  return path && fs::exists(*path, ec);
}

std::optional<std::string> Files::read(std::string_view name, BaseFolder folder,
                                       std::error_code* error) const {
  const auto path = pathFor(name, folder);
  if (!path) {
    report(error, std::errc::invalid_argument);
    return std::nullopt;
  }
  return readWholeFile(*path, error);
}

bool Files::write(std::string_view name, BaseFolder folder, std::string_view data,
                  std::error_code* error) const {
  const auto path = writablePathFor(name, folder, error);
  // Missing folders in the name are created here, whereas append needs its folder to exist.
  return path && writeFileAtomically(*path, data, error);
}

bool Files::append(std::string_view name, BaseFolder folder, std::string_view data,
                   std::error_code* error) const {
  const auto path = writablePathFor(name, folder, error);
  return path && appendToFile(*path, data, error);
}

bool Files::remove(std::string_view name, BaseFolder folder, std::error_code* error) const {
  const auto path = writablePathFor(name, folder, error);
  if (!path) return false;
  std::error_code ec;
  // A file that does not exist is no error for fs::remove: the result is false and `error` stays
  // untouched, which tells this case from a real failure. An empty folder is removed too.
  const bool removed = fs::remove(*path, ec);
  if (ec && error != nullptr) *error = ec;
  return removed;
}

bool Files::moveIntoPlace(const fs::path& from, std::string_view name, BaseFolder folder,
                          std::error_code* error) const {
  const auto path = writablePathFor(name, folder, error);
  // The qualifier is needed, because the plain name would find this member function. `from` is a
  // path as it stands, not a name under a root.
  return path && platform::moveIntoPlace(from, *path, error);
}

std::optional<fs::path> Files::writablePathFor(std::string_view name, BaseFolder folder,
                                               std::error_code* error) const {
  // Tested before the name, so even a bad name in the resource folder reports
  // read_only_file_system.
  if (folder == BaseFolder::Resource) {
    report(error, std::errc::read_only_file_system);
    return std::nullopt;
  }
  auto path = pathFor(name, folder);
  // Covers both a refused name and a folder whose root is not set.
  if (!path) report(error, std::errc::invalid_argument);
  return path;
}

}  // namespace glyphtale::platform
