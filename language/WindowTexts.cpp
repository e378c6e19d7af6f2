/*
 * Collects the translatable texts of a window as ControlText lines, each keyed by object name,
 * property and, for list entries, an index. TranslatableTexts takes the window's caption, then
 * Visit walks each child depth first while AddTexts picks the texts by kind of widget.
 * DumpLanguage puts that section and the current resource strings into a recognised LanguageFile.
 * The untranslated marker and the result label names keep chosen texts out.
 */
#include "language/WindowTexts.h"

#include "resources/ResourceStrings.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMetaProperty>
#include <QTabWidget>
#include <QWidget>

namespace lang {
namespace {

std::string Utf8(const QString& s) {
    return s.toUtf8().toStdString();
}

void Add(std::vector<ControlText>& out, const QObject* object, const char* property,
         const QString& text, int index = -1) {
    // Empty texts give no line, so a control showing nothing leaves no entry in the file.
    if (!text.isEmpty())
        out.push_back({Utf8(object->objectName()), property, index, Utf8(text)});
}

// The caption of a window that composes its title from several parts is its
// own property; a plain window's caption is its title.
const char* CaptionProperty(const QWidget* window) {
    // Caption is used only when it is a QString property; any other type falls back to
    // windowTitle.
    const int index = window->metaObject()->indexOfProperty("Caption");
    return index >= 0 && window->metaObject()->property(index).metaType().id() == QMetaType::QString
               ? "Caption"
               : "windowTitle";
}

const QTabWidget* TabsOf(const QWidget* page) {
    // Only the nearest tab widget up the parents counts: if the page is not one of its tabs the
    // result is null, even when a tab widget further up holds it.
    for (const QObject* p = page->parent(); p; p = p->parent())
        if (const auto* tabs = qobject_cast<const QTabWidget*>(p))
            return tabs->indexOf(const_cast<QWidget*>(page)) >= 0 ? tabs : nullptr;
    return nullptr;
}

// The texts of one object, without its children.
void AddTexts(std::vector<ControlText>& out, const QObject* object) {
    const QString name = object->objectName();
    // Unnamed objects cannot be found again; qt_ ones are Qt's own parts.
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
        return;
    // AddedTitle is collected for any named object that declares it, before the widget check, so a
    // non-widget can carry it too.
    if (object->metaObject()->indexOfProperty("AddedTitle") >= 0)
        Add(out, object, "AddedTitle", object->property("AddedTitle").toString());
    const auto* widget = qobject_cast<const QWidget*>(object);
    if (!widget)
        return;
    if (const auto* tabs = TabsOf(widget))
        Add(out, widget, "tabText", tabs->tabText(tabs->indexOf(const_cast<QWidget*>(widget))));
    // The marker silences labels, buttons and lists only; group titles, page captions and hints
    // are collected regardless.
    const bool ownTexts = !IsUntranslated(widget);
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (ownTexts && !ResultLabelNames().contains(name))
            Add(out, label, "text", label->text());
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        if (ownTexts)
            Add(out, button, "text", button->text());
    } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        Add(out, group, "title", group->title());
    } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        // The style list is made from the style files found, not translated.
        if (ownTexts && !combo->inherits("TsSkinSelector"))
            for (int i = 0; i < combo->count(); ++i)
                Add(out, combo, "items", combo->itemText(i), i);
    }
    Add(out, widget, "toolTip", widget->toolTip());
}

// Depth first, pages in the order of their tabs, so that a file reads like
// the window.
void Visit(std::vector<ControlText>& out, const QObject* object) {
    AddTexts(out, object);
    const auto* tabs = qobject_cast<const QTabWidget*>(object);
    for (const QObject* child : object->children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        // The child that contains the first page is the pages' holder; it is skipped here so that
        // each page is visited once, in tab order rather than child order.
        if (tabs && widget && widget->isAncestorOf(tabs->widget(0)))
            continue; // the pages' own holder; visited below in tab order
        Visit(out, child);
    }
    if (tabs)
        for (int i = 0; i < tabs->count(); ++i)
            Visit(out, tabs->widget(i));
}

} // namespace

void MarkUntranslated(QObject* object) {
    // A dynamic property; IsUntranslated reads it back, and an object never marked reads as false.
    object->setProperty("untranslated", true);
}

bool IsUntranslated(const QObject* object) {
    return object->property("untranslated").toBool();
}

const QStringList& ResultLabelNames() {
    static const QStringList names{// trunk line
                                   "sLabel46", "sLabel43", "sLabel47", "sLabel25", "sLabel11",
                                   "sLabel19", "sLabel95", "sLabel16", "sLabel7", "sLabel39",
                                   // branches
                                   "sLabel34", "sLabel31", "sLabel38", "sLabel54", "sLabel75",
                                   "sLabel77", "sLabel94", "sLabel69", "sLabel71", "sLabel55",
                                   // equivalent length
                                   "sLabel93"};
    return names;
}

std::vector<ControlText> TranslatableTexts(const QWidget* window) {
    std::vector<ControlText> out;
    const char* caption = CaptionProperty(window);
    // The window itself never goes through AddTexts, so its own hint is not collected; only its
    // caption is.
    Add(out, window, caption, window->property(caption).toString());
    for (const QObject* child : window->children())
        Visit(out, child);
    return out;
}

LanguageFile DumpLanguage(const QWidget* window, const std::string& name) {
    LanguageFile file;
    file.recognised = true;
    file.name = name;
    file.windows[Utf8(window->objectName())] = TranslatableTexts(window);
    // Every resource string goes in under its table key, as res::Get gives it at the moment of the
    // dump.
    for (int i = 0; i < res::Count(); ++i)
        file.resourceStrings[res::Table()[i].key] = res::Get(res::Table()[i].id);
    return file;
}

} // namespace lang
