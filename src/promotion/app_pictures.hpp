#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/base_folder.hpp"
#include "platform/runtime/runtime.hpp"

namespace glyphtale {

// A picture file and the folder it lies in.
struct PictureFile {
  std::string file{};
  platform::BaseFolder folder = platform::BaseFolder::Resource;
};

// How a download of a picture ended.
enum class PictureFetch {
  Failed,      // no file: the request failed or the server refused
  Loaded,      // the file is in the documents folder and loads
  Undecodable  // a file came but does not load; it is not kept
};

// The icons of the maker's apps, shared by the carousel and the more-apps screen, and the
// more-apps banners: shipped pictures win over files cached in the documents folder, and
// downloads go into the documents folder. A file is downloaded once at a time, however many
// rows ask for it; each asker is told when it ends and decides itself whether it is still there.
class AppPictures {
 public:
  static constexpr std::size_t kMaxPictureBytes = std::size_t{4} * 1024 * 1024;

  explicit AppPictures(platform::Runtime& runtime) : runtime_(runtime) {}
  ~AppPictures();
  AppPictures(const AppPictures&) = delete;
  AppPictures& operator=(const AppPictures&) = delete;

  // The file of an app key's icon ("<key>.png"), when the key makes a safe file name.
  static std::optional<std::string> iconFile(const std::string& key);

  // The shipped icon "t_moreapps/<key>.png", else the cached "<key>.png", when one loads.
  std::optional<PictureFile> findIcon(const std::string& key) const;
  // A file of the documents folder, when it loads.
  std::optional<PictureFile> findCached(const std::string& file) const;

  // Downloads `url` into the documents file `file`; false (and no call) when the name or the
  // address is refused. Askers of a file already on its way wait for the same download.
  bool fetch(const std::string& file, const std::string& url,
             std::function<void(PictureFetch)> done);
  bool isFetching(const std::string& file) const { return waiting_.contains(file); }

  // Deletes a cached file; a name that is refused or a file that is missing is ignored.
  void forget(const std::string& file);

 private:
  void finish(const std::string& file, const platform::WebResponse& answer);

  platform::Runtime& runtime_;
  std::map<std::string, std::vector<std::function<void(PictureFetch)>>> waiting_;
  std::map<std::string, platform::RequestId> requests_;
};

}  // namespace glyphtale
