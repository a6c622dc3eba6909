/*
 * Turns JSON text and values into the types that records hold. Input of the wrong kind ends in a
 * none, a zero or an empty text, not in an error. The `readJson` overloads build on `jsonToInt`
 * and `jsonToText`, so their rules hold for the fields of records too.
 */
#include "vo/json.h"

#include <QJsonDocument>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

namespace qelvar {

std::optional<QJsonObject> parseJsonObject(const QString& text) {
  const auto document = QJsonDocument::fromJson(text.toUtf8());
  // Text that fails to parse gives a null document, which is no object either, so this one test
  // covers both cases.
  if (!document.isObject()) return std::nullopt;
  return document.object();
}

std::optional<QJsonArray> parseJsonArray(const QString& text) {
  const auto document = QJsonDocument::fromJson(text.toUtf8());
  if (!document.isArray()) return std::nullopt;
  return document.array();
}

QString toJsonText(const QJsonValue& value) {
  const auto document = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
  return QString::fromUtf8(document.toJson(QJsonDocument::Compact));
}

int jsonToInt(const QJsonValue& value) {
  if (value.isBool()) return value.toBool() ? 1 : 0;
  const double number = value.isString() ? value.toString().toDouble() : value.toDouble();
  // Text such as "nan" or "inf" does parse as a number, but has no integer to become.
  if (!std::isfinite(number)) return 0;
  using Limits = std::numeric_limits<int>;
  // Clamped first, since converting a double outside the range of int is undefined: 3e9 becomes
  // 2147483647, and "12.9" becomes 12.
  return static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

QString jsonToText(const QJsonValue& value) {
  switch (value.type()) {
    case QJsonValue::String: return value.toString();
    case QJsonValue::Bool: return value.toBool() ? "true" : "false";
    // The format 'f' avoids exponents, so an id of 1000000 does not turn into "1e+06", and 5.0
    // reads "5".
    case QJsonValue::Double: return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    case QJsonValue::Array:
    case QJsonValue::Object: return toJsonText(value);
    default: return {};
  }
}

void readJson(const QJsonValue& value, std::optional<PieceCode>& field) {
  field = parsePieceCode(jsonToText(value).toStdString());
}

}  // namespace qelvar
