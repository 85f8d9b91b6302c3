/*
 * Looks up app pictures on disk and downloads them, sharing one request among all who ask for the
 * same file. fetch records the askers in waiting_ and the running request in requests_; finish
 * clears both and then reports the outcome. Whether a picture counts as present is decided by
 * probing that it loads, not by the file merely existing.
 */
#include "promotion/app_pictures.hpp"

#include <utility>

#include "ads/remote_lookup.hpp"
#include "platform/files/file_names.hpp"

namespace glyphtale {

using platform::BaseFolder;

AppPictures::~AppPictures() {
  // The response handlers capture this, so running requests must not outlive the object. Their
  // askers are not told.
  for (const auto& [file, id] : requests_) runtime_.web().cancel(id);
}

std::optional<std::string> AppPictures::iconFile(const std::string& key) {
  std::string file = key + ".png";
  if (!platform::isSafeFileName(file)) return std::nullopt;
  return file;
}

std::optional<PictureFile> AppPictures::findIcon(const std::string& key) const {
  const auto file = iconFile(key);
  if (!file) return std::nullopt;
  const std::string shipped = "t_moreapps/" + *file;
  if (runtime_.imageProbe().probe(shipped, BaseFolder::Resource)) {
    return PictureFile{.file = shipped, .folder = BaseFolder::Resource};
  }
  return findCached(*file);
}

std::optional<PictureFile> AppPictures::findCached(const std::string& file) const {
  if (!platform::isSafeFileName(file)) return std::nullopt;
  if (!runtime_.imageProbe().probe(file, BaseFolder::Documents)) return std::nullopt;
  return PictureFile{.file = file, .folder = BaseFolder::Documents};
}

bool AppPictures::fetch(const std::string& file, const std::string& url,
                        std::function<void(PictureFetch)> done) {
  if (!platform::isSafeFileName(file) || !isWebLink(url)) return false;
  auto& askers = waiting_[file];
  askers.push_back(std::move(done));
  // Only the first asker starts a download; a second one finds two entries here and just waits for
  // the same answer.
  if (askers.size() > 1) return true;
  requests_[file] = runtime_.download(
      url, "GET", [this, file](const platform::WebResponse& answer) { finish(file, answer); },
      {.maxBodyBytes = kMaxPictureBytes}, file, BaseFolder::Documents);
  return true;
}

void AppPictures::finish(const std::string& file, const platform::WebResponse& answer) {
  PictureFetch outcome = PictureFetch::Failed;
  if (!answer.isError) {
    // A request can succeed and still deliver something other than a picture, so the stored file
    // is probed before it is reported as loaded.
    outcome = findCached(file) ? PictureFetch::Loaded : PictureFetch::Undecodable;
    // A file that does not load would stand in for the icon at every later build.
    if (outcome == PictureFetch::Undecodable) forget(file);
  }
  requests_.erase(file);
  // Both records are cleared before anyone is called. An asker may then fetch the same file again
  // and start a new download, and the loop runs over a list that such a call cannot change.
  auto askers = std::move(waiting_[file]);
  waiting_.erase(file);
  for (const auto& done : askers) {
    if (done) done(outcome);
  }
}

void AppPictures::forget(const std::string& file) {
  if (!platform::isSafeFileName(file)) return;
  std::error_code ignored;
  // The error code receives any failure, such as a missing file, in place of an exception.
  runtime_.files().remove(file, BaseFolder::Documents, &ignored);
}

}  // namespace glyphtale
