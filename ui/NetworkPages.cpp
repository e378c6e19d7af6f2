/*
 * Connects the network model to the window's trunk-line and branch pages. The constructor seeds
 * the model with one line built from each page's current fields, then adds a line selector to each
 * page, the balance page with its file bar, and the cross-section and report buttons. A selection
 * change in the model reaches LoadLine, which writes that line into its page. Each calculator run
 * then comes back through TrunkCalculated or BranchCalculated into the model's line. The
 * cross-section dialog is made on first use and kept.
 */
#include "ui/NetworkPages.h"

#include "help/THelpBrowser.h"
#include "ui/BalancePage.h"
#include "ui/CrossSectionDialog.h"
#include "ui/LineSelector.h"
#include "ui/NetworkFileBar.h"
#include "ui/NetworkFileCommands.h"
#include "ui/NetworkModel.h"
#include "ui/PageFields.h"
#include "ui_Unit1.h"

#include <QBoxLayout>
#include <QIcon>
#include <QPushButton>

using calc::LinePage;

namespace {

// The design material of a page: the entry its box starts with, in the
// language of the moment.
std::string DesignMaterial(const QComboBox* box) {
    return box->itemText(1).toStdString();
}

// Puts the strip first in the page's layout. If the page has no box layout, nothing is inserted
// and the strip stays only a child of the parent it was built with.
void InsertAtTop(QWidget* page, QWidget* strip) {
    if (auto* layout = qobject_cast<QBoxLayout*>(page->layout()))
        layout->insertWidget(0, strip);
}

// Each call makes a new button with no parent until the caller hands it to a selector. The object
// name is the only thing that tells the trunk and branch buttons apart.
QPushButton* CrossSectionButton(const char* name) {
    auto* button = new QPushButton(QStringLiteral("Подобрать сечение…"));
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(QStringLiteral(
        "Что сэкономил бы провод большего сечения: потери этой линии при каждом стандартном "
        "сечении СИП,<br>\r\n<i>их стоимость по тарифу, экономия и срок окупаемости замены "
        "провода.</i>"));
    return button;
}

} // namespace

NetworkPages::NetworkPages(QWidget* form, Ui::TForm1& ui, NetworkModel* model)
    : QObject(form), form_(form), ui_(ui), model_(model) {
    // selectionChanged is connected only further down, so this reset writes nothing back into the
    // pages that were just read.
    model_->Reset(NetworkModel::DefaultLines(ReadTrunkPage(ui_), ReadBranchPage(ui_)), 1, 2, {});

    // Each selector is built as a child of its tab page, so it can be placed at the top of that
    // page.
    trunkSelector_ = new LineSelector(LinePage::Trunk, model_, ui_.sTabSheet1);
    InsertAtTop(ui_.sTabSheet1, trunkSelector_);
    branchSelector_ = new LineSelector(LinePage::Branch, model_, ui_.sTabSheet3);
    InsertAtTop(ui_.sTabSheet3, branchSelector_);

    // Built inside the window, in its font, then moved to its place.
    balance_ = new BalancePage(model_, ui_.sPageControl1);
    // Before the interface page; the help page stays last.
    ui_.sPageControl1->insertTab(ui_.sPageControl1->indexOf(ui_.sTabSheet5), balance_,
                                 QIcon(QStringLiteral(":/icons/balance.png")),
                                 QStringLiteral("Баланс сети"));
    // Every page's caption shows whole: the window grows rather than scrolling its tabs.
    ui_.sPageControl1->setUsesScrollButtons(false);

    // Both selectors share one slot; the page comes as the signal's argument.
    for (LineSelector* selector : {trunkSelector_, branchSelector_})
        connect(selector, &LineSelector::addRequested, this, &NetworkPages::AddLine);
    // The trunk and branch buttons differ only in object name and in the page each lambda passes.
    QPushButton* trunkCrossSection = CrossSectionButton("TrunkCrossSectionButton");
    trunkSelector_->AddCommand(trunkCrossSection);
    connect(trunkCrossSection, &QPushButton::clicked, this,
            [this] { OpenCrossSection(LinePage::Trunk); });
    QPushButton* branchCrossSection = CrossSectionButton("BranchCrossSectionButton");
    branchSelector_->AddCommand(branchCrossSection);
    connect(branchCrossSection, &QPushButton::clicked, this,
            [this] { OpenCrossSection(LinePage::Branch); });
    // Every Select call, including those in AddLine and OpenLine, fills the page through this
    // connection.
    connect(model_, &NetworkModel::selectionChanged, this, &NetworkPages::LoadLine);
    connect(balance_, &BalancePage::openLineRequested, this, &NetworkPages::OpenLine);
    connect(balance_, &BalancePage::helpRequested, this, &NetworkPages::OpenHelp);

    // A line's missing keys in a network file fall back as in the settings file.
    files_ = new NetworkFileCommands(model_, form, [this] { return MissingKeyDefaults(ui_); });
    // The file bar goes on the balance page, at its top, not on a line page.
    auto* bar = new NetworkFileBar(balance_);
    InsertAtTop(balance_, bar);
    connect(bar, &NetworkFileBar::openRequested, files_, &NetworkFileCommands::OpenWithDialog);
    connect(bar, &NetworkFileBar::saveRequested, files_, &NetworkFileCommands::SaveWithDialog);
    connect(bar, &NetworkFileBar::exportRequested, files_,
            &NetworkFileCommands::ExportCsvWithDialog);
    connect(bar, &NetworkFileBar::reportRequested, files_, &NetworkFileCommands::ShowReport);
    // Each selector gets its own report button. These buttons and the bar's report request all
    // call the same ShowReport.
    for (LineSelector* selector : {trunkSelector_, branchSelector_}) {
        QPushButton* report =
            MakeReportButton(selector == trunkSelector_ ? QStringLiteral("TrunkReportButton")
                                                        : QStringLiteral("BranchReportButton"),
                             selector);
        selector->AddCommand(report);
        connect(report, &QPushButton::clicked, files_, &NetworkFileCommands::ShowReport);
    }
}

// Passes the inputs and losses to the model unchanged; an empty losses value is passed on as it
// is.
void NetworkPages::TrunkCalculated(const calc::TrunkLineInputs& in, std::optional<double> losses) {
    model_->UpdateTrunk(in, losses);
}

void NetworkPages::BranchCalculated(const calc::BranchInputs& in, std::optional<double> losses) {
    model_->UpdateBranch(in, losses);
}

// If nothing is selected or the id no longer names a line, the page is left as it is. A page that
// is neither trunk nor branch writes nothing.
void NetworkPages::LoadLine(LinePage page) {
    const calc::NetworkLine* line = model_->Line(model_->Selected(page));
    if (!line)
        return;
    // Copies: every field set below recalculates and writes back into the line.
    if (page == LinePage::Trunk) {
        const calc::TrunkLineInputs in = line->trunk;
        WriteTrunkPage(ui_, in);
    } else if (page == LinePage::Branch) {
        const calc::BranchInputs in = line->branch;
        WriteBranchPage(ui_, in);
    }
}

// Only the kind, material and name are set here; every other input keeps NetworkLine's default.
// For example, AddLine(Trunk) names the line with NewName(Trunk), adds it and selects it, and the
// selection then fills the trunk page through LoadLine.
void NetworkPages::AddLine(LinePage page) {
    calc::NetworkLine line;
    if (page == LinePage::Trunk) {
        line.kind = calc::LineKind::Trunk;
        line.trunk.resistivityText = DesignMaterial(ui_.sComboBox3);
    } else {
        line.kind = calc::LineKind::Branches;
        line.branch.resistivityText = DesignMaterial(ui_.sComboBox1);
    }
    line.name = model_->NewName(line.kind);
    model_->Select(page, model_->AddLine(line));
}

// Made once, as a child of the form, and reused on later calls; ShowFor is called every time.
void NetworkPages::OpenCrossSection(LinePage page) {
    if (!crossSection_)
        crossSection_ = new CrossSectionDialog(model_, form_);
    crossSection_->ShowFor(page);
}

// An unknown id, or a kind with no page, changes nothing. Otherwise the tab is switched first, and
// the selection then fills that tab through LoadLine.
void NetworkPages::OpenLine(int id) {
    const calc::NetworkLine* line = model_->Line(id);
    if (!line)
        return;
    const LinePage page = calc::PageOf(line->kind);
    if (page == LinePage::None)
        return;
    ui_.sPageControl1->setCurrentWidget(page == LinePage::Trunk ? ui_.sTabSheet1 : ui_.sTabSheet3);
    model_->Select(page, id);
}

// The help page is taken to be the last tab; the constructor inserts the balance page before
// sTabSheet5 so that this stays true. The browser is navigated only if it exists.
void NetworkPages::OpenHelp(const QString& page) {
    QTabWidget* pages = ui_.sPageControl1;
    pages->setCurrentIndex(pages->count() - 1);
    if (ui_.WebBrowser1)
        ui_.WebBrowser1->Navigate(THelpBrowser::HelpAddress(page));
}
