// The long bars that screens put into list rows as their visible content.
#pragma once

#include "util/kit.h"

namespace qelvar {

enum class BarColor { BLACK, GRAY, BLUE, TEAL };

struct IGenericButton {};

// Screens scale a bar by `Metrics::barScale`. Its name is "generic_button".
class GenericLongBarHeaderBase : public Clip, public IGenericButton {
 public:
  static constexpr QSizeF kSize{600, 65};

  explicit GenericLongBarHeaderBase(BarColor color);

  BarColor color() const { return color_; }
  // Keeps the left and right texts out of this much of the bar's right end, for widgets.
  void reserveRightEnd(qreal width);

  Box* mc_bg;
  Clip* mc_back_arrow;
  TextField* mc_header;
  TextField* mc_header_left_align;
  TextField* mc_header_right_corner;

 private:
  void shareWidth();

  BarColor color_;
  qreal reserved_ = 0;
};

template <BarColor kColor>
struct BarOfColor : GenericLongBarHeaderBase {
  BarOfColor() : GenericLongBarHeaderBase(kColor) {}
};

using GenericLongBlackBarHeader = BarOfColor<BarColor::BLACK>;
using GenericLongGrayBarHeader = BarOfColor<BarColor::GRAY>;
using GenericLongBlueBarHeader = BarOfColor<BarColor::BLUE>;
using GenericLongTealBarHeader = BarOfColor<BarColor::TEAL>;

}  // namespace qelvar
