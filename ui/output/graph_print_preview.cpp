/*
 * Maximized print preview that keeps the printer list, orientation buttons, margin spin boxes,
 * detail slider and panel box in step with the printer and the GraphPrintPage. Each change goes
 * into the page or the printer and then repaints the page view, which draws through the same page.
 * Whenever controls are set from code, their signals are blocked so the handlers do not fire
 * again. Printing goes through the page, and the dialog closes only when printing returns
 * normally.
 */
#include "ui/output/graph_print_preview.h"

#include "ui/platform/dialog_service.h"
#include "ui/platform/guarded_action.h"
#include "ui_graph_print_preview.h"

#include <QFileInfo>
#include <QPrinter>
#include <QSignalBlocker>

namespace {

// Room the margins leave at least for the graph, in percent of the page.
constexpr int kMinGraphPercent = 5;

// The entry of a printer that is not one of the system's printers (a PDF file, or none).
QString otherPrinterText(const QPrinter &printer)
{
    // An empty output file name means no printer at all; otherwise only the file's name is shown,
    // without its folder.
    if (printer.outputFileName().isEmpty())
        return QStringLiteral("(no printer)");
    return QStringLiteral("PDF file %1").arg(QFileInfo(printer.outputFileName()).fileName());
}

} // namespace

GraphPrintPreview::GraphPrintPreview(Chart &chart, DialogService &dialogs, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::GraphPrintPreview>()), m_dialogs(dialogs),
      m_printer(dialogs.printer()), m_page(chart)
{
    // Controls are filled before any connection is made, so the starting values trigger no
    // handler.
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setWindowState(Qt::WindowMaximized);

    fillPrinterBox();
    showPrinterSettings();
    // Margins in percent, rounded to whole numbers for the spin boxes.
    showMargins(m_page.margins().toMargins());
    ui->pageView->showPage(&m_page, &m_printer);

    // activated passes an index, so the command is run through runGuarded inside a lambda.
    connect(ui->printerBox, &QComboBox::activated, this,
            [this](int index) { runGuarded(m_dialogs, [this, index] { choosePrinter(index); }); });
    connect(ui->setupButton, &QPushButton::clicked, this,
            guarded(m_dialogs, [this] { openPrinterSetup(); }));
    connect(ui->printButton, &QPushButton::clicked, this,
            guarded(m_dialogs, [this] { printGraph(); }));
    connect(ui->closeButton, &QPushButton::clicked, this, &QDialog::reject);
    // Both radio buttons emit toggled on a switch; only the one turning on sets the orientation,
    // so it changes once.
    connect(ui->portraitButton, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            setOrientation(QPageLayout::Portrait);
    });
    connect(ui->landscapeButton, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            setOrientation(QPageLayout::Landscape);
    });
    for (QSpinBox *box : {ui->leftMargin, ui->topMargin, ui->rightMargin, ui->bottomMargin})
        connect(box, &QSpinBox::valueChanged, this, [this, box] { marginEdited(box); });
    // A drag sets all four boxes with their signals held, then applies the margins once.
    connect(ui->pageView, &PrintPageView::marginsDragged, this, [this](const QMargins &percent) {
        showMargins(percent);
        applyMargins();
    });
    connect(ui->detailSlider, &QSlider::valueChanged, this, [this](int detail) {
        m_page.setDetail(detail);
        ui->pageView->update();
    });
    connect(ui->printPanelBox, &QCheckBox::toggled, this, [this](bool printed) {
        m_page.setPrintsPanel(printed);
        ui->pageView->update();
    });
}

GraphPrintPreview::~GraphPrintPreview() = default;

void GraphPrintPreview::fillPrinterBox()
{
    // Signals of the box are held while it is cleared and refilled.
    const QSignalBlocker blocker(ui->printerBox);
    ui->printerBox->clear();
    const QStringList names = m_dialogs.printerNames();
    QString current = m_dialogs.currentPrinterName();
    if (!current.isEmpty() && !names.contains(current)) {
        // The printer chosen earlier is gone: the one shown, the default, is the one that prints.
        const QString fallback = m_dialogs.defaultPrinterName();
        // Goes back to the default printer when it is listed or when there are no printers, else
        // to the first listed one.
        m_dialogs.choosePrinter(names.contains(fallback) || names.isEmpty() ? fallback
                                                                            : names.first());
        // Read again, because the service decides which printer is now current.
        current = m_dialogs.currentPrinterName();
    }
    // With no system printer current, a first entry with empty data stands for the other printer.
    if (current.isEmpty())
        ui->printerBox->addItem(otherPrinterText(m_printer), QString());
    for (const QString &name : names)
        ui->printerBox->addItem(name, name);
    // findData gives -1 when nothing matches, and max turns that into the first entry.
    ui->printerBox->setCurrentIndex(std::max(0, ui->printerBox->findData(current)));
}

void GraphPrintPreview::choosePrinter(int index)
{
    const QString name = ui->printerBox->itemData(index).toString();
    // The other-printer entry (empty data) and the printer already in use need no change.
    if (name.isEmpty() || name == m_dialogs.currentPrinterName())
        return;
    m_dialogs.choosePrinter(name);
    fillPrinterBox();
    showPrinterSettings();
}

void GraphPrintPreview::openPrinterSetup()
{
    // The settings are shown again only when the setup dialog returns true.
    if (m_dialogs.printerSetup(m_printer))
        showPrinterSettings();
}

void GraphPrintPreview::printGraph()
{
    try {
        m_page.print(m_dialogs);
    } catch (...) {
        // Before the exception goes on, the list is rebuilt so it shows the printer the service
        // now has.
        fillPrinterBox();
        throw;
    }
    // Closes the preview only after a print that did not throw.
    accept();
}

void GraphPrintPreview::setOrientation(QPageLayout::Orientation orientation)
{
    m_printer.setPageOrientation(orientation);
    ui->pageView->update();
}

void GraphPrintPreview::showPrinterSettings()
{
    const bool landscape = m_printer.pageLayout().orientation() == QPageLayout::Landscape;
    // Blocked so checking a button here does not call setOrientation back.
    const QSignalBlocker portrait(ui->portraitButton);
    const QSignalBlocker wide(ui->landscapeButton);
    (landscape ? ui->landscapeButton : ui->portraitButton)->setChecked(true);
    ui->pageView->update();
}

void GraphPrintPreview::marginEdited(QSpinBox *edited)
{
    // A margin typed so large that the graph would have no room takes it from the opposite one.
    const auto opposite = [this](QSpinBox *box) {
        if (box == ui->leftMargin)
            return ui->rightMargin;
        if (box == ui->rightMargin)
            return ui->leftMargin;
        return box == ui->topMargin ? ui->bottomMargin : ui->topMargin;
    };
    QSpinBox *other = opposite(edited);
    // Opposite margins may add up to at most 95%. For example, left 60 typed with right 40 sums to
    // 100, so right becomes 35.
    if (edited->value() + other->value() > 100 - kMinGraphPercent) {
        // Held so the changed box does not run marginEdited for itself.
        const QSignalBlocker blocker(other);
        other->setValue(100 - kMinGraphPercent - edited->value());
    }
    applyMargins();
}

void GraphPrintPreview::showMargins(const QMargins &percent)
{
    // All four boxes are held so setting them does not run marginEdited once per box.
    const QSignalBlocker left(ui->leftMargin);
    const QSignalBlocker top(ui->topMargin);
    const QSignalBlocker right(ui->rightMargin);
    const QSignalBlocker bottom(ui->bottomMargin);
    ui->leftMargin->setValue(percent.left());
    ui->topMargin->setValue(percent.top());
    ui->rightMargin->setValue(percent.right());
    ui->bottomMargin->setValue(percent.bottom());
}

void GraphPrintPreview::applyMargins()
{
    // Reads all four boxes, so one call covers any single edit; the page stores them as the
    // chart's print margins.
    m_page.setMargins(QMarginsF(ui->leftMargin->value(), ui->topMargin->value(),
                                ui->rightMargin->value(), ui->bottomMargin->value()));
    ui->pageView->update();
}
