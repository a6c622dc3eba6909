// The desktop's pickers and activity dialog, drawn over the stage in the app's look.
#pragma once

#include "runtime/services/dialogs.h"
#include "runtime/stage.h"

namespace qelvar {

class StageDialogs : public Dialogs {
 public:
  // The stage may go before the dialogs do.
  void attachTo(Stage& stage) { stage_ = &stage; }

  bool isSupported() const override { return true; }
  std::unique_ptr<Dialog> showPicker(const Picker& picker, Completion<int> changed,
                                     Completion<int> accepted) override;
  std::unique_ptr<Dialog> showActivity(Completion<> cancelled) override;

 private:
  Stage* stage_ = nullptr;
};

}  // namespace qelvar
