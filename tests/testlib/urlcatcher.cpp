/*
 * Registers the object as QDesktopServices' handler for each scheme, calling its open slot, and
 * unregisters them all when destroyed.
 */
#include "testlib/urlcatcher.h"

#include <QDesktopServices>

namespace TestSupport {

UrlCatcher::UrlCatcher(const QStringList &schemes) : schemes_(schemes)
{
    for (const QString &s : schemes_)
        QDesktopServices::setUrlHandler(s, this, "open");
}

UrlCatcher::~UrlCatcher()
{
    for (const QString &s : schemes_)
        QDesktopServices::unsetUrlHandler(s);
}

} // namespace TestSupport
