#include "util/text_util.h"

#include <QTextBoundaryFinder>

namespace qelvar::TextUtil {
namespace {

// No field is wide enough for more, and each character beyond would cost a measurement.
constexpr int kMostCharactersThatFit = 200;

}  // namespace

TextField* truncateText(TextField* field, qreal maximumWidth) {
  if (field->textWidth() > maximumWidth) {
    const QString whole = field->text().left(kMostCharactersThatFit);
    // By whole characters, so that no surrogate pair or accent is split.
    QTextBoundaryFinder end(QTextBoundaryFinder::Grapheme, whole);
    end.toEnd();
    do {
      field->setText(whole.left(end.position()) + "...");
    } while (field->textWidth() > maximumWidth && end.toPreviousBoundary() >= 0);
  }
  field->setWidth(field->textWidth());
  return field;
}

void shrinkToFit(TextField& field, int smallestSize) {
  for (TextStyle style = field.style(); field.isCut() && style.size > smallestSize;) {
    --style.size;
    field.setStyle(style);
  }
}

QString isolated(const QString& name) {
  constexpr QChar kFirstStrongIsolate{0x2068};
  constexpr QChar kPopIsolate{0x2069};
  const bool runsLeftwards = std::ranges::any_of(name.toUcs4(), [](char32_t character) {
    const QChar::Direction direction = QChar::direction(character);
    return direction == QChar::DirR || direction == QChar::DirAL || direction == QChar::DirRLO;
  });
  return runsLeftwards ? kFirstStrongIsolate + name + kPopIsolate : name;
}

}  // namespace qelvar::TextUtil
