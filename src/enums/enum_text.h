// Converts an enumeration to and from the text that is stored and sent for it.
//
// An enumeration takes part by declaring `textsOf`, its one table, beside itself.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace qelvar {

template <typename Enum>
struct EnumText {
  Enum value;
  std::string_view text;
};

template <typename Enum>
concept TextEnum = requires(Enum value) {
  textsOf(value);
};

template <TextEnum Enum>
inline constexpr auto kTexts = textsOf(Enum{});

template <TextEnum Enum>
constexpr std::string_view toText(Enum value) {
  for (const auto& entry : kTexts<Enum>) {
    if (entry.value == value) return entry.text;
  }
  return {};
}

template <TextEnum Enum>
constexpr std::optional<Enum> fromText(std::string_view text) {
  for (const auto& entry : kTexts<Enum>) {
    if (entry.text == text) return entry.value;
  }
  return std::nullopt;
}

}  // namespace qelvar
