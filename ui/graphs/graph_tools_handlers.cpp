// The main window's graph tools: zoom, symbols, colours and the plot type. Each handler reads its
// controls as they stand and applies the change to both graphs.
#include "ui/app/main_window.h"
#include "ui/graphs/graph_design.h"
#include "ui/graphs/graph_tools.h"

#include "ui/platform/bgr_color.h"
#include "ui/platform/chart.h"
#include "ui/platform/color_picker.h"
#include "ui/platform/guarded_action.h"
#include "ui/platform/radio_group.h"
#include "ui/platform/wrapping_button.h"
#include "ui_main_window.h"

namespace {
// The index of "Hollow" among the symbol items and of "Standard" among the plot-type items, as
// designGraphTools orders them.
constexpr int kHollow = 0;
constexpr int kStandard = 0;
// Percentages passed to zoomPercent: above 100 for the larger button, below 100 for the smaller
// one.
constexpr double kLarger = 105.0;
constexpr double kSmaller = 95.0;
} // namespace

void MainWindow::designGraphTools()
{
    ui->graphtype->setItems({QStringLiteral("Standard"), QStringLiteral("Bubble")});
    ui->graphtype->setItemIndex(kStandard);
    ui->symbol->setItems({QStringLiteral("Hollow"), QStringLiteral("Filled")});
    // Index 1 is "Filled", matching the filled black data points the graphs are designed with.
    ui->symbol->setItemIndex(1);
    // The same panel colour that designScatterplot gives the scatterplot.
    ui->outside->setColor(bgrColor(0xF5F2EF));
    ui->inside->setColor(Qt::white);
    ui->symbcolor->setColor(Qt::black);
    ui->symb_bordercolor->setColor(Qt::black);
    // The column is narrow: a dialog opener's caption may take two lines.
    for (WrappingButton *button : {ui->editgraphtext, ui->Editgraphlabels, ui->editgraphlines})
        button->setFixedHeight(button->heightForWidth(143));
    // Set after the buttons' fixed heights, so the toolbar cannot shrink below what they now need.
    ui->AdvToolBar5->setMinimumHeight(ui->AdvToolBar5->sizeHint().height());
}

void MainWindow::connectGraphTools()
{
    connect(ui->AdvGlowButton1, &QPushButton::clicked, this,
            guarded([this] { AdvGlowButton1Click(); }));
    connect(ui->AdvGlowButton2, &QPushButton::clicked, this,
            guarded([this] { AdvGlowButton2Click(); }));
    connect(ui->AdvGlowButton3, &QPushButton::clicked, this,
            guarded([this] { AdvGlowButton3Click(); }));
    connect(ui->symbcolor, &ColorPicker::colorSelected, this,
            guarded([this] { symbcolorSelectColor(); }));
    connect(ui->symb_bordercolor, &ColorPicker::colorSelected, this,
            guarded([this] { symb_bordercolorSelectColor(); }));
    connect(ui->outside, &ColorPicker::colorSelected, this,
            guarded([this] { outsideSelectColor(); }));
    connect(ui->inside, &ColorPicker::colorSelected, this,
            guarded([this] { insideSelectColor(); }));
    connect(ui->symbol, &RadioGroup::clicked, this, guarded([this] { symbolClick(); }));
    connect(ui->graphtype, &RadioGroup::clicked, this, guarded([this] { graphtypeClick(); }));
    connect(ui->editgraphtext, &QPushButton::clicked, this,
            guarded([this] { editgraphtextClick(); }));
    connect(ui->Editgraphlabels, &QPushButton::clicked, this,
            guarded([this] { EditgraphlabelsClick(); }));
    connect(ui->editgraphlines, &QPushButton::clicked, this,
            guarded([this] { editgraphlinesClick(); }));
    // A value set from code runs these two as well, as the program relies on.
    connect(ui->symborderwidth, &QSpinBox::valueChanged, this,
            guarded([this] { symborderwidthChange(); }));
    connect(ui->symbsize, &QSpinBox::valueChanged, this, guarded([this] { symbsizeChange(); }));
}

void MainWindow::AdvGlowButton1Click()
{
    // Both graphs lose their zoom, whether they are shown or not.
    ui->Chart1->undoZoom();
    ui->Chart2->undoZoom();
}

void MainWindow::zoomShownGraph(double percent)
{
    // Only a visible graph zooms. corplot and cutplot are checked one by one, so a hidden page
    // keeps its zoom.
    if (ui->corplot->isVisible())
        ui->Chart1->zoomPercent(percent);
    if (ui->cutplot->isVisible())
        ui->Chart2->zoomPercent(percent);
}

void MainWindow::AdvGlowButton2Click()
{
    zoomShownGraph(kLarger);
}

void MainWindow::AdvGlowButton3Click()
{
    zoomShownGraph(kSmaller);
}

void MainWindow::symbcolorSelectColor()
{
    applySymbolFill(*ui->Chart1, *ui->Chart2, ui->symbcolor->color());
}

void MainWindow::symb_bordercolorSelectColor()
{
    applySymbolOutlineColor(*ui->Chart1, *ui->Chart2, ui->symb_bordercolor->color());
}

void MainWindow::outsideSelectColor()
{
    applyPanelColor(*ui->Chart1, *ui->Chart2, ui->outside->color());
}

void MainWindow::insideSelectColor()
{
    applyBackWallColor(*ui->Chart1, *ui->Chart2, ui->inside->color());
}

void MainWindow::symbolClick()
{
    // Hollow or filled takes the colours the two pickers show at the moment of the click.
    applyHollowOrFilled(*ui->Chart1, *ui->Chart2, ui->symbol->itemIndex() == kHollow,
                        ui->symbcolor->color(), ui->symb_bordercolor->color());
}

void MainWindow::symborderwidthChange()
{
    applySymbolOutlineWidth(*ui->Chart1, *ui->Chart2, ui->symborderwidth->value());
}

void MainWindow::symbsizeChange()
{
    applySymbolSize(*ui->Chart1, *ui->Chart2, ui->symbsize->value());
}

void MainWindow::graphtypeClick()
{
    // Any item but "Standard" counts as the bubble plot.
    const bool bubblePlot = ui->graphtype->itemIndex() != kStandard;
    showPlotType(*ui->Chart1, *ui->Chart2, bubblePlot);
    // Bubbles are added only on a switch to the bubble plot and only while bubble_sig is 0, so a
    // data set's bubbles go in once.
    if (!bubblePlot || m_run.bubbles.bubble_sig != 0)
        return;
    // Hollow or filled is applied again first, so the bubbles' series colour and fill match the
    // symbol controls.
    symbolClick();
    Series &cutScoreBubbles = ui->Chart2->series(Chart2Series::Bubbles);
    Series &scatterBubbles = ui->Chart1->series(Chart1Series::Bubbles);
    // The table counts from 1: ict distinct x values, each with ycatsperx[i] y values. With ict 2,
    // ycatsperx[1] 3 and ycatsperx[2] 1, each graph gets 4 bubbles, each at (xidval[i],
    // yidval[i][j]) with radius yradius[i][j].
    for (int i = 1; i <= m_run.bubbles.ict; ++i) {
        for (int j = 1; j <= m_run.bubbles.ycatsperx[i]; ++j) {
            cutScoreBubbles.addBubble(m_run.bubbles.xidval[i], m_run.bubbles.yidval[i][j],
                                      m_run.bubbles.yradius[i][j]);
            scatterBubbles.addBubble(m_run.bubbles.xidval[i], m_run.bubbles.yidval[i][j],
                                     m_run.bubbles.yradius[i][j]);
        }
    }
    // Marks the bubbles as added, so a later switch to the bubble plot only shows them.
    m_run.bubbles.bubble_sig = 1;
}
