#include "ui/SkinManager.h"

#include "ui/BuiltInStyle.h"

#include <QApplication>
#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPalette>
#include <QRegularExpression>
#include <QStyle>

#include <algorithm>

// The style is compiled into a static library; referencing its resource here
// keeps the linker from dropping it.
static void initStyleResource() {
    Q_INIT_RESOURCE(styles);
}

namespace {

const char* const kInternalResource = ":/styles/Windows10.qss";
const QString kSuffix = QStringLiteral(".qss");

QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Qt resolves relative image addresses against the working directory, not
// the sheet's own folder; a style file next to its pictures should just work.
QString anchorUrls(const QString& sheet, const QDir& base) {
    static const QRegularExpression url(
        QString::fromLatin1(R"re(url\(\s*(["']?)([^)"']+)\1\s*\))re"));
    QString out;
    qsizetype last = 0;
    auto it = url.globalMatch(sheet);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString target = m.captured(2).trimmed();
        if (target.startsWith(u':') || target.startsWith(QLatin1String("qrc:")) ||
            QDir::isAbsolutePath(target))
            continue;
        out += QStringView(sheet).mid(last, m.capturedStart() - last);
        out += QStringLiteral("url(\"%1\")").arg(base.absoluteFilePath(target));
        last = m.capturedEnd();
    }
    out += QStringView(sheet).mid(last);
    return out;
}

QApplication* application() {
    return qobject_cast<QApplication*>(QCoreApplication::instance());
}

// The application's own style and colours before any built-in look. One
// record for every manager: a second window's manager, made while the first
// one's look is shown, must not take that look for the plain one.
struct PlainLook {
    QString style;
    QPalette palette;
};
PlainLook& Plain() {
    static PlainLook plain;
    return plain;
}

} // namespace

QString SkinManager::internalSkinName() {
    return QStringLiteral("Windows 10 (внутренний)");
}

SkinManager::SkinManager(QObject* parent) : QObject(parent), name_(internalSkinName()) {
    initStyleResource();
    setObjectName(QStringLiteral("sSkinManager1"));
    apply();
}

SkinManager::~SkinManager() {
    QApplication* app = application();
    if (!app)
        return;
    if (!appliedSheet_.isEmpty() && app->styleSheet() == appliedSheet_)
        app->setStyleSheet(QString());
    if (builtIn_ && QApplication::style() == builtIn_)
        showPlainStyle(app);
}

void SkinManager::showPlainStyle(QApplication* app) {
    // The style replaced deletes the built-in one.
    QApplication::setStyle(Plain().style);
    app->setPalette(Plain().palette);
    builtIn_ = nullptr;
}

void SkinManager::setSkinName(const QString& name) {
    if (name == name_)
        return;
    name_ = name;
    if (active_)
        apply();
    emit stateChanged();
}

void SkinManager::setActive(bool on) {
    if (on == active_)
        return;
    active_ = on;
    apply();
    emit stateChanged();
}

void SkinManager::setSkinDirectory(const QString& directory) {
    if (directory == directory_)
        return;
    directory_ = directory;
    // The current name may now name a different file, or none.
    if (active_)
        apply();
}

QStringList SkinManager::skinNames() const {
    QStringList names{internalSkinName()};
    if (!directory_.isEmpty()) {
        const QDir dir(directory_);
        const auto files =
            dir.entryInfoList({QStringLiteral("*") + kSuffix}, QDir::Files | QDir::Readable);
        for (const QFileInfo& file : files) {
            const QString name = file.fileName().chopped(kSuffix.size());
            if (!name.isEmpty() && !names.contains(name))
                names << name;
        }
    }
    // One fixed order whatever the user's locale: Latin before Cyrillic, "ё" with "е".
    QCollator collator{QLocale(QLocale::English)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    std::stable_sort(names.begin(), names.end(), [&](const QString& a, const QString& b) {
        return collator.compare(a, b) < 0;
    });
    return names;
}

QString SkinManager::findSkin(const QString& name) const {
    if (name.isEmpty())
        return {};
    const QStringList names = skinNames();
    if (names.contains(name))
        return name;
    for (const QString& candidate : names)
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            return candidate;
    return {};
}

QString SkinManager::styleSheetOf(const QString& name) const {
    if (name == internalSkinName())
        return readText(QString::fromLatin1(kInternalResource));
    if (directory_.isEmpty() || name.isEmpty())
        return {};
    const QDir dir(directory_);
    const QString path = dir.filePath(name + kSuffix);
    if (!QFileInfo(path).isFile())
        return {};
    return anchorUrls(readText(path), dir);
}

void SkinManager::apply() {
    QString name;
    QString sheet;
    bool builtIn = false;
    if (active_) {
        name = findSkin(name_);
        if (name.isEmpty())
            name = internalSkinName();
        // The built-in look is a style of its own; style files stay sheets.
        builtIn = name == internalSkinName();
        if (!builtIn)
            sheet = styleSheetOf(name);
    }
    const bool changed = name != appliedName_ || sheet != appliedSheet_;
    appliedName_ = name;
    if (QApplication* app = application()) {
        if (builtIn && !builtIn_) {
            if (!appliedSheet_.isEmpty())
                app->setStyleSheet(QString());
            if (!qobject_cast<BuiltInStyle*>(QApplication::style()))
                Plain() = {QApplication::style()->name(), QApplication::palette()};
            builtIn_ = new BuiltInStyle;
            QApplication::setStyle(builtIn_);
            app->setPalette(builtIn_->standardPalette());
        } else if (!builtIn && builtIn_) {
            showPlainStyle(app);
        }
        if (sheet != app->styleSheet())
            app->setStyleSheet(sheet);
    }
    appliedSheet_ = sheet;
    if (changed)
        emit lookChanged();
}
