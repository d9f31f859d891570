#pragma once

#include <unordered_map>

#include "platform/store/row.h"
#include "platform/values/refusal.h"

struct sqlite3;
struct sqlite3_stmt;

namespace qorin {

/// Another workstation kept the file locked for longer than we wait.
class Busy : public Refusal {
 public:
  Busy() : Refusal("資料庫正由其他工作站使用中，請稍後再試.") {}
};

enum class OpenMode { Existing, Create };

/// One SQLite file with its prepared statements. Every failure is a Refusal in plain words.
class Connection {
 public:
  /// Failures name the file as `shownAs`, when it is given.
  Connection(const QString& path, OpenMode mode, const QString& shownAs = {});
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  const QString& path() const { return path_; }
  sqlite3* handle() const { return handle_; }
  void setPatience(int milliseconds);
  void run(const std::string& sql);
  /// Hands to the disk what SQLite has written to the file so far, inside a long transaction too, so
  /// that the flush of its commit, which nothing can interrupt, is a short one.
  void flushWritten();
  [[noreturn]] void fail(int code) const;

 private:
  friend class Statement;
  QString path_;
  QString shownAs_;
  sqlite3* handle_ = nullptr;
  std::unordered_map<std::string, sqlite3_stmt*> prepared_;
};

/// One use of a statement. It is reset when it ends, so that it never holds a lock for longer.
class Statement {
 public:
  Statement(Connection& connection, std::string sql, const Values& arguments = {});
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  /// Binds the next parameter; a number in units of the given decimal place.
  void bind(const Value& value, int decimals = 0);
  /// False after the last row.
  bool step();
  /// Runs a statement that answers no rows and makes it ready for new values. Answers the rows changed.
  int run();

  sqlite3_stmt* handle() const { return handle_; }
  qint64 integer(int column) const;
  Value value(int column, const Field& field) const;
  /// The columns by position; a further column after them is the row's id.
  Row row(const Table& table, const RowMemory<Value>& memory = {}) const;

 private:
  Connection& connection_;
  std::string sql_;
  sqlite3_stmt* handle_ = nullptr;
  int bound_ = 0;
  /// The bound texts, by parameter, which SQLite reads in place rather than copying each one.
  std::vector<QByteArray> texts_;
};

}  // namespace qorin
