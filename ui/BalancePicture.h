#pragma once

// The balance as a picture: one horizontal bar of the common meter's energy,
// split into what the households' meters counted, what the wires lost and
// the rest nobody paid for, with the band of the metering tolerance marked
// below it and every part labelled with its kWh. Drawn with a palette's
// colours so it reads under any style, and with vector operations only, so
// a report prints it sharp at any size.

#include "calc/Balance.h"

#include <QWidget>

class QPainter;

struct BalancePictureData {
    calc::BalanceInputs inputs;
    calc::BalanceFigures figures;
};

// Paints into `area`; its height decides the bar's thickness.
void PaintBalancePicture(QPainter& painter, const QRectF& area, const BalancePictureData& data,
                         const QPalette& palette, const QFont& font);

// The picture on the balance page.
class BalancePicture : public QWidget {
    Q_OBJECT
public:
    explicit BalancePicture(QWidget* parent = nullptr);

    void SetData(const BalancePictureData& data);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BalancePictureData data_;
};
