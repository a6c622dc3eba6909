// The table of the frontend service's scripts.
#pragma once

#include "core/call.h"

namespace qelvar::server {

inline constexpr std::string_view kPollScript = "get_notifications.php";

bool isFrontendScript(std::string_view name);

// Of a script with several actions, the one that the form's `a` names.
Script frontendScript(std::string_view name, const Form& form);

}  // namespace qelvar::server
