// tolvane_crashwriter: a writer that is killed in the middle of its transaction, to leave a
// database with a hot journal, as a crash or a power cut during a save does.
//
//   tolvane_crashwriter <database> <statement>...
//
// Opens the database, keeps a page cache of a few pages only (so that changed pages are written
// into the database file before the commit, their originals kept in the journal), begins a
// transaction, runs the statements, prints "ready" and waits, never committing, until it is
// killed. Exit status 2: a statement failed (its message on stderr).

#include <sqlite3.h>

#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <database> <statement>...\n", argv[0]);
        return 2;
    }
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", db ? sqlite3_errmsg(db) : "out of memory");
        return 2;
    }
    auto run = [db](const char *sql) {
        char *message = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK)
            return true;
        std::fprintf(stderr, "%s: %s\n", sql, message ? message : "failed");
        sqlite3_free(message);
        return false;
    };
    if (!run("PRAGMA cache_size = 1") || !run("BEGIN"))
        return 2;
    for (int i = 2; i < argc; ++i)
        if (!run(argv[i]))
            return 2;
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;)
        pause();
}
