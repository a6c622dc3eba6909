// Art and controls that several layouts share, in page units.
#pragma once

#include "enums/piece.h"
#include "frontend/lobby/online_modes.h"
#include "util/kit.h"

namespace qelvar {

// A panel that stands on the backdrop.
Box* addPlate(Clip& parent, const QString& name, const QRectF& rect);
Art* addWordmark(Clip& parent, QPointF centre, qreal width);
// The logo over the wordmark, centred on the page. `top` is the logo's.
Clip* addBrand(Clip& page, const QString& name, qreal top, qreal logoSize);
// Red and Blue face each other across the page, standing on `baseline`.
Clip* addLineUp(Clip& page, qreal baseline);
// Pieces side by side on the squares of a board, which fill `rect`.
Clip* addPieceStrip(Clip& parent, const QString& name, const QRectF& rect,
                    const std::vector<PieceCode>& pieces, KitType kit = KitType::DEFAULT);
// A tile with a figure over its caption. Returns the figure's field.
TextField* addFigureTile(Clip& parent, const QString& name, const QRectF& rect, const QString& caption);
// A tile for a game mode: frame 1 is plain, and frame 2 chosen.
Clip* addModeToggle(Clip& parent, const QString& name, const QRectF& rect, const OnlineMode& mode);

}  // namespace qelvar
