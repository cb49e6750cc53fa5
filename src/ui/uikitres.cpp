/*
 * Loads named pictures from the resources, preferring an SVG rendered at its default size over a
 * PNG, and caches each non-null result by name for the rest of the run. The HTML template is read
 * once and kept.
 */
#include "ui/uikitres.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace UiKitRes {

QPixmap picture(const QString &name)
{
    static QHash<QString, QPixmap> cache;
    const auto it = cache.constFind(name);
    if (it != cache.constEnd())
        return it.value();
    QPixmap pm;
    const QString svgPath = QStringLiteral(":/pictures/") + name + QStringLiteral(".svg");
    // When an SVG exists, the PNG is not tried, even if the SVG fails to render.
    if (QFile::exists(svgPath)) {
        QSvgRenderer renderer(svgPath);
        if (renderer.isValid()) {
            pm = QPixmap(renderer.defaultSize());
            pm.fill(Qt::transparent);
            QPainter p(&pm);
            renderer.render(&p);
        }
    } else {
        pm.load(QStringLiteral(":/pictures/") + name + QStringLiteral(".png"));
    }
    if (!pm.isNull())
        cache.insert(name, pm);   // a missing picture is looked for again next time
    return pm;
}

QString htmlTemplate()
{
    static bool loaded = false;
    static QString text;
    if (loaded)
        return text;
    // Marked loaded before the read, so a missing template stays empty without further attempts.
    loaded = true;
    QFile f(QStringLiteral(":/HTMLTmpl.txt"));
    if (f.open(QIODevice::ReadOnly))
        text = QString::fromUtf8(f.readAll());
    return text;
}

} // namespace UiKitRes
