#pragma once
// The 18 per-hole values of one tee (pars or stroke-index ranks) as the user typed them,
// index 0..17 for holes 1..18. "0" means no value was entered.

#include <QString>
#include <QStringList>

class ValArray
{
public:
    static constexpr int kHoles = 18;

    ValArray();

    // Index 0..17; any other index throws std::out_of_range and changes nothing.
    void setMyVal(int index, const QString &value);
    QString getMyVal(int index) const;

    // The stored text form: the 18 entries joined by "," (hole 1 first), or the empty
    // text for a tee without data (every entry "0" or empty).
    QString getAllValsAsStr() const;

    // Reads a stored text form: field k goes to entry k; entries past the last field keep
    // their values, an empty text changes nothing. More than 18 fields: the first 18 are
    // stored, then std::out_of_range is thrown.
    void setAllVals(const QString &text);
    // Entry k becomes values[k] for every element; more than 18 elements: the first 18
    // are stored, then std::out_of_range is thrown.
    void setAllVals(const QStringList &values);

    QStringList getAllValsAsArray() const;   // a copy of the 18 entries
    void clearVals();                        // every entry back to "0"

    // Whether the entries are a full set of stroke-index ranks: 18 whole numbers 1 to 18,
    // none used twice.
    bool isRankSet() const;

    QStringList myVal;
};
