// The main navigation: a panel that slides in from the left. The app has one, and so has each match.
#pragma once

#include "frontend/frontend_module.h"

namespace qelvar {

class SidebarMenu : public Clip, public InMatchSidebar {
 public:
  // With the match screen for an in-match sidebar. It places itself horizontally.
  explicit SidebarMenu(FrontendModule& frontend, ChessBoardUIView* chessBoardUIView = nullptr);

  // Does nothing during a slide.
  void toggleSidebar();
  bool isClosed() const { return state_ == State::CLOSED; }
  // Turns the menu icons into an arrow or into lines, as the sidebar stands.
  void fadeMenuIcons();

  void turnAllButtonsOff();
  void markButton(const Clip& button);
  void activateMenuIcon() override;
  // Before a sign-out: lets go of the buttons and the menu icons.
  void clean();

  Clip* view = nullptr;
  TextField* username = nullptr;
  Clip* mc_profile_section = nullptr;
  Clip* mc_home_icon = nullptr;
  Clip* mc_button_play_online = nullptr;
  Clip* mc_button_play_cpu = nullptr;
  Clip* mc_button_games = nullptr;
  Clip* mc_button_friends = nullptr;
  Clip* mc_button_club = nullptr;
  Clip* mc_button_rankings = nullptr;
  Clip* mc_button_tutorials = nullptr;
  Clip* mc_button_settings = nullptr;
  Clip* mc_button_kits = nullptr;
  Clip* mc_bg = nullptr;
  DynamicProfilePhoto* profile_icon = nullptr;

 private:
  enum class State { CLOSED, OPENING, OPEN, CLOSING };

  struct Entry {
    Clip* button;
    void (FrontendModule::*open)();
  };

  std::array<Entry, 10> entries() const;
  std::vector<Clip*> menuIcons() const;
  void showProfile();
  void wireMenuIcons();
  void toggleOn(Clip& menuIcon);
  void navigate(const Entry& entry);
  void slide(State during, State after, qreal x);

  FrontendModule& _frontendModule;
  ChessBoardUIView* _chessBoardUIView;
  State state_ = State::CLOSED;
  Task hideBackdrop_;
};

}  // namespace qelvar
