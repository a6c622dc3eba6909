// The fields of a URL-encoded form. Whatever is missing or malformed is a Refusal.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "enums/enum_text.h"

namespace qelvar::server {

class Form {
 public:
  explicit Form(std::string_view body);

  const std::string& text(std::string_view name) const;
  int integer(std::string_view name) const;
  bool flag(std::string_view name) const;

  template <TextEnum Enum>
  Enum word(std::string_view name) const {
    const auto value = fromText<Enum>(text(name));
    if (!value) refuseField(name);
    return *value;
  }

 private:
  [[noreturn]] static void refuseField(std::string_view name);

  std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace qelvar::server
