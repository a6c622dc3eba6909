// The level badge.
#pragma once

#include "runtime/shapes.h"

namespace qelvar {

// A square with its origin in the top left corner. Its frame number is a level.
class RankIcon : public Clip {
 public:
  static constexpr qreal kSize = 80;
  static constexpr int kHighestLevel = 20;

  explicit RankIcon(int level = 1);

  // A level beyond the badges shows the nearest one.
  void gotoFrame(int level) override;
  int currentFrame() const override { return level_; }

 private:
  Art* badge_;
  int level_ = 1;
};

}  // namespace qelvar
