#pragma once
// The data store's prompts (GUI library): the windows show what DBCtrl hands back.

#include <QSqlError>
#include <QString>

namespace DBCtrl {

// "Database Error: " + code + two line ends + message, in the plain message box.
void reportDBError(const QSqlError &error);

// Makes the new league file `name` the way the user asked for it: asks before replacing a file
// of that name ("Cancel" keeps it), then creates it and shows what went wrong. True once the new
// file is made and connected.
bool askCreateNewDBFile(const QString &name);

} // namespace DBCtrl
