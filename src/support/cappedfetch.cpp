#include "support/cappedfetch.h"

#include "modules/netlink.h"

#include <QTimer>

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
    drop();
    // Only the latest start's transfer is heard: one dropped calls back into nothing.
    const quint64 serial = ++serial_;
    const QPointer<CappedFetch> self(this);
    const NetModule::Functions *net = NetLink::functions();
    if (!net || !manager_) {
        QTimer::singleShot(0, this, [self, serial, url] {
            if (!self || self->serial_ != serial)
                return;
            Result r;
            r.failure = Failure::Broken;
            r.url = url;
            r.errorText = QStringLiteral("The program's network support could not be loaded.");
            emit self->finished(r);
        });
        return;
    }
    transfer_ = net->get(manager_, url, limits, std::move(mayRedirect), [self, serial](const Result &r) {
        if (!self || self->serial_ != serial)
            return;
        if (QObject *done = self->transfer_.data()) {
            self->transfer_ = nullptr;
            done->deleteLater();   // it is still running this handler
        }
        emit self->finished(r);
    });
}
