#include "platform/net/part_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>
#include <vector>

namespace glyphtale::platform {

std::optional<PartFile> PartFile::create(const std::filesystem::path& destination,
                                         std::string& error) {
  if (!destination.has_filename()) {
    error = "download destination has no file name";
    return std::nullopt;
  }
  // Hidden and unique beside the destination, so the final rename stays on one file system.
  const std::string pattern =
      (destination.parent_path() / ("." + destination.filename().string() + ".XXXXXX")).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = mkstemp(name.data());
  if (fd < 0) {
    error = "cannot create download file: " + std::string(std::strerror(errno));
    return std::nullopt;
  }
  return PartFile(fd, std::filesystem::path(name.data()), destination);
}

PartFile::PartFile(int fd, std::filesystem::path temporary, std::filesystem::path destination)
    : fd_(fd), temporary_(std::move(temporary)), destination_(std::move(destination)) {}

PartFile::PartFile(PartFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      temporary_(std::move(other.temporary_)),
      destination_(std::move(other.destination_)) {
  other.temporary_.clear();
}

PartFile& PartFile::operator=(PartFile&& other) noexcept {
  if (this != &other) {
    discard();
    fd_ = std::exchange(other.fd_, -1);
    temporary_ = std::move(other.temporary_);
    destination_ = std::move(other.destination_);
    other.temporary_.clear();
  }
  return *this;
}

PartFile::~PartFile() {
  discard();
}

bool PartFile::write(const char* data, std::size_t size) {
  if (fd_ < 0) return false;
  while (size > 0) {
    const ssize_t written = ::write(fd_, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

bool PartFile::commit() {
  if (fd_ < 0) return false;
  const bool flushed = ::fsync(fd_) == 0;
  const bool closed = ::close(std::exchange(fd_, -1)) == 0;
  if (!flushed || !closed) {
    discard();
    return false;
  }
  std::error_code ec;
  std::filesystem::rename(temporary_, destination_, ec);
  if (ec) {
    discard();
    return false;
  }
  temporary_.clear();
  return true;
}

void PartFile::discard() noexcept {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  if (!temporary_.empty()) {
    std::error_code ec;
    std::filesystem::remove(temporary_, ec);
    temporary_.clear();
  }
}

}  // namespace glyphtale::platform
