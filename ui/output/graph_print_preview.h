// The print preview of a graph, shown maximised in place of the main window. The user chooses
// the printer and opens its set-up, switches the paper's orientation, sets the margins in
// percent (typed, or by moving and resizing the graph on the page with the mouse), changes the
// level of detail and whether the graph's background panel prints, and prints from here; Close
// ends the preview without printing.
//
// The printer is the program's current printer: a printer or orientation chosen here stays
// chosen after the preview closes. The printer box shows the printer that prints: one chosen
// earlier that has been deleted since gives way to the system's default printer. The margins are
// the graph's print margins, in percent of the paper.
#pragma once

#include "ui/output/graph_print_page.h"

#include <QDialog>
#include <QPageLayout>
#include <memory>

namespace Ui {
class GraphPrintPreview;
}
class Chart;
class DialogService;
class QMargins;
class QPrinter;
class QSpinBox;

class GraphPrintPreview : public QDialog
{
    Q_OBJECT

public:
    // chart and dialogs, whose current printer the preview uses, outlive the preview.
    GraphPrintPreview(Chart &chart, DialogService &dialogs, QWidget *parent = nullptr);
    ~GraphPrintPreview() override;

public slots:
    // Prints the page on the printer and ends the preview; a printer error leaves it open, its
    // printer box showing the printers as they are now.
    void printGraph();
    void openPrinterSetup();

private:
    void fillPrinterBox();
    void choosePrinter(int index);
    void setOrientation(QPageLayout::Orientation orientation);
    void showPrinterSettings();
    void marginEdited(QSpinBox *edited);
    void showMargins(const QMargins &percent);
    void applyMargins();

    std::unique_ptr<Ui::GraphPrintPreview> ui;
    DialogService &m_dialogs;
    QPrinter &m_printer;
    GraphPrintPage m_page;
};
