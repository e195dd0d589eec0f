#pragma once
// The desktop backend: the store's entries in one SQLite file, journal in WAL
// mode, each save one transaction that writes only the changed entries.

#include <filesystem>

#include "state/StoreBackend.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tt::state {

class SqliteBackend final : public StoreBackend {
 public:
  // The file is created on the first load if it does not exist.
  explicit SqliteBackend(std::filesystem::path file);
  ~SqliteBackend() override;
  SqliteBackend(const SqliteBackend&) = delete;
  SqliteBackend& operator=(const SqliteBackend&) = delete;

  // Opens the file and reads every entry. Fails, leaving the file as it is,
  // when it is not a store of this format (damaged, another program's, made
  // by a newer build) or fails its integrity check.
  Status load(StoreContents& out) override;
  Status commit(const ChangedKeys& changed, const StoreContents& all) override;

  const std::filesystem::path& file() const { return file_; }

 private:
  Status open();
  void close();

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
};

}  // namespace tt::state
