/*
 * Runs prepared SQL on one SQLite connection. query() takes a cached statement, binds the
 * parameters and hands it to a Rows, which steps through the result and resets the statement when
 * it dies. run(), insert() and the templates in the header build on that. Because calls with the
 * same Sql share one statement, a Rows must be gone before its statement is queried again.
 */
#include "store/database.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include "store/schema.h"

namespace qelvar::server {
namespace {

// How long to wait for another program, such as a backup, that holds the file.
constexpr int kBusyTimeoutMs = 5000;

// Binds one parameter at its position, counted from 1. NULL is bound explicitly, because a reset
// statement keeps its former bindings.
struct Binder {
  void operator()(std::monostate) const { statement.bind(index); }
  void operator()(std::int64_t number) const { statement.bind(index, number); }
  void operator()(std::string_view text) const { statement.bind(index, std::string(text)); }
  void operator()(Blob blob) const {
    statement.bind(index, blob.bytes.data(), static_cast<int>(blob.bytes.size()));
  }

  SQLite::Statement& statement;
  int index;
};

}  // namespace

// Ends the read, so that the cached statement can be bound again and holds no lock. tryReset()
// returns an error code instead of throwing, which a destructor must not do.
Rows::~Rows() { statement_.tryReset(); }

bool Rows::step() { return statement_.executeStep(); }
bool Rows::isNull(int column) const { return statement_.isColumnNull(column); }
std::int64_t Rows::integer(int column) const { return statement_.getColumn(column).getInt64(); }
std::string Rows::text(int column) const { return statement_.getColumn(column).getString(); }

json::array Rows::objects() {
  json::array objects;
  while (step()) {
    json::object& object = objects.emplace_back(json::object_kind).get_object();
    for (int index = 0; index < statement_.getColumnCount(); ++index) {
      const SQLite::Column column = statement_.getColumn(index);
      // The type of the stored value decides, row by row: an integer becomes a JSON number,
      // anything else text, and NULL an empty string.
      object[column.getName()] = column.isInteger() ? json::value(column.getInt64()) : column.getText();
    }
  }
  return objects;
}

Database::Database(const std::filesystem::path& file)
    : connection_(std::make_unique<SQLite::Database>(
          file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOMUTEX,
          kBusyTimeoutMs)) {
  // With these a commit outlives the process without waiting for the disk.
  connection_->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
  transact([this] {
    const int version = value<int>("PRAGMA user_version").value();
    if (version > kSchemaVersion) throw std::runtime_error("the database was made by a newer server");
    if (version == 0) connection_->exec(kSchema);
    connection_->exec("PRAGMA user_version = " + std::to_string(kSchemaVersion));
  });
}

Database::~Database() = default;

Rows Database::query(Sql sql, Parameters parameters) {
  // The key is the address of the literal, not its characters; a literal lives as long as the
  // program, so the pointer stays valid.
  auto& statement = prepared_[sql.text];
  if (!statement) statement = std::make_unique<SQLite::Statement>(*connection_, sql.text);
  int index = 0;
  for (const Parameter& parameter : parameters) std::visit(Binder{*statement, ++index}, parameter.value);
  return Rows(*statement);
}

bool Database::run(Sql sql, Parameters parameters) {
  query(sql, parameters).next();
  // SQLite counts the rows of the latest INSERT, UPDATE or DELETE, so the result says nothing
  // after a statement such as BEGIN.
  return connection_->getChanges() > 0;
}

std::int64_t Database::insert(Sql sql, Parameters parameters) {
  run(sql, parameters);
  // If the statement added no row, this is still the id of an earlier insert on the connection.
  return connection_->getLastInsertRowid();
}

// After some failures SQLite has rolled back by itself, and then this one fails harmlessly.
void Database::rollBack() noexcept { connection_->tryExec("ROLLBACK"); }

}  // namespace qelvar::server
