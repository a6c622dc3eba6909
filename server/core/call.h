// One request to a frontend script, from a signed-in user, inside its transaction.
#pragma once

#include "core/world.h"
#include "wire/answer.h"
#include "wire/form.h"
#include "wire/refusal.h"

namespace qelvar::server {

struct Call {
  World& world;
  Database& db;
  const Form& form;
  UserId user;
  SessionId session;
};

using Script = Answer (*)(const Call&);

}  // namespace qelvar::server
