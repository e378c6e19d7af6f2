/*
 * Shows a report in a dialog built on QPrintPreviewWidget. The widget asks for pages through
 * paintRequested, and each request has the dialog's own copy of the report paint itself onto the
 * preview's printer. The cross-section box changes only that copy and then asks the widget to lay
 * the pages out again. Printing, saving and the preview all paint from the same report.
 * ShowReportPreview goes through a replaceable hook whose default opens the dialog modally.
 */
#include "report/ReportPreview.h"

#include "resources/ResourceStrings.h"
#include "settings/NetworkFile.h"
#include "settings/SettingsMessage.h"
#include "ui/FileChoice.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString R(res::Str id) {
    // The resource text is decoded from UTF-8.
    return QString::fromStdString(res::Get(id));
}

QPushButton* Button(QWidget* parent, const char* name, res::Str text) {
    auto* button = new QPushButton(R(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    // With auto-default off, Enter does not press the first button. The object name gives each
    // button a name to be found by.
    button->setAutoDefault(false);
    return button;
}

void OpenPreview(QWidget* parent, const LossReport& report, const QString& suggestedPdf) {
    // The constructor takes the report by value, so the dialog works on a copy. exec blocks until
    // the dialog closes.
    ReportPreview preview(report, suggestedPdf, parent);
    preview.exec();
}

ReportPreviewHook& Hook() {
    // The hook is a function-local static, set up on first use with the dialog-opening default.
    static ReportPreviewHook hook = OpenPreview;
    return hook;
}

} // namespace

ReportPreview::ReportPreview(LossReport report, QString suggestedPdf, QWidget* parent)
    : QDialog(parent), report_(std::move(report)), suggestedPdf_(std::move(suggestedPdf)),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(R(res::Str::PreviewTitle));
    pages_ = new QPrintPreviewWidget(printer_.get(), this);
    pages_->setObjectName(QStringLiteral("ReportPages"));
    connect(pages_, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* printer) { report_.Print(*printer); });

    QPushButton* print = Button(this, "ReportPrintButton", res::Str::PreviewPrint);
    QPushButton* save = Button(this, "ReportSavePdfButton", res::Str::PreviewSavePdf);
    QPushButton* zoomOut = Button(this, "ReportZoomOutButton", res::Str::PreviewZoomOut);
    QPushButton* zoomIn = Button(this, "ReportZoomInButton", res::Str::PreviewZoomIn);
    QPushButton* fit = Button(this, "ReportFitWidthButton", res::Str::PreviewFitWidth);
    QPushButton* close = Button(this, "ReportCloseButton", res::Str::PreviewClose);
    // Asked for here: a page or two more for every line.
    auto* crossSections = new QCheckBox(R(res::Str::PreviewCrossSections), this);
    crossSections->setObjectName(QStringLiteral("ReportCrossSectionsOption"));
    crossSections->setToolTip(R(res::Str::PreviewCrossSectionsHint));
    crossSections->setChecked(report_.CrossSections());
    connect(crossSections, &QCheckBox::toggled, this, [this](bool on) {
        report_.SetCrossSections(on);
        // updatePreview raises paintRequested again, so the pages are rebuilt with or without the
        // cross-section sections.
        pages_->updatePreview();
    });
    connect(print, &QPushButton::clicked, this, &ReportPreview::PrintReport);
    connect(save, &QPushButton::clicked, this, &ReportPreview::SavePdf);
    // The lambdas call zoomOut and zoomIn with their default factor instead of receiving the
    // clicked signal's bool argument.
    connect(zoomOut, &QPushButton::clicked, pages_, [this] { pages_->zoomOut(); });
    connect(zoomIn, &QPushButton::clicked, pages_, [this] { pages_->zoomIn(); });
    connect(fit, &QPushButton::clicked, pages_, &QPrintPreviewWidget::fitToWidth);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {print, save, zoomOut, zoomIn, fit})
        buttons->addWidget(button);
    buttons->addSpacing(12);
    buttons->addWidget(crossSections);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(pages_, 1);
    pages_->fitToWidth();
    resize(760, 900);
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::PrintReport() {
    // The print dialog edits the same printer that the preview paints on. Cancelling prints
    // nothing.
    QPrintDialog dialog(printer_.get(), this);
    if (dialog.exec() == QDialog::Accepted)
        report_.Print(*printer_);
}

bool ReportPreview::SavePdf() {
    QString path = ChooseFile(this, {FileChoiceRequest::Save, R(res::Str::SaveReportTitle),
                                     suggestedPdf_, R(res::Str::PdfFileFilter)});
    // An empty path means the file choice was cancelled.
    if (path.isEmpty())
        return false;
    // A bare name gets .pdf: "report" becomes "report.pdf". A name with any suffix, such as
    // "report.txt", is kept as it is.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    const std::filesystem::path file(path.toStdU16String());
    const settings::FileProblem problem = report_.SavePdf(file);
    if (problem != settings::FileProblem::None) {
        settings::ShowMessage(QString::fromStdString(
            res::Get(res::Str::ReportSaveFailed,
                     {settings::PathText(file), settings::ProblemText(problem, file)})));
        return false;
    }
    // The next save offers the path that last succeeded.
    suggestedPdf_ = path;
    return true;
}

ReportPreviewHook SetReportPreviewHook(ReportPreviewHook hook) {
    ReportPreviewHook previous = Hook();
    // An empty std::function tests false, which restores the default. The previous hook is
    // returned so it can be put back later.
    Hook() = hook ? std::move(hook) : ReportPreviewHook(OpenPreview);
    return previous;
}

void ShowReportPreview(QWidget* parent, const LossReport& report, const QString& suggestedPdf) {
    // The hook is copied before the call, so a hook that replaces itself while running still runs
    // to its end.
    const ReportPreviewHook hook = Hook();
    hook(parent, report, suggestedPdf);
}
