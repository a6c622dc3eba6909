// The SQLite file, reached only through constant statements with parameters.
#pragma once

#include <chrono>
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <variant>
#include <vector>

#include "enums/enum_text.h"
#include "wire/json.h"

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace qelvar::server {

// Can only be made at compile time, so no input ever becomes part of a statement.
struct Sql {
  consteval Sql(const char* literal) : text(literal) {}
  const char* text;
};

struct Blob {
  std::string_view bytes;
};

// An enumeration is stored as its text, a time as milliseconds, and an empty optional as NULL.
struct Parameter {
  Parameter(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
  Parameter(std::chrono::milliseconds time) : value(time.count()) {}
  Parameter(TextEnum auto word) : value(toText(word)) {}
  Parameter(std::string_view text) : value(text) {}
  Parameter(const std::string& text) : value(std::string_view(text)) {}
  Parameter(Blob blob) : value(blob) {}
  template <typename T>
  Parameter(const std::optional<T>& maybe) {
    if (maybe) value = Parameter(*maybe).value;
  }

  std::variant<std::monostate, std::int64_t, std::string_view, Blob> value;
};

using Parameters = std::initializer_list<Parameter>;

// The result of a query. A statement has one result at a time.
class Rows {
 public:
  explicit Rows(SQLite::Statement& statement) : statement_(statement) {}
  Rows(const Rows&) = delete;
  ~Rows();

  // Reads the next row's columns into the targets, in order. False after the last row.
  template <typename... Targets>
  bool next(Targets&... targets) {
    if (!step()) return false;
    [[maybe_unused]] int column = 0;
    (read(column++, targets), ...);
    return true;
  }

  // The remaining rows, as objects whose keys are the column names.
  json::array objects();

 private:
  bool step();
  bool isNull(int column) const;
  std::int64_t integer(int column) const;
  std::string text(int column) const;

  template <std::integral Integer>
  void read(int column, Integer& target) const {
    target = static_cast<Integer>(integer(column));
  }
  template <TextEnum Enum>
  void read(int column, Enum& target) const {
    target = fromText<Enum>(text(column)).value();
  }
  template <typename T>
  void read(int column, std::optional<T>& target) const {
    isNull(column) ? target.reset() : read(column, target.emplace());
  }
  void read(int column, std::chrono::milliseconds& target) const {
    target = std::chrono::milliseconds(integer(column));
  }
  void read(int column, std::string& target) const { target = text(column); }

  SQLite::Statement& statement_;
};

// When a transaction takes the write lock. Taking it late is cheaper for one that seldom writes, but fails
// instead of waiting if another program is writing to the file just then.
enum class WriteLock { AT_START, ON_FIRST_WRITE };

class Database {
 public:
  // Makes the file and its tables if they are not there.
  explicit Database(const std::filesystem::path& file);
  ~Database();

  Rows query(Sql sql, Parameters parameters = {});

  // Whether any row was inserted, updated or deleted.
  bool run(Sql sql, Parameters parameters = {});

  // The new row's id.
  std::int64_t insert(Sql sql, Parameters parameters);

  bool exists(Sql sql, Parameters parameters = {}) { return query(sql, parameters).next(); }

  // The first column of the first row.
  template <typename T>
  std::optional<T> value(Sql sql, Parameters parameters = {}) {
    T found{};
    if (!query(sql, parameters).next(found)) return std::nullopt;
    return found;
  }

  // The first column of every row.
  template <typename T>
  std::vector<T> values(Sql sql, Parameters parameters = {}) {
    std::vector<T> found;
    Rows rows = query(sql, parameters);
    for (T one{}; rows.next(one);) found.push_back(one);
    return found;
  }

  // Commits what `work` does and returns its result; if it throws, nothing of it stays.
  template <typename Work>
  auto transact(Work work, WriteLock lock = WriteLock::AT_START) {
    run(lock == WriteLock::AT_START ? Sql("BEGIN IMMEDIATE") : Sql("BEGIN"));
    try {
      if constexpr (std::is_void_v<decltype(work())>) {
        work();
        run("COMMIT");
      } else {
        auto result = work();
        run("COMMIT");
        return result;
      }
    } catch (...) {
      rollBack();
      throw;
    }
  }

 private:
  void rollBack() noexcept;

  std::unique_ptr<SQLite::Database> connection_;
  std::unordered_map<const char*, std::unique_ptr<SQLite::Statement>> prepared_;
};

}  // namespace qelvar::server
