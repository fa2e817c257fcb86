/*
 * Keeps report events in an SQLite table, opening a new connection for each operation. The
 * constructor creates the file and table that the other methods rely on. Reads go through Select,
 * which turns rows into events; writes either run fixed SQL or bind values to a prepared
 * statement. A failure becomes a runtime_error, and the destructors of the connection and
 * statement release their handles on the way out.
 */
#include "Packages/CorvaneAds/Managed/DatabaseHelper.h"

#include "Packages/CorvaneAds/Managed/ILocalStorageService.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Runtime/Object.h"

#include <sqlite3.h>
#include <stdexcept>

namespace Corvane::Ads::Managed {

namespace {

// Autoincrement keeps the ids of deleted rows from being given out again, so an old id can't come
// to mean a newer event.
constexpr const char* CreateTable = "CREATE TABLE IF NOT EXISTS \"ReportEvents\"("
                                    "\"id\" integer primary key autoincrement not null, "
                                    "\"attempts\" integer not null, "
                                    "\"customFields\" varchar not null, "
                                    "\"pending\" integer not null)";

// Select reads these columns by position, 0 to 3, so a change of order here needs the same change
// there.
constexpr const char* SelectColumns = "SELECT id, attempts, customFields, pending FROM ReportEvents";

/// One connection for one statement (or one transaction), closed whatever happens.
class Connection
{
public:
    Connection(const std::string& path, int flags)
    {
        // NOMUTEX leaves the connection without a lock of its own, so two threads must not use it
        // at once; here each connection stays local to one call.
        const int result = sqlite3_open_v2(path.c_str(), &_db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
        if (result != SQLITE_OK) {
            // A failed open usually still yields a handle that holds the message. It is null when
            // memory ran out, and then the result code supplies the text.
            const std::string message = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(result);
            // The destructor doesn't run when a constructor throws, so the handle is closed here,
            // after its message was copied.
            sqlite3_close(_db);
            throw std::runtime_error("Cannot open the report database: " + message);
        }
        // Waits up to 2000 ms for another connection's lock before a statement fails as busy.
        sqlite3_busy_timeout(_db, 2000);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { sqlite3_close(_db); }

    void Execute(const char* sql)
    {
        char* error = nullptr;
        if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            // The text is copied first, because the buffer belongs to SQLite and is freed before
            // the throw.
            const std::string message = error ? error : "unknown error";
            sqlite3_free(error);
            throw std::runtime_error("Report database statement failed: " + message);
        }
    }

    sqlite3* Handle() const { return _db; }

    [[noreturn]] void Fail() const
    {
        throw std::runtime_error(std::string("Report database statement failed: ") + sqlite3_errmsg(_db));
    }

private:
    sqlite3* _db = nullptr;
};

// Declare it after its connection, so that it is destroyed first: SQLite refuses to close a
// connection that still has an open statement.
class Statement
{
public:
    Statement(Connection& connection, const char* sql) : _connection(connection)
    {
        if (sqlite3_prepare_v2(connection.Handle(), sql, -1, &_statement, nullptr) != SQLITE_OK)
            connection.Fail();
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_statement); }

    void Bind(int index, std::int64_t value) { Check(sqlite3_bind_int64(_statement, index, value)); }
    void Bind(int index, const std::string& value)
    {
        // TRANSIENT makes SQLite copy the text, so the string need not outlive the call.
        // Parameters count from 1, while result columns count from 0.
        Check(sqlite3_bind_text(_statement, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT));
    }
    /// True while there is a row to read.
    bool Step()
    {
        const int result = sqlite3_step(_statement);
        if (result == SQLITE_ROW)
            return true;
        if (result != SQLITE_DONE)
            _connection.Fail();
        return false;
    }
    void Reset()
    {
        // The result can be ignored, since it repeats an error that Step has already thrown.
        // Bindings survive a reset and are cleared separately.
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }
    std::int64_t Integer(int column) const { return sqlite3_column_int64(_statement, column); }
    std::string Text(int column) const
    {
        // The text is fetched before its size, so that the size is that of the UTF-8 form. A NULL
        // column reads as an empty string.
        const auto* text = sqlite3_column_text(_statement, column);
        return text ? std::string(reinterpret_cast<const char*>(text),
                                  static_cast<std::size_t>(sqlite3_column_bytes(_statement, column)))
                    : std::string();
    }

private:
    void Check(int result) const
    {
        if (result != SQLITE_OK)
            _connection.Fail();
    }

    Connection& _connection;
    sqlite3_stmt* _statement = nullptr;
};

constexpr int ReadWrite = SQLITE_OPEN_READWRITE;

ReportEvents Select(const std::string& path, const std::string& sql)
{
    Connection connection(path, ReadWrite);
    Statement statement(connection, sql.c_str());
    ReportEvents events;
    while (statement.Step()) {
        ReportEvent& event = events.emplace_back();
        event.Id = static_cast<std::int32_t>(statement.Integer(0));
        event.Attempts = static_cast<std::int32_t>(statement.Integer(1));
        event.CustomFields = statement.Text(2);
        event.Pending = statement.Integer(3) != 0;
    }
    return events;
}

} // namespace

DatabaseHelper::DatabaseHelper(std::string connectionString) : _connectionString(std::move(connectionString))
{
    CreateTables();
}

void DatabaseHelper::CreateTables()
{
    // Also over a file that lacks the table, as one left by a start that was cut short.
    Connection connection(_connectionString, ReadWrite | SQLITE_OPEN_CREATE);
    connection.Execute(CreateTable);
}

void DatabaseHelper::InsertReportEvent(ReportEvent& event)
{
    Connection connection(_connectionString, ReadWrite);
    Statement statement(connection, "INSERT INTO ReportEvents (attempts, customFields, pending) VALUES (?, ?, ?)");
    statement.Bind(1, event.Attempts);
    statement.Bind(2, event.CustomFields);
    statement.Bind(3, event.Pending ? 1 : 0);
    // An insert returns no rows, so a single step carries it out in full.
    statement.Step();
    // SQLite keeps the last row id per connection, so it has to be read from this one before it
    // closes.
    event.Id = static_cast<std::int32_t>(sqlite3_last_insert_rowid(connection.Handle()));
}

ReportEvents DatabaseHelper::GetNonPendingReportEvents()
{
    return Select(_connectionString, std::string(SelectColumns) + " WHERE pending = 0 ORDER BY id");
}

ReportEvents DatabaseHelper::GetAllReportEvents()
{
    return Select(_connectionString, std::string(SelectColumns) + " ORDER BY id");
}

void DatabaseHelper::UpdateEvents(const ReportEvents& events)
{
    Connection connection(_connectionString, ReadWrite);
    // One transaction for the whole list: either every update is kept or none is.
    connection.Execute("BEGIN");
    try {
        // Lives inside the try block, so it is already finalized when the rollback runs or the
        // commit follows.
        Statement statement(connection,
                            "UPDATE ReportEvents SET attempts = ?, customFields = ?, pending = ? WHERE id = ?");
        for (const ReportEvent& event : events) {
            statement.Bind(1, event.Attempts);
            statement.Bind(2, event.CustomFields);
            statement.Bind(3, event.Pending ? 1 : 0);
            statement.Bind(4, event.Id);
            statement.Step();
            // SQLite won't bind to a statement that has run until it is reset.
            statement.Reset();
        }
    } catch (...) {
        // The result is ignored so that the first error is the one the caller sees.
        sqlite3_exec(connection.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    connection.Execute("COMMIT");
}

void DatabaseHelper::DeletePendingEvents()
{
    Connection(_connectionString, ReadWrite)
        .Execute("DELETE FROM ReportEvents\n"
                 "                                WHERE pending = 1;");
}

void DatabaseHelper::ResetPendingForAllEvents()
{
    Connection(_connectionString, ReadWrite).Execute("UPDATE ReportEvents SET pending = 0");
}

void DatabaseHelper::DeleteExpiredEvents()
{
    // The limit counts itself: a row with 4 attempts stays and one with 5 goes.
    Connection(_connectionString, ReadWrite)
        .Execute("DELETE FROM ReportEvents\n"
                 "                                WHERE attempts >= 5;");
}

void DatabaseHelper::DeleteAllRecords()
{
    // Empties the table but keeps it, so inserts work without another CreateTables.
    Connection(_connectionString, ReadWrite).Execute("DELETE FROM ReportEvents");
}

} // namespace Corvane::Ads::Managed
