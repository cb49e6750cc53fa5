/*
 * Reads one golfer's rounds and handicap data from the league database and turns them into rows
 * and texts for a stats window. load pulls RoundRecords through ScoreStore, resolves each course
 * id through CourseNames, a cache over the course database that lives for one load, and totals the
 * stored score strings into gross and net. The other functions are separate helpers: averaging
 * totals, formatting money through Money, reordering differentials for HdcpCalculator, and two
 * single-row queries. Each overload without database arguments forwards to DBCtrl's open league
 * and course library.
 */
#include "reports/golferrounds.h"

#include "app/globals2.h"
#include "golfers/hdcpcalculator.h"
#include "results/money.h"
#include "store/dbctrl.h"
#include "store/scorestore.h"

#include <QHash>
#include <QSqlQuery>
#include <algorithm>

namespace {

// Lets callers pass null when they do not want the error back.
void setError(QSqlError *error, const QSqlError &e)
{
    if (error)
        *error = e;
}

// Course names by id, each looked up once per load.
class CourseNames
{
public:
    explicit CourseNames(const QSqlDatabase &courses) : db_(courses) {}

    // A miss is cached too, so a course id without a row, or a closed course database, answers
    // "---" for every later round without a second query.
    QString name(qint64 courseID)
    {
        const auto known = names_.constFind(courseID);
        if (known != names_.constEnd())
            return *known;
        QString found = QStringLiteral("---");
        if (db_.isOpen()) {
            QSqlQuery q(db_);
            if (DBCtrl::execRead(q, QStringLiteral("SELECT Name FROM Courses WHERE CourseID = ?"), {courseID})
                && q.next())
                found = q.value(0).toString();
        }
        names_.insert(courseID, found);
        return found;
    }

private:
    QSqlDatabase db_;
    QHash<qint64, QString> names_;
};

} // namespace

QStringList GolferRound::cells() const
{
    return {QString::number(eventID), course, date, QString::number(gross), QString::number(net),
            GolferRounds::winningsText(winnings)};
}

QList<GolferRound> GolferRounds::load(const QSqlDatabase &league, const QSqlDatabase &courses, qint64 golferID,
                                      QSqlError *error)
{
    QSqlError readError;
    const QList<RoundRecord> records = ScoreStore(league).byGolfer(golferID, &readError);
    // A failed read returns an empty list, the same as a golfer with no rounds; only `error` tells
    // the two apart.
    if (readError.isValid()) {
        setError(error, readError);
        return {};
    }
    CourseNames names(courses);
    QList<GolferRound> out;
    out.reserve(records.size());
    for (const RoundRecord &r : records) {
        GolferRound g;
        g.dataID = r.dataID;
        g.eventID = r.eventID;
        g.course = names.name(r.courseID);
        g.date = r.dateOfRound;
        g.gross = Globals2::gParseTotsOfCSVArray(r.grossScores);
        g.net = Globals2::gParseTotsOfCSVArray(r.netScores);
        g.winnings = r.weeklyWinnings;
        g.differential = r.weeklyHdcps;
        g.partners = r.partners;
        out << g;
    }
    return out;
}

QString GolferRounds::averageText(const QList<int> &totals)
{
    // Worked example: totals {40, 0, 45} skip the 0, giving sum 85 and n 2; 85 / 2 in integer
    // division is 42, so the text is "42".
    qint64 sum = 0;
    qint64 n = 0;
    for (int t : totals) {
        if (t == 0)
            continue;
        sum += t;
        ++n;
    }
    if (n == 0)
        return QString();
    return QString::number(sum / n);
}

QString GolferRounds::moneyText(double amount)
{
    return Money::fromDouble(amount).format(Money::Grouping::None);
}

QString GolferRounds::winningsText(double amount)
{
    return Money::fromDouble(amount).format(Money::Grouping::None, u"/$");
}

GolferRounds::History GolferRounds::history(const QStringList &differentialsOldestFirst, int minScores)
{
    // HdcpCalculator::usedDifferentials takes the newest first, so a reversed copy is passed: {a,
    // b, c} oldest first becomes {c, b, a}.
    QStringList newestFirst = differentialsOldestFirst;
    std::reverse(newestFirst.begin(), newestFirst.end());
    const HdcpCalculator::UsedDifferentials d = HdcpCalculator::usedDifferentials(newestFirst, minScores);
    History h;
    for (double v : d.values)
        h.values << Globals2::gCalcDblToNPlaces(v, 1);
    h.used = d.used;
    return h;
}

std::optional<double> GolferRounds::storedIndex(const QSqlDatabase &league, qint64 golferID, QSqlError *error)
{
    QSqlQuery q(league);
    // The error pointer goes to execRead, so a failed query and a missing PersData row both give
    // nullopt, told apart only by `error`.
    if (!DBCtrl::execRead(q, QStringLiteral("SELECT HdcpIndex FROM PersData WHERE GolferID = ?"), {golferID}, error)
        || !q.next())
        return std::nullopt;
    return Globals2::gItemValue(q.value(0).toString());
}

std::optional<QStringList> GolferRounds::partnersIn(const QSqlDatabase &league, qint64 golferID, qint64 eventID,
                                                    QSqlError *error)
{
    QSqlQuery q(league);
    // ORDER BY DataID with LIMIT 1 picks the golfer's earliest stored round in the event when
    // there are several.
    if (!DBCtrl::execRead(q,
                          QStringLiteral("SELECT * FROM PersScores WHERE EvID = ? AND GolferID = ? ORDER BY DataID LIMIT 1"),
                          {eventID, golferID}, error)
        || !q.next())
        return std::nullopt;
    QStringList ids;
    // Pieces are trimmed and blank ones dropped: " 12, ,7" gives {"12", "7"}.
    for (const QString &piece : ScoreStore::fromQuery(q).partners.split(u','))
        if (!piece.trimmed().isEmpty())
            ids << piece.trimmed();
    return ids;
}

QList<GolferRound> GolferRounds::load(qint64 golferID, QSqlError *error)
{
    return load(DBCtrl::VextData(), DBCtrl::CourseData(), golferID, error);
}

std::optional<double> GolferRounds::storedIndex(qint64 golferID, QSqlError *error)
{
    return storedIndex(DBCtrl::VextData(), golferID, error);
}

std::optional<QStringList> GolferRounds::partnersIn(qint64 golferID, qint64 eventID, QSqlError *error)
{
    return partnersIn(DBCtrl::VextData(), golferID, eventID, error);
}
