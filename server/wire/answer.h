// The answer record of the frontend service.
#pragma once

#include "enums/protocol.h"
#include "http/handler.h"
#include "wire/json.h"

namespace qelvar::server {

// A successful answer. One without a command only acknowledges: the app hands it to no screen.
struct Answer {
  std::optional<ResponseCommand> cmd;
  json::value data = json::object();
};

Response jsonResponse(const json::value& body);
Response successResponse(Answer answer);
Response failureResponse(ResponseStatus status, std::string_view reason, Status httpStatus = Status::OK);

inline Response errorResponse(Status httpStatus, std::string_view reason) {
  return failureResponse(ResponseStatus::ERROR, reason, httpStatus);
}

}  // namespace qelvar::server
