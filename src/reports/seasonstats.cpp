#include "reports/seasonstats.h"

#include "app/globals2.h"
#include "store/dbctrl.h"
#include "store/eventstore.h"
#include "support/leadingnumber.h"

#include <QSqlDriver>
#include <QVariant>
#include <memory>
#include <sqlite3.h>
#include <algorithm>
#include <cmath>

namespace {

void setError(QSqlError *error, const QSqlError &e)
{
    if (error)
        *error = e;
}

// The number a list item begins with (the program's rule, Globals2::gItemValue: 0 when there is
// none). The table reads some four million items, nearly all of them small whole numbers: those
// are read here in place; any other item (a decimal, a long number) goes to gItemValue itself.
double itemValue(QStringView item)
{
    qsizetype i = 0;
    const qsizetype n = item.size();
    while (i < n && item.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < n && (item.at(i) == u'-' || item.at(i) == u'+')) {
        negative = item.at(i) == u'-';
        ++i;
    }
    const qsizetype digits = i;
    qint64 value = 0;
    while (i < n && i - digits < 15 && item.at(i) >= u'0' && item.at(i) <= u'9') {
        value = value * 10 + (item.at(i).unicode() - u'0');
        ++i;
    }
    if (i < n && (item.at(i) == u'.' || (item.at(i) >= u'0' && item.at(i) <= u'9')))
        return Globals2::gItemValue(item.toString());
    if (i == digits)
        return 0.0;
    return double(negative ? -value : value);
}

// A running total of list items, cut to a whole number toward zero after each addition (the
// program's rule for sums of list items, as Globals2::gParseTotsOfCSVArray).
struct Total {
    qint64 value = 0;
    void add(QStringView item) { value = Globals2::gWholeNumber(double(value) + itemValue(item)); }
};

// A count or stroke number held in a list item: the whole number it starts with.
int wholeValue(QStringView item)
{
    return Globals2::gToInt(LeadingNumber::whole(item));
}

std::optional<double> quotient(qint64 sum, qint64 divisor)
{
    if (divisor <= 0)
        return std::nullopt;
    return double(sum) / double(divisor);
}

// Calls f with each comma-separated item of a list text, in order, without copying them; an
// empty text is one empty item, as a split gives it.
template <class F>
void forEachItem(QStringView text, F f)
{
    qsizetype from = 0;
    for (;;) {
        const qsizetype comma = text.indexOf(u',', from);
        if (comma < 0) {
            f(text.mid(from));
            return;
        }
        f(text.mid(from, comma - from));
        from = comma + 1;
    }
}

// The first `max` items of a list text and how many there are.
template <int max>
struct Fields {
    std::array<QStringView, max> at;
    int count = 0;
    explicit Fields(QStringView text)
    {
        forEachItem(text, [this](QStringView f) {
            if (count < max)
                at[count] = f;
            ++count;
        });
    }
};

// Reads "SELECT GolferID, EvID, GrossScores, netScores, scoresByPar, scoreDist FROM PersScores"
// straight through SQLite and calls f(golferID, eventID, texts) for every row; the texts are
// valid during the call only. The season's tens of thousands of rows are read this way because
// the general query path costs as much again as reading them.
template <class F>
bool eachRound(const QSqlDatabase &db, QSqlError *error, F f)
{
    auto fail = [error](const QString &text, int code) {
        setError(error, QSqlError(QStringLiteral("Unable to read the round records"), text,
                                  QSqlError::StatementError, QString::number(code)));
        return false;
    };
    const QVariant handle = db.isOpen() && db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return fail(QStringLiteral("The league database is not open."), 0);
    sqlite3 *conn = *static_cast<sqlite3 *const *>(handle.constData());
    if (!conn)
        return fail(QStringLiteral("The league database is not open."), 0);
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(conn, "SELECT GolferID, EvID, GrossScores, netScores, scoresByPar, scoreDist FROM PersScores",
                           -1, &stmt, nullptr) != SQLITE_OK)
        return fail(QString::fromUtf8(sqlite3_errmsg(conn)), sqlite3_errcode(conn));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> guard(stmt, sqlite3_finalize);
    auto text = [stmt](int column) {
        const auto *chars = static_cast<const char16_t *>(sqlite3_column_text16(stmt, column));
        return chars ? QStringView(chars, sqlite3_column_bytes16(stmt, column) / 2) : QStringView();
    };
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        SeasonStats::RoundTexts t;
        t.gross = text(2);
        t.net = text(3);
        t.byPar = text(4);
        t.dist = text(5);
        f(sqlite3_column_int64(stmt, 0), sqlite3_column_int64(stmt, 1), t);
    }
    if (rc != SQLITE_DONE)
        return fail(QString::fromUtf8(sqlite3_errmsg(conn)), rc);
    return true;
}

} // namespace

// --- one round ------------------------------------------------------------------------------------

SeasonStats::Gross SeasonStats::grossOf(QStringView grossScores)
{
    // An empty text is one empty field, as a split gives it.
    Total total, front, back;
    int count = 0;
    forEachItem(grossScores, [&](QStringView hole) {
        total.add(hole);
        if (count < 9)
            front.add(hole);
        else if (count < 18)
            back.add(hole);
        ++count;
    });
    Gross g;
    g.total = int(total.value);
    g.front = count >= 9 ? int(front.value) : 0;
    g.back = count >= 18 ? int(back.value) : 0;
    return g;
}

std::optional<SeasonStats::ByPar> SeasonStats::byParOf(QStringView scoresByPar)
{
    const Fields<3> fields(scoresByPar);
    if (fields.count < 3)
        return std::nullopt;
    ByPar p;
    for (int j = 0; j < 3; ++j) {
        const QStringView f = fields.at[j];
        const qsizetype slash = f.indexOf(u'/');
        if (slash < 0) {
            p.holes[j] = wholeValue(f);
            continue;
        }
        p.holes[j] = wholeValue(f.left(slash));
        const qsizetype next = f.indexOf(u'/', slash + 1);
        p.strokes[j] = wholeValue(next < 0 ? f.mid(slash + 1) : f.mid(slash + 1, next - slash - 1));
    }
    return p;
}

std::optional<std::array<int, 7>> SeasonStats::distOf(QStringView scoreDist)
{
    const Fields<7> fields(scoreDist);
    if (fields.count != 7)
        return std::nullopt;
    std::array<int, 7> d{};
    for (int j = 0; j < 7; ++j)
        d[j] = wholeValue(fields.at[j]);
    return d;
}

QString SeasonStats::averageText(const std::optional<double> &value)
{
    if (!value || !std::isfinite(*value))
        return QString();
    return Globals2::gCalcDblToNPlaces(*value, 1);
}

// --- one golfer ------------------------------------------------------------------------------------

void SeasonStats::Golfer::add(const RoundRecord &round)
{
    add(RoundTexts{round.grossScores, round.netScores, round.scoresByPar, round.scoreDist});
}

void SeasonStats::Golfer::add(const RoundTexts &round)
{
    ++rounds_;
    const Gross g = grossOf(round.gross);
    if (g.total > 0) {
        grossSum_ += g.total;
        ++grossN_;
    }
    if (g.front > 0) {
        frontSum_ += g.front;
        ++frontN_;
    }
    if (g.back > 0) {
        backSum_ += g.back;
        ++backN_;
    }
    Total net;
    forEachItem(round.net, [&net](QStringView hole) { net.add(hole); });
    if (net.value > 0) {
        netSum_ += net.value;
        ++netN_;
    }
    if (const auto p = byParOf(round.byPar)) {
        for (int j = 0; j < 3; ++j) {
            parHoles_[j] += p->holes[j];
            parStrokes_[j] += p->strokes[j];
        }
    }
    if (const auto d = distOf(round.dist)) {
        for (int j = 0; j < 7; ++j)
            dist_[j] += (*d)[j];
    }
}

SeasonRow SeasonStats::Golfer::row(qint64 golferID, const QString &name) const
{
    SeasonRow r;
    r.golferID = golferID;
    r.name = name;
    r.rounds = rounds_;
    for (int j = 0; j < 3; ++j)
        r.parAvg[j] = quotient(parStrokes_[j], parHoles_[j]);
    for (int j = 0; j < 7; ++j)
        r.dist[j] = int(dist_[j]);
    r.score = quotient(grossSum_, grossN_);
    r.front9 = quotient(frontSum_, frontN_);
    r.back9 = quotient(backSum_, backN_);
    r.net = quotient(netSum_, netN_);
    return r;
}

QStringList SeasonRow::cells() const
{
    QStringList c;
    c.reserve(16);
    c << name << QString::number(rounds);
    for (const auto &avg : parAvg)
        c << SeasonStats::averageText(avg);
    for (int n : dist)
        c << QString::number(n);
    c << SeasonStats::averageText(score) << SeasonStats::averageText(front9) << SeasonStats::averageText(back9)
      << SeasonStats::averageText(net);
    return c;
}

// --- the league ------------------------------------------------------------------------------------

QHash<qint64, bool> SeasonStats::finalFlags(const QSqlDatabase &db, QSqlError *error)
{
    QHash<qint64, bool> flags;
    for (const EventRecord &e : EventStore(db).all(error))
        flags.insert(e.recID, e.isFinal);
    return flags;
}

QList<SeasonRow> SeasonStats::rows(const QSqlDatabase &db, const QHash<qint64, bool> &evDict,
                                   const QHash<qint64, QString> &names, QSqlError *error)
{
    QHash<qint64, Golfer> golfers;
    const bool read = eachRound(db, error, [&](qint64 golferID, qint64 eventID, const RoundTexts &round) {
        if (evDict.value(eventID, false))
            golfers[golferID].add(round);
    });
    if (!read)
        return {};
    QList<qint64> ids = golfers.keys();
    std::sort(ids.begin(), ids.end());
    QList<SeasonRow> out;
    out.reserve(ids.size());
    for (qint64 id : ids) {
        const auto name = names.constFind(id);
        if (name == names.constEnd())
            continue;   // no longer in the roster
        out << golfers.value(id).row(id, *name);
    }
    return out;
}

QHash<qint64, bool> SeasonStats::finalFlags(QSqlError *error) { return finalFlags(DBCtrl::VextData(), error); }

QList<SeasonRow> SeasonStats::rows(const QHash<qint64, bool> &evDict, const QHash<qint64, QString> &names,
                                   QSqlError *error)
{
    return rows(DBCtrl::VextData(), evDict, names, error);
}
