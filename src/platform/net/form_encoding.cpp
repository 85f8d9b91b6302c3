/*
 * Turns text into and out of the formats that web requests carry: percent escapes, query strings
 * and multipart bodies. formEncode and multipartBody build on percentEncode, and queryValue on
 * percentDecode. Both work byte by byte, so a UTF-8 character outside ASCII becomes one escape per
 * byte.
 */
#include "platform/net/form_encoding.hpp"

#include <cctype>

namespace glyphtale::platform {
namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string percentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // std::isalnum needs a non-negative value, and a plain char may be negative for bytes above
    // 0x7F.
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += c;
    } else {
      out += '%';
      // A slash is 0x2F: the high half 2 and the low half 15 give "%2F".
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
  return out;
}

std::string percentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
               hexValue(text[i + 2]) >= 0) {
      // For "%2F" this is 2 * 16 + 15 = 47, a slash. A cut-off "%2" fails the length test and is
      // copied as it stands.
      out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string formEncode(const std::map<std::string, std::string>& fields) {
  std::string out;
  for (const auto& [name, value] : fields) {
    if (!out.empty()) out += '&';
    out += percentEncode(name) + "=" + percentEncode(value);
  }
  return out;
}

std::string queryValue(std::string_view query, std::string_view name) {
  while (!query.empty()) {
    const std::size_t end = query.find('&');
    const std::string_view pair = query.substr(0, end);
    const std::size_t equals = pair.find('=');
    // Decoding happens after the split, so an escaped "&" or "=" stays part of its name or value.
    // The first match wins, and a name without "=" has an empty value.
    if (percentDecode(pair.substr(0, equals)) == name) {
      return equals == std::string_view::npos ? "" : percentDecode(pair.substr(equals + 1));
    }
    if (end == std::string_view::npos) break;
    query.remove_prefix(end + 1);
  }
  return "";
}

MultipartBody multipartBody(const std::map<std::string, std::string>& fields,
                            std::string_view fileField, std::string_view fileName,
                            std::string_view fileData, std::string_view boundary) {
  // The boundary must not occur in a field value or the file data, since both go in unescaped.
  MultipartBody out{.contentType = "multipart/form-data; boundary=" + std::string(boundary)};
  const std::string dash = "--" + std::string(boundary) + "\r\n";
  for (const auto& [name, value] : fields) {
    out.body += dash + "Content-Disposition: form-data; name=\"" + percentEncode(name) +
                "\"\r\n\r\n" + value + "\r\n";
  }
  out.body += dash + "Content-Disposition: form-data; name=\"" + percentEncode(fileField) +
              "\"; filename=\"" + percentEncode(fileName) +
              "\"\r\nContent-Type: application/octet-stream\r\n\r\n";
  out.body.append(fileData);
  out.body += "\r\n--" + std::string(boundary) + "--\r\n";
  return out;
}

}  // namespace glyphtale::platform
