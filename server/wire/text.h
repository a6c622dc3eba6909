// UTF-8 texts, by their characters.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace qelvar::server {

bool isUtf8(std::string_view text);

// These take valid UTF-8.
std::size_t characterCount(std::string_view text);
std::string upperCase(std::string_view text);

// The same for all texts that differ only in case.
std::string foldCase(std::string_view text);

// Short enough, and on one line without control characters.
bool isLabel(std::string_view text, std::size_t maxCharacters);

// A label that shows something.
bool isName(std::string_view text, std::size_t maxCharacters);

// The whole text as a decimal number.
template <typename Integer>
std::optional<Integer> parseInteger(std::string_view text) {
  Integer value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace qelvar::server
