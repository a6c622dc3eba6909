// A coin with an amount or a note beside it.
#pragma once

#include "util/kit.h"

namespace qelvar {

// Its origin is the middle of its right end, and it grows to the left with its text.
class CoinsIcon : public Clip {
 public:
  explicit CoinsIcon(qreal widestText = 160);

  TextField* coins;

 private:
  void fit();

  qreal widestText_;
  Box* bg_;
  Art* coin_;
};

}  // namespace qelvar
