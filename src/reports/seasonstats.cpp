#include "reports/seasonstats.h"

#include "app/globals2.h"
#include "store/eventstore.h"
#include "store/scorestore.h"

#include <QSqlQuery>
#include <algorithm>
#include <cmath>

namespace {

void setError(QSqlError *error, const QSqlError &e)
{
    if (error)
        *error = e;
}

// A count or stroke number held in a list item: its leading number cut to a whole number.
int wholeValue(QStringView item)
{
    return int(std::trunc(Globals2::gItemValue(item.toString())));
}

std::optional<double> quotient(qint64 sum, qint64 divisor)
{
    if (divisor <= 0)
        return std::nullopt;
    return double(sum) / double(divisor);
}

} // namespace

// --- one round ------------------------------------------------------------------------------------

SeasonStats::Gross SeasonStats::grossOf(const QString &grossScores)
{
    Gross g;
    const QStringList holes = grossScores.split(u',');
    g.total = Globals2::gParseTotalsOfArray(holes);
    if (holes.size() >= 9)
        g.front = Globals2::gParseTotalsOfArray(holes.mid(0, 9));
    if (holes.size() >= 18)
        g.back = Globals2::gParseTotalsOfArray(holes.mid(9, 9));
    return g;
}

std::optional<SeasonStats::ByPar> SeasonStats::byParOf(const QString &scoresByPar)
{
    const QStringList fields = scoresByPar.split(u',');
    if (fields.size() < 3)
        return std::nullopt;
    ByPar p;
    for (int j = 0; j < 3; ++j) {
        const QString &f = fields.at(j);
        const qsizetype slash = f.indexOf(u'/');
        if (slash < 0) {
            p.holes[j] = wholeValue(f);
            continue;
        }
        p.holes[j] = wholeValue(QStringView(f).left(slash));
        const qsizetype next = f.indexOf(u'/', slash + 1);
        p.strokes[j] = wholeValue(QStringView(f).mid(slash + 1, next < 0 ? -1 : next - slash - 1));
    }
    return p;
}

std::optional<std::array<int, 7>> SeasonStats::distOf(const QString &scoreDist)
{
    const QStringList fields = scoreDist.split(u',');
    if (fields.size() != 7)
        return std::nullopt;
    std::array<int, 7> d{};
    for (int j = 0; j < 7; ++j)
        d[j] = wholeValue(fields.at(j));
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
    ++rounds_;
    const Gross g = grossOf(round.grossScores);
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
    const int net = Globals2::gParseTotsOfCSVArray(round.netScores);
    if (net > 0) {
        netSum_ += net;
        ++netN_;
    }
    if (const auto p = byParOf(round.scoresByPar)) {
        for (int j = 0; j < 3; ++j) {
            parHoles_[j] += p->holes[j];
            parStrokes_[j] += p->strokes[j];
        }
    }
    if (const auto d = distOf(round.scoreDist)) {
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
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT * FROM PersScores"))) {
        setError(error, q.lastError());
        return {};
    }
    QHash<qint64, Golfer> golfers;
    while (q.next()) {
        const RoundRecord round = ScoreStore::fromQuery(q);
        if (!evDict.value(round.eventID, false))
            continue;
        golfers[round.golferID].add(round);
    }
    if (q.lastError().isValid()) {
        setError(error, q.lastError());
        return {};
    }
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
