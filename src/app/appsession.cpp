/*
 * Keeps one pointer to the live session: each constructor registers its session, the destructor
 * clears the pointer only while it still names that session, and the version texts come straight
 * from build constants.
 */
#include "app/appsession.h"

#include "version.h"

#include <QCoreApplication>

namespace {
AppSession *g_current = nullptr;
}

AppSession::AppSession() { g_current = this; }

AppSession::~AppSession()
{
    if (g_current == this)
        g_current = nullptr;
}

AppSession *AppSession::current() { return g_current; }

QString AppSession::version() { return QStringLiteral(TOLVANE_VERSION); }
QString AppSession::longVersion() { return QStringLiteral(TOLVANE_LONG_VERSION); }
int AppSession::buildNumber() { return TOLVANE_BUILD_NUMBER; }
QString AppSession::nameAndVersion() { return QStringLiteral("Tolvane v.") + version() + u' '; }

void AppSession::quit() { QCoreApplication::quit(); }
