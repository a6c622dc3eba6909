// A new empty folder that goes with its owner.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace qelvar::server {

class TempFolder {
 public:
  TempFolder() {
    // mkdtemp replaces the X's in place, so it needs a writable string.
    std::string name = std::filesystem::temp_directory_path() / "qelvar-server-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    path_ = name;
  }
  // A copy would remove the same folder a second time, perhaps while the other still uses it.
  TempFolder(const TempFolder&) = delete;
  ~TempFolder() { std::filesystem::remove_all(path_); }

  const std::filesystem::path& path() const { return path_; }
  // Only names the file; nothing is created.
  std::filesystem::path database() const { return path_ / "qelvar.db"; }

 private:
  std::filesystem::path path_;
};

}  // namespace qelvar::server
