// Each user's photo and flag. They live in the database, so no path ever names a file.
#pragma once

#include "core/world.h"
#include "http/handler.h"

namespace qelvar::server {

// `path` is the part below the storage root.
Response readPicture(Database& db, std::string_view path);
Response writePicture(Database& db, UserId writer, std::string_view path, std::string_view jpeg);

}  // namespace qelvar::server
