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
        const QString tahoma = QStringLiteral("Tahoma");
        if (QFontDatabase::hasFamily(tahoma))
            return tahoma;
        for (const QString& standIn : FormFontStandIns())
            if (QFontDatabase::hasFamily(standIn))
                return standIn;
        return tahoma;
    }();
    QFont font(family);
    font.setPointSize(8);
    return font;
}
