// Password hashes and random tokens.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qelvar::server {

// What one Argon2id hash costs. The default takes about a tenth of a second.
struct PasswordCost {
  unsigned passes = 2;
  std::size_t bytes = 64 * 1024 * 1024;
};

// Once, before any of the others, which any thread may then call.
void initSecrets();

// Nothing if the memory for it cannot be had.
std::optional<std::string> hashPassword(std::string_view password, PasswordCost cost);
bool verifyPassword(std::string_view password, const std::string& hash);

std::string randomToken();

// What is stored in place of a random token.
std::string digestOf(std::string_view token);

}  // namespace qelvar::server
