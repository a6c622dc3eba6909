/*
 * Wraps libsodium for two kinds of secret. Passwords get a slow, salted Argon2id hash; random
 * tokens get a fast digest without a salt, which suffices because 32 random bytes cannot be
 * guessed.
 */
#include "accounts/secrets.h"

#include <array>
#include <stdexcept>

#include <sodium.h>

namespace qelvar::server {

void initSecrets() {
  if (sodium_init() < 0) throw std::runtime_error("cannot initialise libsodium");
}

std::optional<std::string> hashPassword(std::string_view password, PasswordCost cost) {
  std::array<char, crypto_pwhash_STRBYTES> hash{};
  if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(), cost.passes, cost.bytes,
                            crypto_pwhash_ALG_ARGON2ID13) != 0) {
    return std::nullopt;
  }
  // Converts from the pointer, so the string ends at the first zero and leaves out the array's
  // padding.
  return hash.data();
}

bool verifyPassword(std::string_view password, const std::string& hash) {
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string randomToken() {
  std::array<unsigned char, 32> bytes{};
  randombytes_buf(bytes.data(), bytes.size());
  std::array<char, 2 * bytes.size() + 1> hex{};
  return sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
}

// The same token gives the same digest, so a row can be looked up by it. The result is raw bytes,
// zeros included, and not text.
std::string digestOf(std::string_view token) {
  std::array<unsigned char, crypto_generichash_BYTES> digest{};
  crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(token.data()),
                     token.size(), nullptr, 0);
  return {digest.begin(), digest.end()};
}

}  // namespace qelvar::server
