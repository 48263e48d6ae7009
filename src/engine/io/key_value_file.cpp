/*
 * Stores keys and values in one SQLite table, with a write-ahead log beside the file. Opening
 * checks the file from outside, then its contents, and only then sets the journal mode and creates
 * the table, so a file that fails the checks is not altered by them. Writing and replacing share
 * one transaction routine with prepared statements. Damage is reported as `Unreadable`, while
 * other SQLite errors pass through unchanged.
 */
#include "engine/io/key_value_file.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>
#include <unistd.h>

namespace quillmart {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLogSuffix = "-wal";
constexpr const char* kIndexSuffix = "-shm";
constexpr const char* kSelectAll = "SELECT key, value FROM entries";
// No SQLite page is smaller, so a shorter file that is not new cannot be whole.
constexpr uintmax_t kSmallestPage = 512;

/// Catches what SQLite would take for a new, empty file and write over.
void CheckFromOutside(const fs::path& file) {
  if (!fs::exists(file)) return;
  if (!fs::is_regular_file(file) || access(file.c_str(), R_OK) != 0)
    throw KeyValueFile::Unreadable("it cannot be opened");
  const fs::path log = file.string() + kLogSuffix;
  // An empty file counts as new only if its log is empty too; a log with content means that the
  // main file has lost its own.
  const bool holdsAnything = fs::file_size(file) > 0 || (fs::exists(log) && fs::file_size(log) > 0);
  if (holdsAnything && fs::file_size(file) < kSmallestPage) throw KeyValueFile::Unreadable("it is cut short");
}

void CheckContents(SQLite::Database& database) try {
  if (database.execAndGet("PRAGMA integrity_check(1)").getString() != "ok")
    throw KeyValueFile::Unreadable("its pages are damaged");
  // A new database has no tables and passes. Any other must answer the query that `Read` uses, so
  // a foreign database without `entries` fails here with `SQLITE_ERROR`.
  if (database.execAndGet("SELECT count(*) FROM sqlite_master").getInt() > 0)
    SQLite::Statement(database, kSelectAll).executeStep();
} catch (const SQLite::Exception& error) {
  const int code = error.getErrorCode();
  if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR)
    throw KeyValueFile::Unreadable(error.what());
  // A busy file or a failing disk says nothing about the contents. As `Unreadable`, it would make
  // `KeyValueStore` set a sound file aside.
  throw;
}

SQLite::Database Open(const fs::path& file) {
  CheckFromOutside(file);
  SQLite::Database database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  // Closing a damaged file must not fold its log into it.
  sqlite3_db_config(database.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  CheckContents(database);
  sqlite3_db_config(database.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  database.exec(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
      "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
  return database;
}

void Run(SQLite::Statement& statement) {
  // A plain reset would report the failure of the previous run again and so block every later
  // attempt.
  statement.tryReset();
  statement.exec();
}

}  // namespace

struct KeyValueFile::Connection {
  void Transact(const KeyValues& entries, bool clearFirst) try {
    Run(begin);
    if (clearFirst) database.exec("DELETE FROM entries");
    for (const auto& [key, value] : entries) {
      put.tryReset();
      put.bind(1, key);
      put.bind(2, value);
      put.exec();
    }
    Run(commit);
  } catch (const SQLite::Exception&) {
    // Does not throw when no transaction is open, as after a failed BEGIN, so the first error is
    // the one that reaches the caller.
    database.tryExec("ROLLBACK");
    throw;
  }

  // Must stay the first member: the statements are prepared on it and have to be finalised before
  // it closes.
  SQLite::Database database;
  SQLite::Statement begin{database, "BEGIN"};
  SQLite::Statement put{database, "INSERT OR REPLACE INTO entries (key, value) VALUES (?, ?)"};
  SQLite::Statement commit{database, "COMMIT"};
};

KeyValueFile::KeyValueFile(const fs::path& file) : connection(new Connection{Open(file)}) {}

KeyValueFile::~KeyValueFile() = default;

KeyValues KeyValueFile::Read() {
  KeyValues entries;
  for (SQLite::Statement row(connection->database, kSelectAll); row.executeStep();)
    entries[row.getColumn(0).getString()] = row.getColumn(1).getString();
  return entries;
}

void KeyValueFile::Write(const KeyValues& changes) { connection->Transact(changes, false); }

void KeyValueFile::Replace(const KeyValues& entries) { connection->Transact(entries, true); }

void KeyValueFile::CopyTo(const fs::path& copy) try {
  // The backup goes through the connection, so it includes what is still in the log, which a plain
  // copy of the file would miss.
  connection->database.backup(copy.c_str(), SQLite::Database::Save);
} catch (const SQLite::Exception&) {
  std::error_code ignored;
  // Removes a half-made copy, with an error code so that a failure here cannot replace the
  // original exception.
  fs::remove(copy, ignored);
  throw;
}

void KeyValueFile::Move(const fs::path& file, const fs::path& target) {
  // The log goes first: left behind by a kill, it would be thrown away as belonging to no file.
  for (const char* suffix : {kLogSuffix, kIndexSuffix, ""}) {
    // The log and the index are often absent, since SQLite removes them when the last connection
    // closes properly.
    if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, target.string() + suffix);
  }
}

}  // namespace quillmart
