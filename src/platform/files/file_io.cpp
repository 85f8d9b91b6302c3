/*
 * Reads, appends and replaces whole files through POSIX descriptors. A replacement goes to a
 * temporary in the target's own folder, is flushed and closed, and is then renamed over the
 * target, so a reader sees either the old content or the new. Interrupted reads, writes and
 * flushes are retried, and other failures reach the caller as an error code.
 */
#include "platform/files/file_io.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <vector>

#include "platform/files/descriptor.hpp"

namespace glyphtale::platform {

namespace fs = std::filesystem;

namespace {

// Returns false so that a caller can report and leave in one statement. errno is passed by value,
// hence read before the Descriptor destructors of the caller can change it.
bool fail(std::error_code* error, int errnum) {
  if (error != nullptr) *error = std::error_code(errnum, std::generic_category());
  return false;
}

bool fail(std::error_code* error, std::error_code code) {
  if (error != nullptr) *error = code;
  return false;
}

int openForReading(const fs::path& path) {
  return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

bool writeAll(int fd, std::string_view data) {
  // write may take fewer bytes than offered, so what it took is cut off and the rest is tried
  // again.
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

int fsyncRetrying(int fd) {
  int result;
  do {
    result = ::fsync(fd);
  } while (result != 0 && errno == EINTR);
  return result;
}

// A bare name such as "save.json" has an empty parent path, which cannot be opened as a folder;
// "." stands for it.
fs::path folderOf(const fs::path& target) {
  const auto parent = target.parent_path();
  return parent.empty() ? fs::path(".") : parent;
}

// The rename itself is already atomic; syncing the folder makes it survive a power cut too.
void syncFolder(const fs::path& folder) {
  Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) fsyncRetrying(dir.get());
}

}  // namespace

std::optional<std::string> readWholeFile(const fs::path& path, std::error_code* error) {
  Descriptor fd(openForReading(path));
  if (fd.get() < 0) {
    fail(error, errno);
    return std::nullopt;
  }
  std::string data;
  std::vector<char> buffer(64 * 1024);
  // Reads until end of file rather than trusting a size asked for beforehand, so a file that grows
  // meanwhile is no problem. An error midway drops what was read so far.
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer.data(), buffer.size());
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      // Reading a folder ends here too (EISDIR).
      fail(error, errno);
      return std::nullopt;
    }
    data.append(buffer.data(), static_cast<std::size_t>(n));
  }
  return data;
}

bool appendToFile(const fs::path& path, std::string_view data, std::error_code* error) {
  Descriptor fd(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644));
  if (fd.get() < 0) return fail(error, errno);
  if (!writeAll(fd.get(), data)) return fail(error, errno);
  // Closed by hand because the destructor would swallow an error from close.
  if (fd.close() != 0) return fail(error, errno);
  return true;
}

std::optional<TemporaryFile> createTemporaryBeside(const fs::path& target, std::error_code* error) {
  if (!target.has_filename()) {
    fail(error, EISDIR);
    return std::nullopt;
  }
  // A leading dot keeps the temporary apart from every name that passes the file-name check.
  std::string name = (folderOf(target) / ("." + target.filename().string() + ".XXXXXX")).string();
  // mkostemp writes the chosen characters over the X's in `name`, so the string must be writable
  // and holds the real file name afterwards. The file is created and opened in one step, so two
  // callers cannot get the same one.
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) {
    fail(error, errno);
    return std::nullopt;
  }
  return TemporaryFile{fd, fs::path(std::move(name))};
}

bool writeFileAtomically(const fs::path& target, std::string_view data, std::error_code* error,
                         const WriteFaults& faults) {
  if (!target.has_filename()) return fail(error, EISDIR);
  const fs::path folder = folderOf(target);
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return fail(error, ec);

  const auto temporary = createTemporaryBeside(target, error);
  if (!temporary) return false;
  // Takes over the descriptor, which TemporaryFile itself does not close.
  Descriptor fd(temporary->fd);
  // The seam's error stands for the system's at that step.
  const auto injected = [&faults](WriteStep step) { return faults ? faults(step).value() : 0; };
  // `reason` holds the first error; once it is set, the later steps are skipped and only closing
  // and clean-up remain.
  int reason = injected(WriteStep::Write);
  if (reason == 0 && !writeAll(fd.get(), data)) reason = errno;
  if (reason == 0) reason = injected(WriteStep::Flush);
  if (reason == 0 && fsyncRetrying(fd.get()) != 0) reason = errno;
  // The close stands first in the condition so that it runs even after a failure; its own error
  // counts only if there was none before.
  if (fd.close() != 0 && reason == 0) reason = errno;
  if (reason == 0) reason = injected(WriteStep::Rename);
  // Must come after the flush: a rename that reached the disk before the data could leave an
  // incomplete file under the target's name after a power cut.
  if (reason == 0 && ::rename(temporary->path.c_str(), target.c_str()) != 0) reason = errno;
  if (reason != 0) {
    ::unlink(temporary->path.c_str());
    return fail(error, reason);
  }
  // The new file is already in place, so a failed folder sync does not turn the result into a
  // failure.
  syncFolder(folder);
  return true;
}

bool isTemporaryName(std::string_view name) {
  constexpr std::size_t kSuffix = 7;  // ".XXXXXX"
  // The shortest match is nine bytes: a dot, one character of the name and the suffix.
  // ".save.a1B2c3" passes, since its last seven bytes are ".a1B2c3".
  if (name.size() < 2 + kSuffix || name.front() != '.') return false;
  const std::string_view suffix = name.substr(name.size() - kSuffix);
  return suffix.front() == '.' && std::all_of(suffix.begin() + 1, suffix.end(), [](char c) {
           return std::isalnum(static_cast<unsigned char>(c)) != 0;
         });
}

// Goes by name and file type alone and cannot tell a left temporary from one in use, so call it
// while no write is under way in the folder. A folder that cannot be opened gives 0.
int removeLeftTemporaries(const fs::path& folder) {
  int removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code ignored;
    if (!it->is_regular_file(ignored) || !isTemporaryName(it->path().filename().string())) {
      continue;
    }
    if (fs::remove(it->path(), ignored)) ++removed;
  }
  return removed;
}

bool moveIntoPlace(const fs::path& from, const fs::path& target, std::error_code* error) {
  {
    // fsync works on a descriptor opened for reading as well. The block closes it before the
    // rename.
    Descriptor fd(openForReading(from));
    if (fd.get() < 0 || fsyncRetrying(fd.get()) != 0) return fail(error, errno);
  }
  std::error_code ec;
  fs::create_directories(folderOf(target), ec);
  if (ec) return fail(error, ec);
  if (::rename(from.c_str(), target.c_str()) != 0) return fail(error, errno);
  syncFolder(folderOf(target));
  return true;
}

}  // namespace glyphtale::platform
