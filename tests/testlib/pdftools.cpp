/*
 * Reads printed PDFs back by running poppler's pdfinfo and pdftotext and parsing what they print,
 * and scripts the answers a print call's prompts get. runTool is the shared way to run a tool.
 * pdfPageCount and pdfPageSize each pick one field from pdfinfo's report, and pdfWords turns
 * pdftotext's bounding-box XML into words with their pages and boxes. PrintScript becomes the
 * modal handler once install() is called, records each request and sets up the printer it is
 * handed; its destructor puts the default handler back, so the object must outlive its time as
 * handler.
 */
#include "testlib/pdftools.h"
#include "testlib/testenv.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

namespace TestSupport {

QString runTool(const QString &program, const QStringList &args, int timeoutMs)
{
    QProcess p;
    p.start(program, args);
    // The result of the wait is ignored, so a tool that runs past the timeout still yields
    // whatever it had written.
    p.waitForFinished(timeoutMs);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString pdfText(const QString &pdf, bool layout, int timeoutMs)
{
    QStringList args;
    if (layout)
        args << QStringLiteral("-layout");
    // The output file "-" makes pdftotext write the text to standard output.
    args << pdf << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args);
    if (!p.waitForFinished(timeoutMs))
        return QString();
    QString text = QString::fromUtf8(p.readAllStandardOutput());
    // An empty result is made a non-null empty string, so it stays distinct from the null string
    // returned on timeout.
    if (text.isNull())
        text = QStringLiteral("");
    return text;
}

int pdfPageCount(const QString &pdf)
{
    // "Pages:          3" in pdfinfo's report gives 3; a report without that line gives -1.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                          .match(runTool(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QList<PdfWord> pdfWords(const QString &pdf)
{
    QList<PdfWord> out;
    const QString xml = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // One pattern matches either a page start or a whole word element, so a single pass sees pages
    // and words in document order.
    static const QRegularExpression re(QStringLiteral(
        "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    // Starts at 0 and rises at each page tag, so the first page's words get page 1.
    int page = 0;
    auto it = re.globalMatch(xml);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        PdfWord w;
        w.page = page;
        w.x = m.captured(1).toDouble();
        w.y = m.captured(2).toDouble();
        w.right = m.captured(3).toDouble();
        w.bottom = m.captured(4).toDouble();
        // pdftotext writes the XML escapes of &, <, >, " and ' (O'Neil is "O&apos;Neil").
        w.text = m.captured(5)
                     .replace(QLatin1String("&lt;"), QLatin1String("<"))
                     .replace(QLatin1String("&gt;"), QLatin1String(">"))
                     .replace(QLatin1String("&quot;"), QLatin1String("\""))
                     .replace(QLatin1String("&apos;"), QLatin1String("'"))
                     .replace(QLatin1String("&amp;"), QLatin1String("&"));
        out << w;
    }
    return out;
}

QString pdfPageSize(const QString &pdf)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+ x [\\d.]+)"))
                                          .match(runTool(QStringLiteral("pdfinfo"), {pdf}));
    // With no match the capture is empty, which gives the empty string the header promises.
    return m.captured(1);
}

PrintScript::~PrintScript()
{
    // The handler lambda captures `this`, so it is replaced before the object is gone.
    installDefaultHandler();
}

void PrintScript::install()
{
    Modal::setHandler([this](const Modal::Request &r) { return answer(r); });
}

Modal::Answer PrintScript::answer(const Modal::Request &r)
{
    seen << r;
    Modal::Answer a;
    a.accepted = true;
    a.button = 0;
    // Every request is accepted with button 0 unless a branch below changes that.
    if (r.kind == Modal::Kind::PageSetup) {
        r.printer->setPageLayout(
            QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, margins, QPageLayout::Point));
    } else if (r.kind == Modal::Kind::Print) {
        if (cancelPrint) {
            a.accepted = false;
            return a;
        }
        r.printer->setOutputFormat(QPrinter::PdfFormat);
        r.printer->setOutputFileName(pdf);
        // A `from` of 0 or less means all pages; from 2, to 3 prints only pages 2 and 3.
        if (from > 0) {
            r.printer->setPrintRange(QPrinter::PageRange);
            r.printer->setFromTo(from, to);
        } else {
            r.printer->setPrintRange(QPrinter::AllPages);
            r.printer->setFromTo(0, 0);
        }
        r.printer->setCopyCount(copies);
    } else if (r.kind == Modal::Kind::Question) {
        // Each question takes the next queued answer in order; once they are used up it gets
        // button 1.
        a.button = answers.isEmpty() ? 1 : answers.takeFirst();
    }
    return a;
}

QList<Modal::Kind> PrintScript::kinds() const
{
    QList<Modal::Kind> k;
    for (const Modal::Request &r : seen)
        k << r.kind;
    return k;
}

} // namespace TestSupport
