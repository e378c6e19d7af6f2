#pragma once

// Every object of a window by its name, as findChild would find it: at each
// level the direct children first, then each child's own in turn. One walk
// over the window serves every look-up after it, where findChild would walk
// the window again for each name.

#include <QObject>
#include <QPointer>

#include <string>
#include <unordered_map>

class QWidget;

class NameTable {
public:
    explicit NameTable(QWidget* window);
    // Null for a name the window lacks or an object gone since.
    QObject* Find(const std::string& name) const;

private:
    void Add(const QObject* parent);

    std::unordered_map<std::string, QPointer<QObject>> objects_;
};
