#pragma once

// A narrow edit field whose text is longer than the field shows the start of
// the text, as on first show, whenever the text is set other than by typing:
// a pick from a list, a translation, the settings. Typing leaves the cursor
// where the user put it.

#include <QObject>

class QLineEdit;

class TextStartInView : public QObject {
    Q_OBJECT

public:
    // Owned by the edit.
    static void Install(QLineEdit* edit);

private:
    explicit TextStartInView(QLineEdit* edit);
    void onTextChanged();

    QLineEdit* edit_;
    bool typed_ = false;
};
