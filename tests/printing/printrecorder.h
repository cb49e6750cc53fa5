#pragma once
// A prompt handler for whole print requests (the program's dialogs answered, the page setup and
// print dialog sent to a PDF file), and readers of the printed score cards.

#include "app/modal.h"
#include "printing/getrowheadings.h"
#include "printing/whattoprintscrn.h"
#include "testlib/gestures.h"
#include "testlib/pdftools.h"
#include "testlib/testenv.h"
#include "ui/newmrwbtn.h"
#include "ui/okcancelctr.h"

#include <QCheckBox>
#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace PrintFixture {

using TestSupport::PdfWord;

// Answers every prompt of a print and records it: the Score Card Games dialog gets `games`
// typed in, the Print Selection dialog `choice`; the page setup and print dialog go through a
// print-to-PDF script (or the print dialog is cancelled).
struct Recorder {
    TestSupport::PrintScript script;
    QStringList seen;
    QStringList games{"Net", "Skins", "Y"};
    int choice = 0;

    explicit Recorder(const QString &pdf = QString())
    {
        script.pdf = pdf;
        script.cancelPrint = pdf.isEmpty();
        Modal::setHandler([this](const Modal::Request &r) { return answer(r); });
    }

    Modal::Answer answer(const Modal::Request &r)
    {
        switch (r.kind) {
        case Modal::Kind::Notice:
            seen << QStringLiteral("notice%1:%2 / %3").arg(r.isStop ? "(stop)" : "", r.message, r.explanation);
            break;
        case Modal::Kind::Message:
            seen << "message:" + r.message;
            break;
        case Modal::Kind::Dialog:
            seen << "dialog:" + r.name;
            if (auto *g = qobject_cast<getRowHeadings *>(r.widget)) {
                TestSupport::typeInto(g->rHeading(0), games.value(0));
                TestSupport::typeInto(g->rHeading(1), games.value(1));
                g->addTeamLineBox()->setChecked(games.value(2) == "Y");
                TestSupport::press(g->acceptBtn());
            } else if (auto *w = qobject_cast<whatToPrintScrn *>(r.widget)) {
                if (choice < 0) {
                    TestSupport::press(w->OK_CancelCtr1()->myCancelBtn());
                } else {
                    if (w->selectionBtn(choice)->isEnabled())
                        w->selectionBtn(choice)->setChecked(true);
                    TestSupport::press(w->OK_CancelCtr1()->myOKBtn());
                }
            }
            return Modal::Answer{0, true, {}, {}};
        case Modal::Kind::PageSetup:
            seen << "pagesetup";
            return script.answer(r);
        case Modal::Kind::Print:
            seen << "print";
            return script.answer(r);
        default:
            seen << "other:" + r.message;
            break;
        }
        return Modal::Answer{0, true, {}, {}};
    }
};

// The stroke marks of the row of dots whose top is at `y` on `page`, hole by hole.
inline QString marksOnRow(const QList<PdfWord> &words, int page, double y)
{
    // Letter with 36-point margins: the card's left edge at 36 + 27, hole 1's dot 110 further.
    const double hole1 = 36 + 27 + 110;
    QString out(18, u'0');
    for (const PdfWord &w : words) {
        if (w.page != page || std::abs(w.y - y) > 0.5 || w.text.count(u'.') != w.text.size())
            continue;
        // A second dot stands 3 points right of the first: a word of its own, or run together
        // with the first.
        const int column = int(std::floor((w.x - hole1 + 1) / 18));
        const int hole = column <= 8 ? column + 1 : column;
        if (column == 9 || hole < 1 || hole > 18)
            return QStringLiteral("mark off the holes at %1").arg(w.x);
        out[hole - 1] = QChar(u'0' + qMin(9, out.at(hole - 1).digitValue() + int(w.text.size())));
    }
    return out;
}

// The distinct tops of the rows of dots on `page`, top first.
inline QList<double> dotRows(const QList<PdfWord> &words, int page)
{
    QList<double> ys;
    for (const PdfWord &w : words)
        if (w.page == page && w.text.count(u'.') == w.text.size() && !w.text.isEmpty()) {
            bool known = false;
            for (double y : ys)
                known = known || std::abs(y - w.y) < 0.5;
            if (!known)
                ys << w.y;
        }
    std::sort(ys.begin(), ys.end());
    return ys;
}

inline const PdfWord *word(const QList<PdfWord> &words, const QString &text, int page = 0)
{
    for (const PdfWord &w : words)
        if (w.text == text && (page == 0 || w.page == page))
            return &w;
    return nullptr;
}

inline int count(const QList<PdfWord> &words, const QString &text)
{
    int n = 0;
    for (const PdfWord &w : words)
        n += w.text == text;
    return n;
}

} // namespace PrintFixture
