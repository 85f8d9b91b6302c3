#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace glyphtale::platform {

// A file being downloaded: written under a temporary name beside its destination and renamed over
// it only by commit(), so a failed or partial download never replaces what was there. Dropped
// without a commit, it removes the temporary file.
class PartFile {
 public:
  // Creates the temporary file, or says why it could not in `error`.
  static std::optional<PartFile> create(const std::filesystem::path& destination,
                                        std::string& error);

  PartFile(PartFile&& other) noexcept;
  PartFile& operator=(PartFile&& other) noexcept;
  PartFile(const PartFile&) = delete;
  PartFile& operator=(const PartFile&) = delete;
  ~PartFile();

  bool write(const char* data, std::size_t size);
  // Makes the bytes durable and moves them to the destination; false leaves the destination as
  // it was.
  bool commit();

  const std::filesystem::path& destination() const { return destination_; }

 private:
  PartFile(int fd, std::filesystem::path temporary, std::filesystem::path destination);
  void discard() noexcept;

  int fd_ = -1;
  std::filesystem::path temporary_;
  std::filesystem::path destination_;
};

}  // namespace glyphtale::platform
