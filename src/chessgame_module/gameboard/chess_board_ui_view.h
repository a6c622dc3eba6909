// The match screen: everything around the board, and what its controls do.
#pragma once

#include "chessgame_module/gameboard/player_panels.h"
#include "enums/piece.h"

namespace qelvar {

class AreYouSurePopup;
class ChatInterface;
class ChessBoard;
class ChessGameModule;
class ChessNotation;
class GameOverPopup;
class InMatchSidebar;

// Its origin is 20 below the stage's top left corner.
class ChessBoardUIView : public Clip {
 public:
  // Keeps a reference to the board, which must outlive this view. The constructor already reaches
  // the match through it, so chessBoardModule must be bound by then.
  explicit ChessBoardUIView(ChessBoard& chessBoard);

  const PlayerPanels& panelsOf(Color color) const { return panels_[static_cast<int>(color)]; }
  // Hides the resign group and every yes/no popup.
  void closeQuestions();

  void onMenuTapIn24Mode() { showConfirmResign("Resign :24 Game?"); }
  void onMenuTapInBlitzMode() { showConfirmResign("Resign Blitz Game?"); }

  ChessBoard& chessBoard;
  Clip* mc_board_layer = nullptr;
  Clip* mc_chooser_layer = nullptr;
  TextField* mc_secondary_status = nullptr;

  Clip* mc_menu_icon = nullptr;  // with `arrow` and `lines`
  Clip* mc_chatmenu_icon = nullptr;
  Clip* mc_home_icon = nullptr;
  Clip* mc_settings_icon = nullptr;
  Clip* mc_flip_side = nullptr;
  Clip* mc_deployment_switch = nullptr;

  // This popup and the five below start hidden, and closeQuestions() hides them again.
  Clip* mc_resign_group_popup = nullptr;
  Clip* mc_resign_popup = nullptr;
  Clip* mc_offer_draw_popup = nullptr;
  Clip* mc_take_back_move_popup = nullptr;
  Clip* mc_offer_draw_request_popup = nullptr;
  Clip* mc_take_back_move_received_popup = nullptr;
  // Not a question, so closeQuestions() leaves it open.
  GameOverPopup* mc_checkmate_popup = nullptr;

  // This and the two pointers below have no initial value: the constructor sets them after the
  // layout is built.
  ChessNotation* chessNotation;
  ChatInterface* mc_chat_interface;
  InMatchSidebar* activeSidebar;

 private:
  ChessGameModule& match() const;
  void bindPanels(Color color);
  void wireControls();
  void wireQuestions();
  void wireGameOverPopup();
  void onRematchTap();
  void onSendFriendRequest();
  void addChat();
  void onChatIconTap();
  void showDeploymentSetting();
  void showConfirmResign(const QString& question);
  void resignAndLeave();

  // Indexed by the number of the Color, and filled by bindPanels().
  std::array<PlayerPanels, kColors.size()> panels_;
  // The latest confirm question. It is a QPointer because the popup can go away by itself after
  // its fade, and the pointer must then read as null.
  QPointer<AreYouSurePopup> confirmPopup_;
};

}  // namespace qelvar
