/*
 * Serves and stores pictures under paths that look like files but are only parsed into a kind and
 * an owner, the key of a database row. Reading is open to whoever calls it; writing is for the
 * owner alone.
 */
#include "cloud/storage.h"

#include "core/numbers.h"
#include "wire/answer.h"
#include "wire/text.h"

namespace qelvar::server {
namespace {

struct Picture {
  // Views a string literal, so it stays valid after pictureAt returns.
  std::string_view kind;
  UserId owner;
};

// For example, "user_flags/flag_uid42.jpg" loses its suffix, matches the second prefix and gives
// the kind "flag" with owner 42. A path that fits neither form gives nothing.
std::optional<Picture> pictureAt(std::string_view path) {
  constexpr std::string_view kSuffix = ".jpg";
  constexpr std::pair<std::string_view, std::string_view> kPrefixes[] = {
      {"photo", "user_photos/profilepic_uid"}, {"flag", "user_flags/flag_uid"}};
  if (!path.ends_with(kSuffix)) return std::nullopt;
  path.remove_suffix(kSuffix.size());
  for (const auto& [kind, prefix] : kPrefixes) {
    if (!path.starts_with(prefix)) continue;
    if (const auto owner = parseInteger<UserId>(path.substr(prefix.size()))) return Picture{kind, *owner};
  }
  return std::nullopt;
}

Response noSuchFile() { return errorResponse(Status::NOT_FOUND, "no such file"); }

}  // namespace

Response readPicture(Database& db, std::string_view path) {
  const auto picture = pictureAt(path);
  if (!picture) return noSuchFile();
  auto jpeg = db.value<std::string>("SELECT jpeg FROM pictures WHERE user_id = ? AND kind = ?",
                                    {picture->owner, picture->kind});
  if (!jpeg) return noSuchFile();
  return {.contentType = "image/jpeg", .body = std::move(*jpeg)};
}

Response writePicture(Database& db, UserId writer, std::string_view path, std::string_view jpeg) {
  const auto picture = pictureAt(path);
  if (!picture) return noSuchFile();
  // Checked before size and content, so a write to another user's picture is FORBIDDEN whatever it
  // holds.
  if (picture->owner != writer) return errorResponse(Status::FORBIDDEN, "not your file");
  if (jpeg.size() > kMaxPicture) return errorResponse(Status::TOO_LARGE, "too large");
  if (!jpeg.starts_with("\xFF\xD8\xFF")) return errorResponse(Status::UNSUPPORTED_MEDIA_TYPE, "not a JPEG");
  db.run("REPLACE INTO pictures VALUES (?, ?, ?)", {writer, picture->kind, Blob{jpeg}});
  return successResponse({});
}

}  // namespace qelvar::server
