#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Whole-file reads and crash-safe rewrites on plain paths. Each call reports the system's reason
// for a failure in `error` when one is given.
namespace glyphtale::platform {

// The file's bytes, or nothing when it cannot be read (missing, a folder, no permission).
std::optional<std::string> readWholeFile(const std::filesystem::path& path,
                                         std::error_code* error = nullptr);

// A new, empty file for writing, under a hidden name of its own beside `target`
// (".<name>.XXXXXX", which no safe file name can take): where a replacement for `target` is
// written before it is renamed over it. The caller closes `fd`.
struct TemporaryFile {
  int fd = -1;
  std::filesystem::path path;
};
std::optional<TemporaryFile> createTemporaryBeside(const std::filesystem::path& target,
                                                   std::error_code* error = nullptr);

// The steps of an atomic write, in their order.
enum class WriteStep { Write, Flush, Rename };
// A test seam for the object under test: asked before each step, an error it gives fails that
// step as the system would (a full disk, a flush that fails); it may also stop the program there.
using WriteFaults = std::function<std::error_code(WriteStep step)>;

// Replaces the file with `data` atomically: a temporary file beside it is written and synced,
// then renamed over the target, and the folder is synced. A failure leaves the old file as it
// was. Missing parent folders are created.
bool writeFileAtomically(const std::filesystem::path& target, std::string_view data,
                         std::error_code* error = nullptr, const WriteFaults& faults = {});

// True for the name of a temporary that createTemporaryBeside made (".<name>.XXXXXX").
bool isTemporaryName(std::string_view fileName);
// Removes the temporaries that a killed run left in the folder; how many it removed.
int removeLeftTemporaries(const std::filesystem::path& folder);

// Adds `data` at the end of the file, creating it (not its folder) when it does not exist. An
// append is not atomic: for logs and reports, never for the player's data.
bool appendToFile(const std::filesystem::path& path, std::string_view data,
                  std::error_code* error = nullptr);

// Renames a finished file over `target` in the same way (the file is synced first, then the
// folder); for files written elsewhere, such as downloads. Both must be on one file system.
bool moveIntoPlace(const std::filesystem::path& from, const std::filesystem::path& target,
                   std::error_code* error = nullptr);

}  // namespace glyphtale::platform
