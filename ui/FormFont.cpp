#include "ui/FormFont.h"

#include <QFontDatabase>
#include <QString>

const QStringList& FormFontStandIns() {
    static const QStringList standIns = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                         QStringLiteral("Nimbus Sans"), QStringLiteral("Arial")};
    return standIns;
}

QFont FormFont() {
    static const QString family = [] {
        // One list for every look-up: each asking builds it anew.
        const QStringList installed = QFontDatabase::families();
        const QString tahoma = QStringLiteral("Tahoma");
        if (installed.contains(tahoma, Qt::CaseInsensitive))
            return tahoma;
        for (const QString& standIn : FormFontStandIns())
            if (installed.contains(standIn, Qt::CaseInsensitive))
                return standIn;
        // When none is installed, Tahoma is still asked for by name, leaving the choice to Qt's
        // font matching.
        return tahoma;
    }();
    QFont font(family);
    font.setPointSize(8);
    return font;
}
