#pragma once
// One HTTP GET that can neither hang nor swell: at most `maxBytes` of body are accepted (a larger
// answer is refused as soon as its size is known or reached), a transfer that stalls for
// `stallMs` and a request that has not ended after `deadlineMs` are given up, and a redirect is
// followed only when the caller's check allows its target. The body is read as it arrives, so
// no more than the cap is ever held. The transfer runs in the network module
// (modules/netmodule.h), through a manager it made (NetLink::makeManager).
//
//     auto *fetch = new CappedFetch(manager, this);
//     connect(fetch, &CappedFetch::finished, this, [](const CappedFetch::Result &r) { ... });
//     fetch->start(url, limits, CappedFetch::sameOrigin);

#include "modules/netmodule.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

class CappedFetch : public QObject
{
    Q_OBJECT
public:
    using Failure = NetModule::Failure;
    using Limits = NetModule::Limits;
    using Result = NetModule::Result;
    using RedirectCheck = NetModule::RedirectCheck;

    // `manager`: made by the network module; without one (the module is missing) every fetch
    // finishes as Broken.
    CappedFetch(QObject *manager, QObject *parent = nullptr);
    ~CappedFetch() override;

    // Starts the GET; `finished` follows exactly once, never before start returns.
    void start(const QUrl &url, const Limits &limits, RedirectCheck mayRedirect);

    // Same scheme, host and port.
    static bool sameOrigin(const QUrl &from, const QUrl &to);

signals:
    void finished(const CappedFetch::Result &result);

private:
    void drop();

    QPointer<QObject> manager_;
    QPointer<QObject> transfer_;
};
