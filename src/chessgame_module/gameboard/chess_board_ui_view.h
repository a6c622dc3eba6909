// The match screen: everything around the board.
#pragma once

#include "runtime/clip.h"

namespace qelvar {

class ChessBoard;
class InMatchSidebar;

// Its origin is 20 below the stage's top left corner.
class ChessBoardUIView : public Clip {
 public:
  explicit ChessBoardUIView(ChessBoard& chessBoard);

  void onMenuTapIn24Mode();
  void onMenuTapInBlitzMode();

  ChessBoard& chessBoard;
  Clip* mc_home_icon;
  Clip* mc_settings_icon;
  Clip* mc_menu_icon;  // with `arrow` and `lines`
  Clip* mc_offer_draw_request_popup;
  Clip* mc_take_back_move_received_popup;
  InMatchSidebar* activeSidebar;
};

}  // namespace qelvar
