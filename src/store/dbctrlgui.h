#pragma once
// The data store's prompts (GUI library): the windows show what DBCtrl hands back.

#include "store/sql.h"

#include <QSqlError>
#include <QString>

class QWidget;

namespace DBCtrl {

// "Database Error: " + code + two line ends + message, in the plain message box.
void reportDBError(const QSqlError &error);

// Tells the user why a golfer or course could not be stored, the one place every Save of the two
// editors reports from: "Unable to update record" for a record no longer there; when no new id
// could be had, the cause in the stop notice (a beep when there is none); otherwise the
// database's error as reportDBError shows it.
void reportWriteError(const Sql::WriteOutcome &outcome, QWidget *parent = nullptr);

// Stores `rec` through `store` (GolferStore or CourseStore: insert for id 0, else update) and
// reports a failure with reportWriteError. True once the write is committed.
template <class Store, class Record>
bool saveRecord(const Store &store, Record &rec, QWidget *parent = nullptr)
{
    const Sql::WriteOutcome outcome = store.save(rec);
    if (!outcome)
        reportWriteError(outcome, parent);
    return outcome.ok();
}

// Makes the new league file `name` the way the user asked for it: asks before replacing a file
// of that name ("Cancel" keeps it), then creates it and shows what went wrong. True once the new
// file is made and connected.
bool askCreateNewDBFile(const QString &name);

} // namespace DBCtrl
