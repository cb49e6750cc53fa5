#pragma once
// Reading printed PDF files back with poppler's tools (pdfinfo, pdftotext), and a prompt script
// that sends a print call's output to a PDF file instead of a printer.

#include "app/modal.h"

#include <QList>
#include <QMarginsF>
#include <QString>
#include <QStringList>

namespace TestSupport {

// Runs a command-line tool and returns what it wrote on standard output (whatever it had
// written, should it not finish in time).
QString runTool(const QString &program, const QStringList &args, int timeoutMs = 30000);

// The text of a PDF file through pdftotext, with `-layout` when `layout` is set. A null string
// when pdftotext did not finish in time; an empty one when it printed nothing.
QString pdfText(const QString &pdf, bool layout, int timeoutMs = 30000);

// The number of pages pdfinfo reports, -1 when it reports none.
int pdfPageCount(const QString &pdf);

// One word of a PDF as pdftotext -bbox reports it: its page (from 1) and its box in points from
// the paper's top-left corner.
struct PdfWord {
    int page = 0;
    double x = 0, y = 0;          // top-left
    double right = 0, bottom = 0;
    QString text;
};
QList<PdfWord> pdfWords(const QString &pdf);

// The page size pdfinfo reports, in points, e.g. "612 x 792"; empty when it reports none.
QString pdfPageSize(const QString &pdf);

// Answers the page-setup, print and question prompts of print calls: the page setup gets US
// Letter, portrait, with `margins` in points; the print dialog sends the pages to `pdf` (or is
// cancelled with `cancelPrint`) with the page range from-to (0-0: all pages) and `copies`;
// each question gets the next of `answers` (button 1 once they are used up). Every prompt is
// recorded in `seen`. install() puts the script in place; the default handler comes back when
// the script is destroyed.
struct PrintScript {
    QString pdf;
    int from = 0, to = 0;
    int copies = 1;
    bool cancelPrint = false;
    QMarginsF margins{36, 36, 36, 36};
    QList<int> answers;
    QList<Modal::Request> seen;

    PrintScript() = default;
    PrintScript(const PrintScript &) = delete;
    PrintScript &operator=(const PrintScript &) = delete;
    ~PrintScript();

    void install();
    Modal::Answer answer(const Modal::Request &r);
    QList<Modal::Kind> kinds() const;
};

} // namespace TestSupport
