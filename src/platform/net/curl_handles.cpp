/*
 * Sets libcurl up behind a function-local static and ties an easy handle's membership of a multi
 * handle to an object's lifetime.
 */
#include "platform/net/curl_handles.hpp"

namespace glyphtale::platform {

namespace {

class CurlGlobal {
 public:
  CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
  ~CurlGlobal() { curl_global_cleanup(); }
  CurlGlobal(const CurlGlobal&) = delete;
  CurlGlobal& operator=(const CurlGlobal&) = delete;
};

}  // namespace

void ensureCurlReady() {
  static const CurlGlobal global;
}

CurlMultiAttachment::CurlMultiAttachment(CURLM* multi, CURL* easy) {
  // A failed add leaves both pointers null, so the destructor detaches nothing.
  if (curl_multi_add_handle(multi, easy) == CURLM_OK) {
    multi_ = multi;
    easy_ = easy;
  }
}

CurlMultiAttachment::~CurlMultiAttachment() {
  if (multi_ != nullptr) curl_multi_remove_handle(multi_, easy_);
}

}  // namespace glyphtale::platform
