// The device's own dialogs: pickers and the activity indicator.
#pragma once

#include <QStringList>

#include "runtime/services/service.h"
#include "runtime/signal.h"

namespace qelvar {

// One column of values.
struct Picker {
  QString title;
  QStringList values;
  int selected = 0;
  QString acceptLabel = "Done";
};

// A dialog on display; destroying the handle disposes of the dialog without a report.
class Dialog {
 public:
  virtual ~Dialog() = default;
};

class Dialogs : public Service {
 public:
  // `changed` reports the index of each new choice, and `accepted` that of the choice that the picker was
  // closed with. A cancelled picker goes back to the value that it opened on.
  [[nodiscard]] virtual std::unique_ptr<Dialog> showPicker(const Picker& picker, Completion<int> changed,
                                                           Completion<int> accepted) = 0;
  // Covers the app until it is disposed of or the user cancels it.
  [[nodiscard]] virtual std::unique_ptr<Dialog> showActivity(Completion<> cancelled) = 0;
};

}  // namespace qelvar
