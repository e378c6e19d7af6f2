/*
 * Maps every object of a window to its name after one recursive walk; emplace never replaces an
 * entry, so the window and then the object found earliest under a name keep it.
 */
#include "language/NameTable.h"

#include <QWidget>

NameTable::NameTable(QWidget* window) {
    objects_.emplace(window->objectName().toStdString(), window);
    Add(window);
}

QObject* NameTable::Find(const std::string& name) const {
    const auto found = objects_.find(name);
    return found == objects_.end() ? nullptr : found->second.data();
}

void NameTable::Add(const QObject* parent) {
    const QObjectList& children = parent->children();
    for (QObject* child : children)
        objects_.emplace(child->objectName().toStdString(), child);
    for (const QObject* child : children)
        Add(child);
}
