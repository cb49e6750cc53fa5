#pragma once
// The named pictures and the web-page template as the UI kit controls ask for them.

#include <QPixmap>
#include <QString>

namespace UiKitRes {

// The named picture, or a null pixmap when it cannot be had (the caller then draws its plain
// fallback). Loaded once and kept.
QPixmap picture(const QString &name);

// The head of every exported web page; empty when the template is missing.
QString htmlTemplate();

} // namespace UiKitRes
