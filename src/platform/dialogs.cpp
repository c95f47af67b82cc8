/*
 * Converts a filter written as "|"-separated description and pattern pairs into the toolkit's
 * "Description (patterns)" entries, and joins them with ";;" for a file dialog. Each pair is
 * handled on its own. A pair whose patterns are all blank is dropped.
 */
#include "platform/dialogs.h"

namespace gusherton {

QStringList ToQtFilterList(const QString& filter) {
    QStringList entries;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Steps two parts at a time. An odd last part has no pattern partner and is ignored.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : patterns) p = p.trimmed();
        patterns.removeAll(QString());
        const QString joined = patterns.join(QLatin1Char(' '));
        if (joined.isEmpty()) continue;
        const QString tail = QLatin1Char('(') + joined + QLatin1Char(')');
        const QString tailSemicolons = QLatin1Char('(') + patterns.join(QLatin1Char(';')) + QLatin1Char(')');
        // A description already ending in its patterns is rewritten to the space-separated form.
        // For example, "Saves (*.a;*.b)" with "*.a;*.b" becomes "Saves (*.a *.b)".
        if (description.endsWith(tail) || description.endsWith(tailSemicolons)) {
            entries << description.left(description.size() -
                                        (description.endsWith(tail) ? tail.size() : tailSemicolons.size())) +
                           tail;
        } else if (description.isEmpty()) {
            entries << tail;
        } else {
            entries << description + QLatin1Char(' ') + tail;
        }
    }
    return entries;
}

QString ToQtFilter(const QString& filter) { return ToQtFilterList(filter).join(QStringLiteral(";;")); }

}  // namespace gusherton
