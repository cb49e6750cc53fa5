#pragma once
// The four choices of the automatic grouping, each the index of the button chosen in its box of
// the "Grouping Options" window. A new record holds the first button of every box.
//
//   doScramble        0 shuffle the participants first          1 keep the participant list order
//   considerPartners  0 ignore earlier partners   1 less frequently played   2 most frequently played
//   considerHdcp      0 ignore handicaps          1 similar handicaps        2 dissimilar handicaps
//   place3s           0 threesomes first          1 threesomes last          2 threesomes scattered

#include <QtGlobal>

struct groupOptions
{
    qint64 doScramble = 0;
    qint64 considerPartners = 0;
    qint64 considerHdcp = 0;
    qint64 place3s = 0;

    bool operator==(const groupOptions &) const = default;
};
