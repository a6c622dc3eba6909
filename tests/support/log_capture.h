// Collects the debug log for as long as it lives.
#pragma once

#include <QLoggingCategory>

namespace qelvar::test {

class LogCapture {
 public:
  LogCapture() {
    lines.clear();
    QLoggingCategory::setFilterRules("qelvar.debug=true");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& line) {
      if (qstrcmp(context.category, "qelvar") == 0) lines << line;
    });
  }
  ~LogCapture() {
    qInstallMessageHandler(nullptr);
    QLoggingCategory::setFilterRules({});
  }

  static QString text() { return lines.join('\n'); }

  static inline QStringList lines;
};

}  // namespace qelvar::test
