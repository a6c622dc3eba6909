/*
 * Reads contacts from a vCard file and lets the user choose one by name. requestList loads the
 * file into `contacts_`, and showPicker offers what was loaded last, so the list has to be
 * requested first. The parser works line by line with regular expressions and skips properties
 * that it does not use.
 */
#include "platform/desktop/vcard_contacts.h"

#include <QFile>
#include <QRegularExpression>

namespace qelvar {

std::vector<Contact> parseVCards(QString text) {
  static const QRegularExpression kFold(R"(\r?\n[ \t])");
  static const QRegularExpression kEscape(R"(\\([,;\\]))");
  // An optional group, the property, its parameters, and the value.
  static const QRegularExpression kLine(R"(^(?:[\w-]+\.)?(\w+)(?:;[^:\n]*)?:(?:tel:)?(.*?)\r?$)",
                                        QRegularExpression::MultilineOption);
  std::vector<Contact> contacts;
  Contact card;
  // Folded lines are joined first, because kLine sees one line at a time.
  // "item1.TEL;TYPE=cell:tel:123" then yields the property TEL and the value "123".
  for (const QRegularExpressionMatch& line : kLine.globalMatch(text.remove(kFold))) {
    const QString property = line.captured(1).toUpper();
    const QString value = line.captured(2).replace(kEscape, R"(\1)");
    if (property == "FN") card.name = value;
    if (property == "TEL" && !value.isEmpty()) card.phoneNumbers << value;
    // A card is stored at its END line, so one that the text breaks off is dropped.
    if (property != "END") continue;
    // With no number either, value(0) is an empty string and the card is skipped below.
    if (card.name.isEmpty()) card.name = card.phoneNumbers.value(0);
    if (!card.name.isEmpty()) contacts.push_back(card);
    card = {};
  }
  return contacts;
}

bool VCardContacts::isSupported() const { return QFile::exists(path_); }

void VCardContacts::requestList(Completion<> listed, Completion<QString> failed) {
  QFile file(path_);
  if (!file.open(QFile::ReadOnly)) return failed(file.errorString());
  contacts_ = parseVCards(QString::fromUtf8(file.readAll()));
  if (contacts_.empty()) return failed("The contacts file holds no contact");
  listed();
}

void VCardContacts::showPicker(Completion<std::vector<Contact>> picked) {
  if (contacts_.empty()) return;
  Picker picker{.title = "Choose a Contact"};
  for (const Contact& contact : contacts_) picker.values << contact.name;
  // Holds its own copy of the list, so the index still fits if requestList replaces `contacts_`
  // while the picker is open.
  const auto accept = [contacts = contacts_, picked = std::move(picked)](int index) {
    picked({contacts[index]});
  };
  picker_ = dialogs_.showPicker(picker, {}, {this, accept});
}

}  // namespace qelvar
