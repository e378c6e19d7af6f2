#pragma once

// The questions the window asks before it throws work away. Tests put in an
// answer of their own, so a box never waits for a click that cannot come.

#include <QString>

#include <functional>

class QWidget;

// Returns true for yes. The default asks in a modal box with Yes and No.
using QuestionHook = std::function<bool(QWidget* parent, const QString& text)>;

// An empty hook puts the default back. Returns the hook that was in force.
QuestionHook SetQuestionHook(QuestionHook hook);

bool AskYesNo(QWidget* parent, const QString& text);
