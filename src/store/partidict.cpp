/*
 * Rebuilds Globals2::gPartiDict from the open league's PersData rows, collecting golfer id to
 * "FName LName" pairs in a local hash first.
 */
#include "store/partidict.h"

#include "app/globals2.h"
#include "store/dbctrl.h"

#include <QSqlQuery>

namespace Globals2 {

void gCreatePartiDict()
{
    QHash<qint64, QString> dict;
    if (DBCtrl::isVextDataOpen()) {
        QSqlQuery q(DBCtrl::VextData());
        q.setForwardOnly(true);
        if (q.exec(QStringLiteral("SELECT GolferID, FName, LName FROM PersData"))) {
            while (q.next())
                dict.insert(q.value(0).toLongLong(), q.value(1).toString() + u' ' + q.value(2).toString());
        }
    }
    // A failed SELECT also leaves the dictionary empty rather than keeping its earlier entries.
    gPartiDict = std::move(dict);
}

} // namespace Globals2
