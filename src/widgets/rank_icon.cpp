#include "widgets/rank_icon.h"

namespace qelvar {

RankIcon::RankIcon(int level) : badge_(add<Art>(QString(), QRectF(0, 0, kSize, kSize))) {
  RankIcon::gotoFrame(level);
}

void RankIcon::gotoFrame(int level) {
  level_ = std::clamp(level, 1, kHighestLevel);
  badge_->setPath(QStringLiteral("ranks/rank-%1").arg(level_));
}

}  // namespace qelvar
