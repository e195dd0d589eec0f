/*
 * Keeps a saved state in one SQLite table and moves it to and from StoreContents. Loading opens
 * the file through a chain of checks, reads the whole table and leaves the connection and a
 * prepared upsert behind for later commits. A commit wraps its writes in one transaction, which is
 * rolled back at the first failure. Errors come back as StoreError values whose text names the
 * file.
 */
#include "state/native/SqliteBackend.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

namespace tt::state {
namespace {

// Schema version kept in PRAGMA user_version.
constexpr int kSchemaVersion = 1;
// These numbers are written to the file as part of the primary key, so renumbering them would make
// existing rows load as damaged or as another kind.
enum Kind : int { kInt = 0, kFloat = 1, kString = 2 };

// SQLite stores a NaN as NULL; a float NaN is kept as this text instead.
constexpr std::string_view kNaNText = "nan";

// Call this before closing or rolling back: sqlite3_errmsg tells only of the latest call on the
// connection. `db` is null when SQLite could not even allocate a handle.
StoreError failure(sqlite3* db, std::string_view what, const std::filesystem::path& file) {
  return StoreError{fmt::format("saved state {}: {}: {}", file.string(), what,
                                db ? sqlite3_errmsg(db) : "out of memory")};
}

// Runs SQL that returns no rows (or whose rows do not matter).
bool exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// The single text value of a one-row pragma, or "" on failure.
std::string pragmaText(sqlite3* db, const char* sql) {
  // Stays null if the prepare fails, and sqlite3_finalize accepts null, so one exit serves all
  // outcomes. Integer results arrive as text too, which is why callers compare with "0".
  sqlite3_stmt* stmt = nullptr;
  std::string result;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
    if (const unsigned char* text = sqlite3_column_text(stmt, 0))
      result.assign(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
  }
  sqlite3_finalize(stmt);
  return result;
}

// The view points into memory owned by the statement and ends with the next step or finalize, so
// callers copy what they keep. A null pointer, as for a zero-length blob, becomes an empty view.
std::string_view columnText(sqlite3_stmt* stmt, int column) {
  const void* data = sqlite3_column_blob(stmt, column);
  const int size = sqlite3_column_bytes(stmt, column);
  return data ? std::string_view(static_cast<const char*>(data), static_cast<std::size_t>(size)) : std::string_view();
}

}  // namespace

SqliteBackend::SqliteBackend(std::filesystem::path file) : file_(std::move(file)) {}

SqliteBackend::~SqliteBackend() { close(); }

// The statement goes first, because sqlite3_close refuses a connection that still has one. Null
// pointers are no-ops, so closing twice does no harm.
void SqliteBackend::close() {
  sqlite3_finalize(upsert_);
  upsert_ = nullptr;
  sqlite3_close(db_);
  db_ = nullptr;
}

Status SqliteBackend::open() {
  close();
  if (sqlite3_open_v2(file_.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    // A failed open normally still yields a handle, which holds the message and has to be closed;
    // the text is therefore taken first.
    StoreError error = failure(db_, "cannot open", file_);
    close();
    return error;
  }
  // Waits up to two seconds for another connection's lock before a call reports busy.
  sqlite3_busy_timeout(db_, 2000);
  sqlite3_extended_result_codes(db_, 1);

  // The first read of a file that is no database fails here.
  const std::string userVersion = pragmaText(db_, "PRAGMA user_version");
  if (userVersion.empty()) {
    StoreError error = failure(db_, "not a readable store", file_);
    close();
    return error;
  }
  // Version 0 is what a brand-new file reports, so it passes here and the table count below
  // decides whether the file is really empty.
  if (userVersion != "0" && userVersion != fmt::format("{}", kSchemaVersion)) {
    close();
    return StoreError{fmt::format("saved state {}: unknown schema {}", file_.string(), userVersion)};
  }
  // A database of some other program: leave it alone.
  if (userVersion == "0" && pragmaText(db_, "SELECT count(*) FROM sqlite_master") != "0") {
    close();
    return StoreError{fmt::format("saved state {}: not a store of this game", file_.string())};
  }
  // A sound file answers with the single row "ok"; otherwise the first row describes a problem, so
  // reading one row is enough.
  if (pragmaText(db_, "PRAGMA quick_check") != "ok") {
    StoreError error = failure(db_, "failed its integrity check", file_);
    close();
    return error;
  }
  // WAL keeps the last committed save readable whatever happens mid-write;
  // FULL sync makes a finished save survive a power cut too.
  if (pragmaText(db_, "PRAGMA journal_mode=WAL") != "wal" || !exec(db_, "PRAGMA synchronous=FULL") ||
      !exec(db_,
            "CREATE TABLE IF NOT EXISTS entries("
            " kind INTEGER NOT NULL, key TEXT NOT NULL, value NOT NULL,"
            " PRIMARY KEY (kind, key)) WITHOUT ROWID") ||
      !exec(db_, fmt::format("PRAGMA user_version={}", kSchemaVersion).c_str()) ||
      sqlite3_prepare_v2(db_,
                         "INSERT INTO entries(kind, key, value) VALUES(?1, ?2, ?3)"
                         " ON CONFLICT(kind, key) DO UPDATE SET value = excluded.value",
                         -1, &upsert_, nullptr) != SQLITE_OK) {
    StoreError error = failure(db_, "cannot set up", file_);
    close();
    return error;
  }
  return {};
}

Status SqliteBackend::load(StoreContents& out) {
  if (Status status = open(); !status) return status;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT kind, key, value FROM entries", -1, &stmt, nullptr) != SQLITE_OK)
    return failure(db_, "cannot read entries", file_);
  // Rows gather here first, so a failure halfway leaves the caller's `out` untouched.
  StoreContents loaded;
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const int kind = sqlite3_column_int(stmt, 0);
    std::string key(columnText(stmt, 1));
    const int type = sqlite3_column_type(stmt, 2);
    // Stays false unless the kind and the stored type agree. The value column has no declared
    // type, so SQLite keeps what was bound: a float 1.0 comes back as a float, not as an integer.
    bool good = false;
    if (kind == kInt && type == SQLITE_INTEGER) {
      const sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
      // SQLite integers have 64 bits; 2147483648 is refused here instead of being cut down to a
      // wrong int.
      good = v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
      if (good) loaded.ints.emplace(std::move(key), static_cast<int>(v));
    } else if (kind == kFloat && type == SQLITE_FLOAT) {
      good = true;
      loaded.floats.emplace(std::move(key), static_cast<float>(sqlite3_column_double(stmt, 2)));
    } else if (kind == kFloat && type == SQLITE_TEXT && columnText(stmt, 2) == kNaNText) {
      good = true;
      loaded.floats.emplace(std::move(key), std::numeric_limits<float>::quiet_NaN());
    } else if (kind == kString && type == SQLITE_TEXT) {
      good = true;
      loaded.strings.emplace(std::move(key), std::string(columnText(stmt, 2)));
    }
    // One bad row fails the whole load, so a partly read state is never handed out.
    if (!good) {
      sqlite3_finalize(stmt);
      close();
      return StoreError{fmt::format("saved state {}: damaged entry", file_.string())};
    }
  }
  sqlite3_finalize(stmt);
  // The loop also ends on a read error, and only SQLITE_DONE proves that the last row was reached.
  if (rc != SQLITE_DONE) {
    StoreError error = failure(db_, "cannot read entries", file_);
    close();
    return error;
  }
  out = std::move(loaded);
  return {};
}

namespace {

// NaN has no SQLite form: it is kept as a marker text.
int bindFloat(sqlite3_stmt* stmt, float v) {
  // Widening a float to double is exact, so the narrowing in load gives the same value back.
  return std::isnan(v) ? sqlite3_bind_text(stmt, 3, kNaNText.data(), static_cast<int>(kNaNText.size()), SQLITE_STATIC)
                       : sqlite3_bind_double(stmt, 3, v);
}

// SQLITE_STATIC makes SQLite borrow the characters, so `v` has to outlive the step that follows.
int bindText(sqlite3_stmt* stmt, const std::string& v) {
  return sqlite3_bind_text(stmt, 3, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
}

}  // namespace

Status SqliteBackend::commit(const ChangedKeys& changed, const StoreContents& all) {
  if (!db_) return StoreError{fmt::format("saved state {}: not open", file_.string())};
  // IMMEDIATE takes the write lock now, so a competing writer shows up here and not halfway
  // through the save.
  if (!exec(db_, "BEGIN IMMEDIATE")) return failure(db_, "cannot begin a save", file_);

  // The reset must come first, since a statement that has been stepped accepts no new bindings
  // until then. `bindValue` fills parameter 3, the one part that differs by kind.
  auto write = [&](int kind, const std::string& key, auto bindValue) {
    sqlite3_reset(upsert_);
    sqlite3_bind_int(upsert_, 1, kind);
    sqlite3_bind_text(upsert_, 2, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return bindValue() == SQLITE_OK && sqlite3_step(upsert_) == SQLITE_DONE;
  };
  bool good = true;
  // A save brought up to date as a whole may have dropped keys: the file
  // then holds exactly the entries, in the same transaction.
  if (changed.everything) {
    good = exec(db_, "DELETE FROM entries");
    for (const auto& entry : all.ints)
      if (good) good = write(kInt, entry.first, [&] { return sqlite3_bind_int(upsert_, 3, entry.second); });
    for (const auto& entry : all.floats)
      if (good) good = write(kFloat, entry.first, [&] { return bindFloat(upsert_, entry.second); });
    for (const auto& entry : all.strings)
      if (good) good = write(kString, entry.first, [&] { return bindText(upsert_, entry.second); });
  }
  // A changed key with no value in `all` writes nothing; rows are removed only by the DELETE
  // above.
  for (const std::string& key : changed.ints) {
    if (auto it = all.ints.find(key); good && it != all.ints.end())
      good = write(kInt, key, [&] { return sqlite3_bind_int(upsert_, 3, it->second); });
  }
  for (const std::string& key : changed.floats) {
    if (auto it = all.floats.find(key); good && it != all.floats.end()) {
      good = write(kFloat, key, [&] { return bindFloat(upsert_, it->second); });
    }
  }
  for (const std::string& key : changed.strings) {
    if (auto it = all.strings.find(key); good && it != all.strings.end()) {
      good = write(kString, key, [&] { return bindText(upsert_, it->second); });
    }
  }
  // Clearing the bindings drops the borrowed pointers into the caller's strings before this method
  // returns.
  sqlite3_reset(upsert_);
  sqlite3_clear_bindings(upsert_);
  if (!good) {
    // The message is taken before ROLLBACK, which would replace it.
    StoreError error = failure(db_, "cannot write", file_);
    exec(db_, "ROLLBACK");
    return error;
  }
  // A failed COMMIT can leave the transaction open, and the next BEGIN would then be refused;
  // hence the rollback.
  if (!exec(db_, "COMMIT")) {
    StoreError error = failure(db_, "cannot finish a save", file_);
    exec(db_, "ROLLBACK");
    return error;
  }
  return {};
}

}  // namespace tt::state
