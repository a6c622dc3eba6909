// Reading JSON that comes from outside: every value converts, and nothing fails.
#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include "enums/piece.h"

namespace qelvar {

// None unless the text is JSON of that kind.
std::optional<QJsonObject> parseJsonObject(const QString& text);
std::optional<QJsonArray> parseJsonArray(const QString& text);
// Compact text of an object or an array.
QString toJsonText(const QJsonValue& value);

// A number or numeric text, cut toward zero and held within 32 bits; true is 1; all else is 0.
int jsonToInt(const QJsonValue& value);
// The value's text; the null string for null or a missing key.
QString jsonToText(const QJsonValue& value);

// The stored text of an enumeration value or a piece code, and back.
template <typename T>
QString toQText(T value) {
  const auto text = toText(value);
  return QString::fromLatin1(text.data(), std::ssize(text));
}

template <TextEnum Enum>
std::optional<Enum> fromQText(const QString& text) {
  return fromText<Enum>(text.toStdString());
}

// Fills a record's field from a value, by the field's type.
inline void readJson(const QJsonValue& value, int& field) { field = jsonToInt(value); }
inline void readJson(const QJsonValue& value, QString& field) { field = jsonToText(value); }
inline void readJson(const QJsonValue& value, QJsonValue& field) { field = value; }
void readJson(const QJsonValue& value, std::optional<PieceCode>& field);
template <TextEnum Enum>
void readJson(const QJsonValue& value, std::optional<Enum>& field) {
  field = fromQText<Enum>(jsonToText(value));
}

template <typename... Fields>
void readJsonFields(const QJsonObject& object, const char* commaSeparatedKeys, Fields&... fields) {
  const QStringList keys = QString::fromLatin1(commaSeparatedKeys).split(',');
  auto key = keys.begin();
  (readJson(object.value((key++)->trimmed()), fields), ...);
}

}  // namespace qelvar

// Fills each of the fields from the key of its own name.
#define QELVAR_READ_FIELDS(object, ...) ::qelvar::readJsonFields(object, #__VA_ARGS__, __VA_ARGS__)
