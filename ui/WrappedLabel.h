#pragma once

// A label whose lines wrap. Layouts ask a wrapped label for its height at a
// width again and again while they settle, and QLabel lays its text out anew
// for every question; this one remembers its answers until its text, font,
// look or margins change.

#include <QLabel>

#include <unordered_map>

class WrappedLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrappedLabel(QWidget* parent = nullptr);

    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    // What the heights were found for, besides the width.
    struct Basis {
        QString text;
        int indent = 0;
        int margin = 0;
        Qt::Alignment alignment;
        bool wordWrap = false;
        QMargins contents;
        int frameWidth = 0;
        bool operator==(const Basis&) const = default;
    };
    Basis Current() const;

    mutable Basis basis_;
    mutable std::unordered_map<int, int> heights_; // width -> height
};
