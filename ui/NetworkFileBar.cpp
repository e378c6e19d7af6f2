/*
 * Builds a row of file commands: open, save and CSV export at the left, and the report button
 * pushed to the right end by a stretch. The bar does no file work itself. Each button's clicked
 * signal is forwarded to one of the bar's own signals, so whatever connects to them decides what
 * happens.
 */
#include "ui/NetworkFileBar.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {

// The hint is stored as it is in toolTip; once InstallHints has run, it is shown through HintHtml.
QPushButton* Button(QWidget* parent, const QString& name, const QString& text,
                    const QString& hint) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setToolTip(hint);
    return button;
}

} // namespace

// Shared, so another place can have a report button with the same text and hint under its own
// object name.
QPushButton* MakeReportButton(const QString& objectName, QWidget* parent) {
    return Button(parent, objectName, QStringLiteral("Отчёт…"),
                  QStringLiteral("Отчёт о потерях и балансе всей сети для общего собрания:<br>\r\n"
                                 "<i>просмотр, печать и сохранение в PDF.</i>"));
}

NetworkFileBar::NetworkFileBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("NetworkFileBar"));
    QPushButton* open =
        Button(this, QStringLiteral("OpenNetworkButton"), QStringLiteral("Открыть сеть…"),
               QStringLiteral("Открыть сеть из файла: все линии и исходные данные баланса.<br>\r\n"
                              "<i>Текущая сеть будет заменена.</i>"));
    QPushButton* save = Button(
        this, QStringLiteral("SaveNetworkButton"), QStringLiteral("Сохранить сеть…"),
        QStringLiteral("Сохранить всю сеть в отдельный файл (*.brimnet),<br>\r\n"
                       "<i>например, один файл на каждый год или чтобы передать его другому.</i>"));
    QPushButton* csv =
        Button(this, QStringLiteral("ExportCsvButton"), QStringLiteral("Экспорт в CSV…"),
               QStringLiteral("Записать таблицу линий сети для электронной таблицы<br>\r\n"
                              "<i>(CSV: поля через «;», десятичный разделитель системы).</i>"));
    QPushButton* report = MakeReportButton(QStringLiteral("ReportButton"), this);

    auto* row = new QHBoxLayout(this);
    // No margins, so the bar's buttons line up with the edges of the layout it sits in.
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(open);
    row->addWidget(save);
    row->addWidget(csv);
    row->addStretch(1);
    row->addWidget(report);

    // Signal-to-signal connections: a click emits the bar's signal directly, with no slot in
    // between.
    connect(open, &QPushButton::clicked, this, &NetworkFileBar::openRequested);
    connect(save, &QPushButton::clicked, this, &NetworkFileBar::saveRequested);
    connect(csv, &QPushButton::clicked, this, &NetworkFileBar::exportRequested);
    connect(report, &QPushButton::clicked, this, &NetworkFileBar::reportRequested);
}
