// Where a user's photo and flag live in the cloud's file storage.
#pragma once

#include <QString>

namespace qelvar {

inline constexpr qint64 kLargestUserFile = qint64{1024} * 1024;
inline constexpr int kUserFileJpegQuality = 100;

inline QString photoPathOf(int uid) { return QStringLiteral("user_photos/profilepic_uid%1.jpg").arg(uid); }
inline QString flagPathOf(int uid) { return QStringLiteral("user_flags/flag_uid%1.jpg").arg(uid); }

}  // namespace qelvar
