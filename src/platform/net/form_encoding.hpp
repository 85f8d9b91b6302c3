#pragma once

#include <map>
#include <string>
#include <string_view>

namespace glyphtale::platform {

// Percent-encodes everything but the unreserved characters (A-Z a-z 0-9 - . _ ~).
std::string percentEncode(std::string_view text);
// Decodes %XX and "+" (a blank); a malformed escape stays as it is.
std::string percentDecode(std::string_view text);
// name=value pairs joined by "&", both sides encoded.
std::string formEncode(const std::map<std::string, std::string>& fields);
// The decoded value of `name` in a query ("a=1&b=2"); empty when absent.
std::string queryValue(std::string_view query, std::string_view name);

// A multipart/form-data body of text fields and one file.
struct MultipartBody {
  std::string contentType{};
  std::string body{};
};
MultipartBody multipartBody(const std::map<std::string, std::string>& fields,
                            std::string_view fileField, std::string_view fileName,
                            std::string_view fileData, std::string_view boundary);

}  // namespace glyphtale::platform
