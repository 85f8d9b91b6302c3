#include "platform/files/line_log.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

#include "platform/files/descriptor.hpp"
#include "platform/files/file_io.hpp"

namespace glyphtale::platform {

namespace fs = std::filesystem;

namespace {

off_t sizeOf(int fd) {
  struct stat info {};
  return ::fstat(fd, &info) == 0 ? info.st_size : -1;
}

// Where the last whole line of the file ends (0 when there is none).
off_t endOfLastLine(const fs::path& path) {
  const auto text = readWholeFile(path);
  if (!text) return 0;
  const auto newline = text->rfind('\n');
  return newline == std::string::npos ? 0 : static_cast<off_t>(newline + 1);
}

}  // namespace

LineLog::LineLog(fs::path path, std::size_t maxBytes)
    : path_(std::move(path)), maxBytes_(maxBytes) {}

bool LineLog::append(std::string_view line) const {
  std::error_code ignored;
  fs::create_directories(path_.parent_path(), ignored);
  const std::string whole = std::string(line) + "\n";
  Descriptor fd(::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600));
  if (fd.get() < 0) return false;
  off_t size = sizeOf(fd.get());
  if (size < 0) return false;
  if (size > 0 && static_cast<std::size_t>(size) + whole.size() > maxBytes_) {
    // The old file becomes the one kept; the next line starts a new one.
    fs::path old = path_;
    old += ".1";
    if (::rename(path_.c_str(), old.c_str()) != 0) return false;
    return append(line);
  }
  // A half line that an earlier run left (killed or out of space) goes first.
  char last = '\n';
  if (size > 0 && (::pread(fd.get(), &last, 1, size - 1) != 1 || last != '\n')) {
    size = endOfLastLine(path_);
    if (::ftruncate(fd.get(), size) != 0) return false;
  }
  const ssize_t written = ::write(fd.get(), whole.data(), whole.size());
  if (written == static_cast<ssize_t>(whole.size())) return true;
  // Short or failed (a full disk): take back what did get in.
  const int reason = errno;
  if (::ftruncate(fd.get(), size) != 0) return false;
  errno = reason;
  return false;
}

}  // namespace glyphtale::platform
