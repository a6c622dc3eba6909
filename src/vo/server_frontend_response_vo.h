// The record that every answer of the frontend service comes in.
#pragma once

#include "enums/protocol.h"
#include "vo/json.h"

namespace qelvar {

struct ServerFrontendResponseVO {
  explicit ServerFrontendResponseVO(const QJsonObject& object) {
    QELVAR_READ_FIELDS(object, status, cmd, data, error);
  }

  bool isSuccess() const { return status == ResponseStatus::SUCCESS; }

  std::optional<ResponseStatus> status;
  std::optional<ResponseCommand> cmd;
  QJsonValue data;
  QString error;
  // Not on the wire: requests are numbered as they are made, and answers may overtake each other.
  int requestNumber = 0;
};

}  // namespace qelvar
