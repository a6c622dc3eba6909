// The chat panel of an online match.
#pragma once

#include "runtime/services.h"
#include "runtime/touch_list.h"
#include "util/native_text.h"

namespace qelvar {

class ChessGameModule;

class ChatInterface : public Clip {
 public:
  // `badge` shows while there are messages that came when the chat was closed.
  ChatInterface(ChessGameModule& match, Clip& badge);

  // Loads the messages so far and follows the new ones. Only the first call does anything.
  void startListening();
  void toggleStatus();

  ChessGameModule& chessBoardModule;
  NativeText* mc_chat_input_nt = nullptr;  // made anew at every opening

 private:
  void describe();
  void open();
  void close();
  void addInput();
  void liftInput(qreal distance);
  void send();
  void addBubble(const ChatMessage& message);
  QString node() const;

  const Services& services_;
  Clip& badge_;
  Clip* inputBar_ = nullptr;
  TouchList* list_ = nullptr;
  Task addingInput_;
  bool initialized_ = false;
};

}  // namespace qelvar
