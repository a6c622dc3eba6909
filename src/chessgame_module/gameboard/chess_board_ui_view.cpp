#include "chessgame_module/gameboard/chess_board_ui_view.h"

#include "chessgame_module/chess_game_module.h"
#include "util/kit.h"

namespace qelvar {

ChessBoardUIView::ChessBoardUIView(ChessBoard& chessBoard) : chessBoard(chessBoard) {
  MatchHost& host = chessBoard.chessBoardModule.frontendModule;
  Clip& page = *addPage(*this, {0, 20});
  addPanel(page, "mc_bg", metrics().page(), theme::kBackground, 0);
  mc_menu_icon = addMenuIcon(page, "mc_menu_icon", {32, 28});
  mc_home_icon = addIconButton(page, "mc_home_icon", "home", {400, 28});
  mc_settings_icon = addIconButton(page, "mc_settings_icon", "settings", {448, 28});
  mc_offer_draw_request_popup = addGroup(page, "mc_offer_draw_request_popup");
  mc_offer_draw_request_popup->hide();
  mc_take_back_move_received_popup = addGroup(page, "mc_take_back_move_received_popup");
  mc_take_back_move_received_popup->hide();
  mc_home_icon->onPress(this, [&host] { host.onHomeIconTap(); });
  mc_settings_icon->onPress(this, [&host] { host.onSettingsTap(); });
  activeSidebar = host.addInMatchSidebar(*this);
}

void ChessBoardUIView::onMenuTapIn24Mode() {}

void ChessBoardUIView::onMenuTapInBlitzMode() {}

}  // namespace qelvar
