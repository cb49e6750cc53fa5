#pragma once
// Stands in for the system's browser and mail program: every address the program hands to
// QDesktopServices::openUrl with one of the given schemes is recorded instead of opened.
// (Offscreen, an address with no catcher is refused: openUrl returns false.)
//
//     TestSupport::UrlCatcher mail({"mailto"});
//     ... mail.urls()

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace TestSupport {

class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    explicit UrlCatcher(const QStringList &schemes);
    ~UrlCatcher() override;
    const QList<QUrl> &urls() const { return urls_; }

public slots:
    void open(const QUrl &url) { urls_ << url; }

private:
    QStringList schemes_;
    QList<QUrl> urls_;
};

} // namespace TestSupport
