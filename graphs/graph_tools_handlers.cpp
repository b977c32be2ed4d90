// The main window's graph tools: zoom, symbols, colours and the plot type. Each handler reads its
// controls as they stand and applies the change to both graphs.
#include "app/Marlox_Unit1.h"
#include "graphs/graph_design.h"
#include "graphs/graph_tools.h"

#include "platform/bgr_color.h"
#include "platform/chart.h"
#include "platform/color_picker.h"
#include "platform/guarded_action.h"
#include "platform/radio_group.h"
#include "platform/wrapping_button.h"
#include "ui_Marlox_Unit1.h"

namespace {
// Index of "Hollow" in the symbol group's items as designGraphTools sets them; symbolClick
// compares the current index against it.
constexpr int kHollow = 0;
// Index of "Standard" in the plot-type items; any other index selects the bubble plot.
constexpr int kStandard = 0;
// Percentages that the enlarge and shrink buttons pass to zoomPercent.
constexpr double kLarger = 105.0;
constexpr double kSmaller = 95.0;
} // namespace

// Fills the two radio groups and the four colour pickers with their starting choices; index 1 of
// the symbol group is "Filled".
void TForm1::designGraphTools()
{
    ui->graphtype->setItems({QStringLiteral("Standard"), QStringLiteral("Bubble")});
    ui->graphtype->setItemIndex(kStandard);
    ui->symbol->setItems({QStringLiteral("Hollow"), QStringLiteral("Filled")});
    ui->symbol->setItemIndex(1);
    ui->outside->setColor(bgrColor(0xF5F2EF));
    ui->inside->setColor(Qt::white);
    ui->symbcolor->setColor(Qt::black);
    ui->symb_bordercolor->setColor(Qt::black);
    // The column is narrow: a dialog opener's caption may take two lines.
    for (WrappingButton *button : {ui->editgraphtext, ui->Editgraphlabels, ui->editgraphlines})
        button->setFixedHeight(button->heightForWidth(143));
    // Taken after the buttons' heights are fixed, so the toolbar's hint includes the taller
    // buttons.
    ui->AdvToolBar5->setMinimumHeight(ui->AdvToolBar5->sizeHint().height());
}

void TForm1::connectGraphTools()
{
    // Each connection runs its handler through guarded, the two spin boxes below included.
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

void TForm1::AdvGlowButton1Click()
{
    // Both charts are reset whether they are shown or not, unlike the zoom buttons, which act only
    // on shown charts.
    ui->Chart1->undoZoom();
    ui->Chart2->undoZoom();
}

void TForm1::zoomShownGraph(double percent)
{
    // Only a visible chart is zoomed: with both panels shown both charts zoom, and with neither
    // shown nothing happens.
    if (ui->corplot->isVisible())
        ui->Chart1->zoomPercent(percent);
    if (ui->cutplot->isVisible())
        ui->Chart2->zoomPercent(percent);
}

void TForm1::AdvGlowButton2Click()
{
    zoomShownGraph(kLarger);
}

void TForm1::AdvGlowButton3Click()
{
    zoomShownGraph(kSmaller);
}

void TForm1::symbcolorSelectColor()
{
    applySymbolFill(*ui->Chart1, *ui->Chart2, ui->symbcolor->color());
}

void TForm1::symb_bordercolorSelectColor()
{
    applySymbolOutlineColor(*ui->Chart1, *ui->Chart2, ui->symb_bordercolor->color());
}

void TForm1::outsideSelectColor()
{
    applyPanelColor(*ui->Chart1, *ui->Chart2, ui->outside->color());
}

void TForm1::insideSelectColor()
{
    applyBackWallColor(*ui->Chart1, *ui->Chart2, ui->inside->color());
}

void TForm1::symbolClick()
{
    // The hollow flag goes with both current colours, so the symbols are redrawn from the pickers
    // as they stand.
    applyHollowOrFilled(*ui->Chart1, *ui->Chart2, ui->symbol->itemIndex() == kHollow,
                        ui->symbcolor->color(), ui->symb_bordercolor->color());
}

void TForm1::symborderwidthChange()
{
    applySymbolOutlineWidth(*ui->Chart1, *ui->Chart2, ui->symborderwidth->value());
}

void TForm1::symbsizeChange()
{
    applySymbolSize(*ui->Chart1, *ui->Chart2, ui->symbsize->value());
}

void TForm1::graphtypeClick()
{
    // Index 0 (Standard) gives false; any other index selects the bubble plot.
    const bool bubblePlot = ui->graphtype->itemIndex() != kStandard;
    showPlotType(*ui->Chart1, *ui->Chart2, bubblePlot);
    // The plot type is shown first for either choice. Bubbles are added only while bubble_sig is
    // 0, so switching to bubbles again does not add them a second time.
    if (!bubblePlot || bubbles.bubble_sig != 0)
        return;
    // The current hollow or filled choice is applied again before the bubbles are added.
    symbolClick();
    Series &cutScoreBubbles = ui->Chart2->series(Chart2Series::Bubbles);
    Series &scatterBubbles = ui->Chart1->series(Chart1Series::Bubbles);
    // Indices start at 1: each of the ict x values gets ycatsperx[i] bubbles. For example, ict = 2
    // with 3 and 1 categories adds 4 bubbles to each chart.
    for (int i = 1; i <= bubbles.ict; ++i) {
        for (int j = 1; j <= bubbles.ycatsperx[i]; ++j) {
            // Each bubble goes to both charts with the same x, y and radius.
            cutScoreBubbles.addBubble(bubbles.xidval[i], bubbles.yidval[i][j],
                                      bubbles.yradius[i][j]);
            scatterBubbles.addBubble(bubbles.xidval[i], bubbles.yidval[i][j],
                                     bubbles.yradius[i][j]);
        }
    }
    // Marks the bubbles as added; the check above reads this flag.
    bubbles.bubble_sig = 1;
}
