#include "support/cappedfetch.h"

#include "modules/netlink.h"

CappedFetch::CappedFetch(QObject *manager, QObject *parent) : QObject(parent), manager_(manager) {}

CappedFetch::~CappedFetch() { drop(); }

bool CappedFetch::sameOrigin(const QUrl &from, const QUrl &to)
{
    return from.scheme().compare(to.scheme(), Qt::CaseInsensitive) == 0
           && from.host().compare(to.host(), Qt::CaseInsensitive) == 0 && from.port() == to.port();
}

void CappedFetch::drop()
{
    // Never inside the transfer's own handler: that one lets go of it first (see start).
    delete transfer_.data();
    transfer_ = nullptr;
}

void CappedFetch::start(const QUrl &url, const Limits &limits, RedirectCheck mayRedirect)
{
    drop();   // a transfer dropped calls nobody
    transfer_ = NetLink::get(manager_, url, limits, std::move(mayRedirect), [this](const Result &r) {
        transfer_ = nullptr;   // it goes by itself once this returns
        emit finished(r);
    });
}
