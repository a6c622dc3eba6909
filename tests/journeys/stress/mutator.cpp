/*
 * Damages text at random but mostly keeps its outer form, so that it gets past the parser to the
 * code that uses the values. JSON is parsed, changed at a few random places and written out again,
 * while XML is changed line by line. One text in ten, and JSON that does not parse, is damaged as
 * plain text instead. The odd values come from splinter() and number().
 */
#include "journeys/stress/mutator.h"

#include <QRegularExpression>
#include <climits>

namespace qelvar::test {
namespace {

std::optional<QJsonValue> parse(const QString& text) {
  if (const auto object = parseJsonObject(text)) return *object;
  return parseJsonArray(text);
}

}  // namespace

int Mutator::number() {
  constexpr int kLimits[] = {INT_MIN, INT_MIN + 1, -999, -998, -77, -1, 57, 99, 9999, INT_MAX - 1, INT_MAX};
  return dice_.oneIn(2) ? dice_.below(10) : dice_.pick(kLimits);
}

QString Mutator::splinter() {
  static const QStringList kWords =
      QString(R"(| |%1%2|<b>|&amp;|"|\|[|]|{|}|,|<|null|1e999|-0.5|NaN|99999999999999999999|\ud800|../|)"
              "\n|\u202E|🙂|WHITE|BLACK|WHITEKing|BLACKPawn|A1|H8|I9|PROMOTE|move|capture|new_piece|lab|24|"
              "qelvarpawn|blitz|draw|resign|success|failed|found|yes|pop|main|tank|RedKing")
          .split('|');
  if (dice_.oneIn(50)) return dice_.pick(kWords).repeated(500);
  if (dice_.oneIn(20)) return QChar(dice_.below(0x10000));
  return dice_.oneIn(3) ? QString::number(number()) : dice_.pick(kWords);
}

QString Mutator::text(QString text) {
  const int at = dice_.below(text.size() + 1);
  const int length = dice_.below(100);
  switch (dice_.below(6)) {
    case 0: return splinter();
    case 1: return text.left(at);
    case 2: return text.insert(at, text.mid(dice_.below(text.size() + 1), length));
    // Up to three characters give way; when it is none, the splinter is only put in.
    default: return text.replace(at, length % 4, splinter());
  }
}

QJsonValue Mutator::anyValue() {
  static const QJsonValue kOddities[] = {{},   true,  0.5,          1e300,        -1e300,
                                         9e18, -9e18, QJsonArray(), QJsonObject()};
  if (dice_.oneIn(4)) return dice_.pick(kOddities);
  return dice_.oneIn(2) ? QJsonValue(number()) : splinter();
}

QJsonValue Mutator::changed(const QJsonValue& value) {
  if (dice_.oneIn(15)) return anyValue();
  // A value of another kind yields an empty object here and, like an object that is empty, falls
  // through to the cases below.
  if (QJsonObject object = value.toObject(); !object.isEmpty()) {
    const QString key = dice_.pick(object.keys());
    const QJsonValue member = object.take(key);
    if (!dice_.oneIn(15)) object[key] = changed(member);
    return object;
  }
  if (QJsonArray array = value.toArray(); !array.isEmpty()) {
    const int at = dice_.below(array.size());
    const QJsonValue element = array.takeAt(at);
    // One time in six the element occurs from none to three times, with each copy damaged on its
    // own.
    for (int copies = dice_.oneIn(6) ? dice_.below(4) : 1; copies > 0; --copies) {
      array.insert(at, changed(element));
    }
    return array;
  }
  // A string that holds JSON is damaged inside and stays a string, so the reader of the inner text
  // is reached too.
  if (parse(value.toString())) return json(value.toString());
  return value.isString() && dice_.oneIn(3) ? text(value.toString()) : anyValue();
}

QString Mutator::json(const QString& text) {
  std::optional<QJsonValue> value = parse(text);
  if (!value || dice_.oneIn(10)) return this->text(text);
  for (int changes = 1 + dice_.below(3); changes > 0; --changes) value = changed(*value);
  return jsonToText(*value);
}

QString Mutator::xml(const QString& text) {
  static const QRegularExpression kValue(R"((?<=>)[^<>]+(?=</)|(?<==")[^"]*)");
  if (dice_.oneIn(10)) return this->text(text);
  QStringList lines = text.split('\n');
  for (int changes = 1 + dice_.below(1 + lines.size() / 8); changes > 0; --changes) {
    const QString other = dice_.pick(lines);
    QString& line = lines[dice_.below(lines.size())];
    const auto value = kValue.match(line, dice_.below(line.size() + 1));
    if (!value.hasMatch()) continue;
    if (dice_.oneIn(4)) {
      line = other.contains(kValue) && other.contains("</") ? other : QString();
    } else {
      // Escaped, so that a splinter such as < alters the value and not the markup.
      line.replace(value.capturedStart(), value.capturedLength(), splinter().toHtmlEscaped());
    }
  }
  return lines.join('\n');
}

}  // namespace qelvar::test
