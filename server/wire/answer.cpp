/*
 * Turns an Answer or a failure into an HTTP response whose JSON body has the same four keys either
 * way: status, cmd, data and error.
 */
#include "wire/answer.h"

namespace qelvar::server {
namespace {

Response record(ResponseStatus status, Answer answer, std::string_view error) {
  return jsonResponse({{"status", toText(status)},
                       {"cmd", answer.cmd ? toText(*answer.cmd) : ""},
                       {"data", std::move(answer.data)},
                       {"error", error}});
}

}  // namespace

Response jsonResponse(const json::value& body) {
  return {.contentType = "application/json", .body = json::serialize(body)};
}

Response successResponse(Answer answer) { return record(ResponseStatus::SUCCESS, std::move(answer), ""); }

// The empty Answer gives an empty cmd and an empty data object. httpStatus is set apart from the
// status in the record, so a failure can travel under an OK HTTP status.
Response failureResponse(ResponseStatus status, std::string_view reason, Status httpStatus) {
  Response response = record(status, {}, reason);
  response.status = httpStatus;
  return response;
}

}  // namespace qelvar::server
