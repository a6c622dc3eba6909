// Damage for the texts that the app reads.
#pragma once

#include "journeys/stress/dice.h"
#include "vo/json.h"

namespace qelvar::test {

class Mutator {
 public:
  explicit Mutator(Dice& dice) : dice_(dice) {}

  // Cut, spliced or with a splinter in it.
  QString text(QString text);
  // Mostly still JSON, with a few other values, also within the JSON texts that it holds.
  QString json(const QString& text);
  // Mostly still XML, with a few other values and with lines dropped or repeated.
  QString xml(const QString& text);
  // Small, or at a limit.
  int number();

 private:
  QString splinter();
  QJsonValue anyValue();
  QJsonValue changed(const QJsonValue& value);

  Dice& dice_;
};

}  // namespace qelvar::test
