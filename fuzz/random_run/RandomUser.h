#pragma once

// A careless user: one random action at a time on a window. Controls are
// found by their kind (spin fields, drop-down lists, edit fields, buttons,
// page tabs), so that the controls of a page added later take part without
// being named here.

#include <QString>

#include <random>
#include <string>

class QWidget;

class RandomUser {
public:
    explicit RandomUser(std::mt19937_64& random) : random_(random) {}

    // Performs one action on `window` and says what it did, for the log.
    std::string Act(QWidget* window);

    // A text a user might type or paste into a field.
    QString RandomText();

private:
    int Below(int n); // 0 .. n-1
    bool Chance(int percent);

    std::string Type(QWidget* field);
    std::string Step(QWidget* control);
    std::string Wheel(QWidget* control);
    std::string Pick(QWidget* list);
    std::string Click(QWidget* button);
    std::string ChangePage(QWidget* tabs);
    std::string NextField(QWidget* window);
    std::string AskForHint(QWidget* control);

    std::mt19937_64& random_;
};
