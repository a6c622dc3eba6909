// The app's colours and spacing.
#pragma once

#include <QColor>

namespace qelvar::theme {

inline constexpr QColor kBackground{0x0E, 0x14, 0x24};
inline constexpr QColor kPanel{0x18, 0x20, 0x36};
inline constexpr QColor kRaised{0x23, 0x2E, 0x4D};
inline constexpr QColor kOutline{0x38, 0x46, 0x70};
// The last number is the alpha: 0xB8 is 184 of 255, about 72%, so what lies underneath still shows
// through.
inline constexpr QColor kScrim{0x05, 0x08, 0x10, 0xB8};
// For boxes that need no fill, or get theirs later, as a button's does in `setKind`.
inline constexpr QColor kClear{0, 0, 0, 0};

inline constexpr QColor kText{0xEA, 0xEA, 0xEA};
inline constexpr QColor kQuietText{0x9A, 0xA5, 0xC0};

inline constexpr QColor kRed{0xE5, 0x48, 0x4D};
inline constexpr QColor kBlue{0x24, 0x56, 0xC8};
inline constexpr QColor kLightSquare{0xE9, 0xE4, 0xD8};
inline constexpr QColor kDarkSquare{0xA9, 0xB1, 0xBD};
inline constexpr QColor kHighlight{0xF5, 0xB9, 0x42};

// For legible text on them, `kConfirm` takes `kBackground` and `kDecline` pure white.
inline constexpr QColor kConfirm{0x2F, 0xA8, 0x66};
inline constexpr QColor kDecline{0xD2, 0x43, 0x4A};

// Other distances are derived from it, such as 4 inside a button and 12 inside a form field.
inline constexpr qreal kGap = 8;
// A card's shadows add their spread to it, up to 21.
inline constexpr qreal kRadius = 10;
inline constexpr qreal kButtonHeight = 48;

}  // namespace qelvar::theme
