#include "support/versioncheck.h"

#include "version.h"

#include <QRegularExpression>

namespace {
// The flag lets an address set by setVersionFileUrl win over the environment variable and the
// build setting, even when that address is empty.
QUrl g_versionUrl;
bool g_versionUrlSet = false;

const QString kFailed = QStringLiteral("An error occurred while checking version. ");
} // namespace

QUrl VersionCheck::versionFileUrl()
{
    if (g_versionUrlSet)
        return g_versionUrl;
    // A test run points the check at a loopback server, never at the maker.
    const QString override = qEnvironmentVariable("TOLVANE_VERSION_URL");
    return QUrl(override.isEmpty() ? QStringLiteral(TOLVANE_UPDATE_URL) : override);
}

void VersionCheck::setVersionFileUrl(const QUrl &url)
{
    g_versionUrl = url;
    g_versionUrlSet = true;
}

QStringList VersionCheck::splitLines(const QByteArray &body)
{
    if (body.isEmpty())
        return {};
    QStringList lines = QString::fromUtf8(body).split(u'\n');
    for (QString &line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    return lines;
}

QVersionNumber VersionCheck::parseVersion(const QString &line)
{
    // At most three digits for minor and patch keep skipNumber unique. Missing parts capture empty
    // text, which toInt reads as 0, so "5.2" becomes 5.2.0.
    static const QRegularExpression form(QStringLiteral(R"(^(\d{1,6})(?:\.(\d{1,3})(?:\.(\d{1,3}))?)?$)"));
    const QRegularExpressionMatch m = form.match(line.trimmed());
    if (!m.hasMatch())
        return {};
    return QVersionNumber(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
}

qint64 VersionCheck::skipNumber(const QVersionNumber &version)
{
    return qint64(version.majorVersion()) * 1000000 + qint64(version.minorVersion()) * 1000
           + version.microVersion();
}

VersionCheck::Result VersionCheck::evaluate(int httpStatus, const QByteArray &body,
                                            const QString &runningVersion, qint64 skippedNumber)
{
    Result r;
    if (httpStatus != 200) {
        r.message = kFailed + QStringLiteral("The server answered with status %1.").arg(httpStatus);
        return r;
    }
    r.lines = splitLines(body);
    // value(0) gives an empty string for an empty body, which fails the pattern and reports a
    // damaged file.
    r.offered = parseVersion(r.lines.value(0));
    if (r.offered.isNull()) {
        r.message = kFailed + QStringLiteral("The version information received is damaged.");
        return r;
    }
    QVersionNumber running = parseVersion(runningVersion);
    // A running version outside the strict pattern is read with fromString, which takes its
    // leading numeric parts.
    if (running.isNull())
        running = QVersionNumber::fromString(runningVersion);
    const bool newer = QVersionNumber::compare(r.offered, running) > 0;
    // 5.2.1 gives 5002001; only an exact match with the stored number suppresses the offer.
    const bool skipped = skipNumber(r.offered) == skippedNumber;
    r.outcome = newer && !skipped ? Outcome::NewVersion : Outcome::UpToDate;
    return r;
}

VersionCheck::Announcement VersionCheck::readAnnouncement(const QStringList &lines)
{
    Announcement a;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // The marker must be exactly "&&" and only the first one counts; when it is the last line,
        // download stays empty.
        if (lines.at(i) != QLatin1String("&&")) {
            a.improvements << lines.at(i);
            continue;
        }
        if (i + 1 < lines.size()) {
            const QString address = lines.at(i + 1).trimmed();
            const QUrl url(address + QStringLiteral(".dmg"), QUrl::StrictMode);
            const QString scheme = url.scheme().toLower();
            if (!address.isEmpty() && url.isValid() && !url.host().isEmpty()
                && (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
                a.download = url;
        }
        break;
    }
    return a;
}
