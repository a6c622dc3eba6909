// The choices that a player or a build makes.
#pragma once

#include "enums/enum_text.h"

namespace qelvar {

// The art of the Jet and the Tank.
enum class KitType { DEFAULT, ALTERNATE1, ALTERNATE2 };

constexpr auto textsOf(KitType) {
  using enum KitType;
  // DEFAULT has the value zero, so a value-initialised KitType is the default art.
  return std::to_array<EnumText<KitType>>(
      {{DEFAULT, "default"}, {ALTERNATE1, "alternate1"}, {ALTERNATE2, "alternate2"}});
}

enum class NotationType { FIGURINE, LONG };

constexpr auto textsOf(NotationType) {
  using enum NotationType;
  return std::to_array<EnumText<NotationType>>({{FIGURINE, "figurine"}, {LONG, "long"}});
}

enum class Platform { ANDROID, IOS };

constexpr auto textsOf(Platform) {
  using enum Platform;
  // The automatic login sends this word to the server in its "os" field.
  return std::to_array<EnumText<Platform>>({{ANDROID, "android"}, {IOS, "ios"}});
}

// The login screen shows a label for the last two and leaves it blank for PRODUCTION.
enum class AppEnvironment { PRODUCTION, PRE_PRODUCTION, DEVELOPMENT };

constexpr auto textsOf(AppEnvironment) {
  using enum AppEnvironment;
  return std::to_array<EnumText<AppEnvironment>>(
      {{PRODUCTION, "production"}, {PRE_PRODUCTION, "pre_production"}, {DEVELOPMENT, "development"}});
}

}  // namespace qelvar
