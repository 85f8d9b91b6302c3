/*
 * Signs a body with HMAC-SHA256 through OpenSSL and returns the digest as base64 text, or an empty
 * string if the HMAC call fails.
 */
#include "platform/services/analytics_signature.hpp"

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace glyphtale::platform {

std::string analyticsSignature(std::string_view secret, std::string_view body) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int digestLength = 0;
  if (HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
           reinterpret_cast<const unsigned char*>(body.data()), body.size(), digest,
           &digestLength) == nullptr) {
    return {};
  }
  // Base64 makes 4 characters of each started group of 3 bytes: 32 bytes give 4 * (34 / 3) = 44.
  std::string encoded(4 * ((digestLength + 2) / 3), '\0');
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()), digest,
                                      static_cast<int>(digestLength));
  encoded.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
  return encoded;
}

}  // namespace glyphtale::platform
