#pragma once
// What the automatic grouping knows of the golfers it places: each golfer's handicap index and
// partner history, and how many events of the league are final. The engine reads them through
// this interface, so tests hand it plain values and the program reads the league database.
//
// A partner history is the Partners texts of all of the golfer's score records joined by ","
// (DBCtrl::getPartnerList gives the same text); every entry is the id of a golfer he played with.

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

class GolferFacts
{
public:
    virtual ~GolferFacts() = default;
    // Reads what is needed of these golfers at once; false (with `error`) when it cannot.
    virtual bool load(const QStringList &golferIDs, QSqlError *error) = 0;
    virtual double hdcpIndex(const QString &golferID) const = 0;        // 0 when unknown
    virtual QString partnerList(const QString &golferID) const = 0;     // "" when none
    virtual int countFinalEvents() const = 0;
};

// The facts as the league database holds them: two table scans in all, however many golfers.
class StoredGolferFacts : public GolferFacts
{
public:
    explicit StoredGolferFacts(const QSqlDatabase &db) : db_(db) {}

    bool load(const QStringList &golferIDs, QSqlError *error) override;
    double hdcpIndex(const QString &golferID) const override { return indexes_.value(golferID, 0.0); }
    QString partnerList(const QString &golferID) const override { return partners_.value(golferID); }
    int countFinalEvents() const override { return finalEvents_; }

private:
    QSqlDatabase db_;
    QHash<QString, double> indexes_;
    QHash<QString, QString> partners_;
    int finalEvents_ = 0;
};

// Facts given as values (tests, and callers that already hold them).
class FixedGolferFacts : public GolferFacts
{
public:
    QHash<QString, double> indexes;
    QHash<QString, QString> partners;
    int finalEvents = 0;

    bool load(const QStringList &, QSqlError *) override { return true; }
    double hdcpIndex(const QString &golferID) const override { return indexes.value(golferID, 0.0); }
    QString partnerList(const QString &golferID) const override { return partners.value(golferID); }
    int countFinalEvents() const override { return finalEvents; }
};
