#pragma once

// Results written into labels at every keystroke. QLabel::setText asks every
// layout up to the window to lay out again, and the page control then
// repaints the whole window, although a number of another width seldom needs
// other room: the label's design width holds it. WriteResult tells the
// layouts only when the text's needs, as the layouts see them, have changed.

#include "calc/LabelWrite.h"

#include <QString>

#include <string>
#include <unordered_map>

class QLabel;
class QWidget;

void WriteResult(QLabel* label, const QString& text);

// The labels under a widget by object name, found once, at the first write,
// and given a calculator run's texts through WriteResult.
class ResultLabels {
public:
    explicit ResultLabels(const QWidget* root) : root_(root) {}
    void Write(const calc::LabelWrites& writes);

private:
    const QWidget* root_;
    std::unordered_map<std::string, QLabel*> labels_;
};
