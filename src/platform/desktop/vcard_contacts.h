// The desktop's contacts: a picker over a vCard file.
#pragma once

#include "runtime/services/device.h"
#include "runtime/services/dialogs.h"

namespace qelvar {

// The cards that have a name or a number, in the file's order.
std::vector<Contact> parseVCards(QString text);

// Not supported while the file is missing.
class VCardContacts : public Contacts, private QObject {
 public:
  VCardContacts(QString path, Dialogs& dialogs) : path_(std::move(path)), dialogs_(dialogs) {}

  bool isSupported() const override;
  void requestList(Completion<> listed, Completion<QString> failed) override;
  void showPicker(Completion<std::vector<Contact>> picked) override;

 private:
  QString path_;
  Dialogs& dialogs_;
  std::vector<Contact> contacts_;
  std::unique_ptr<Dialog> picker_;
};

}  // namespace qelvar
