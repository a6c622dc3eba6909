// Signs a user in, by itself when credentials are stored.
#pragma once

#include "frontend/frontend_module.h"

namespace qelvar {

// Covers both ways of signing in, by the form and by stored credentials. The credentials travel
// with each answer, so that whatever follows it works with what was sent and not with what the
// fields hold by then.
class LoginScreen : public Clip {
 public:
  explicit LoginScreen(FrontendModule& frontend);

  Clip* view = nullptr;
  TextField* mc_environment = nullptr;
  TextField* status = nullptr;
  TextField* username = nullptr;
  TextField* password = nullptr;
  Clip* create_account_button = nullptr;
  Clip* submit_button = nullptr;
  TextInput* usernameMobileTextField = nullptr;
  TextInput* passwordMobileTextField = nullptr;

 private:
  void setUp();
  TextInput* addInput(TextField& place, int maxChars, bool masked);
  void closeInputs();
  // False while a sign-in is under way, and also once the screen has left the stage.
  bool isIdle() const { return !connecting_ && isOnStage(); }

  void createAccount();
  void submit();
  void logInAutomatically(const Credentials& stored);
  void logIn(const Credentials& credentials, const Form& extraFields = {});
  void onAnswer(const HttpAnswer& answer, const Credentials& sent);
  void enterApp(const Credentials& sent);
  void readTutorialFlags();
  void showFailure(const QString& message);

  // Held by reference, so the module must outlive this screen.
  FrontendModule& frontendModule_;
  bool connecting_ = false;
};

}  // namespace qelvar
