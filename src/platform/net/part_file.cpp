/*
 * Receives a download in a temporary file and puts it at its destination only on commit. create
 * opens the temporary, write appends to it, and commit closes it and moves it into place; a
 * PartFile destroyed before a successful commit deletes its temporary. An open fd_ and a non-empty
 * temporary_ mark what is still owned, and discard cleans up by these two.
 */
#include "platform/net/part_file.hpp"

#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "platform/files/file_io.hpp"

namespace glyphtale::platform {

std::optional<PartFile> PartFile::create(const std::filesystem::path& destination,
                                         std::string& error) {
  // Beside the destination, so the final rename stays on one file system.
  std::error_code ec;
  auto temporary = createTemporaryBeside(destination, &ec);
  if (!temporary) {
    error = "cannot create download file: " + ec.message();
    return std::nullopt;
  }
  return PartFile(temporary->fd, std::move(temporary->path), destination);
}

PartFile::PartFile(int fd, std::filesystem::path temporary, std::filesystem::path destination)
    : fd_(fd), temporary_(std::move(temporary)), destination_(std::move(destination)) {}

PartFile::PartFile(PartFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      temporary_(std::move(other.temporary_)),
      destination_(std::move(other.destination_)) {
  // A moved-from path may still hold its text; left there, the other's destructor would delete the
  // file that now belongs here.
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
    // One call may take only part of the data: 300 of 1000 bytes leaves 700 for the next round.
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
  // Closing can report a late write error; moving syncs the file, then its folder.
  const bool closed = ::close(std::exchange(fd_, -1)) == 0;
  if (!closed || !moveIntoPlace(temporary_, destination_)) {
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
    // The error_code overload reports a file system error instead of throwing it, as this function
    // is noexcept.
    std::filesystem::remove(temporary_, ec);
    temporary_.clear();
  }
}

}  // namespace glyphtale::platform
