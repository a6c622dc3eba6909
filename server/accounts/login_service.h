// The two scripts that need no session: signup.php and login.php.
#pragma once

#include "accounts/secrets.h"
#include "core/world.h"
#include "http/handler.h"
#include "wire/form.h"

namespace qelvar::server {

// Each script runs in a transaction, and so does the `finish` of a slow response.
class LoginService {
 public:
  LoginService(World& world, PasswordCost cost);

  Outcome signUp(const Form& form);
  Outcome logIn(const Form& form);
  void forgetOldAttempts();

 private:
  // The attempts on one account since its last successful one.
  struct Attempts {
    int count = 0;
    Millis lastTurn{};
  };

  Millis takeTurn(UserId user);

  World& world_;
  PasswordCost cost_;
  std::unordered_map<UserId, Attempts> attempts_;
};

}  // namespace qelvar::server
