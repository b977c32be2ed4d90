/*
 * Runs the graph tools panel. The constructor fills in the controls' starting values and then
 * connects each control to a handler. A handler records a symbol setting in m_symbols and passes
 * the change to the graph_tools functions for both charts. m_symbols is the one place the fill,
 * outline, hollow flag, width and size are kept, so hollow or filled can be redone with colours
 * chosen earlier. The bubble plot adds the run's bubble table to both graphs the first time it is
 * chosen and afterwards only shows or hides it, until forgetPlottedBubbles.
 */
#include "ui/graphs/graph_tools_panel.h"

#include "core/app/run_state.h"
#include "ui/graphs/axes_dialog.h"
#include "ui/graphs/graph_design.h"
#include "ui/graphs/graph_tools.h"
#include "ui/graphs/style_dialogs.h"
#include "ui/graphs/titles_dialog.h"
#include "ui/platform/bgr_color.h"
#include "ui/platform/chart.h"
#include "ui/platform/color_picker.h"
#include "ui/platform/dialog_service.h"
#include "ui/platform/guarded_action.h"
#include "ui/platform/radio_group.h"
#include "ui/platform/wrapping_button.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

namespace {
// Item indexes as the constructor orders them: Standard is 0, Hollow 0 and Filled 1.
constexpr int kStandard = 0;
constexpr int kHollow = 0;
constexpr int kFilled = 1;
// Percentages passed to zoomPercent by the larger and the smaller zoom buttons.
constexpr double kLarger = 105.0;
constexpr double kSmaller = 95.0;
// The scatterplot's designed panel colour and a white back wall, which the pickers show at start
// and after a reset.
const QColor kPanelColor = bgrColor(0xF5F2EF);
const QColor kBackWallColor = Qt::white;
} // namespace

GraphToolsPanel::GraphToolsPanel(const Controls &controls, Chart &chart1, Chart &chart2,
                                 const RunState &run, DialogService &dialogs,
                                 StyleDialogs &styleDialogs)
    : m_controls(controls), m_chart1(chart1), m_chart2(chart2), m_run(run), m_dialogs(dialogs),
      m_styleDialogs(styleDialogs)
{
    const Controls &c = m_controls;
    for (ColorPicker *picker : {c.symbolFill, c.symbolOutline, c.panelColor, c.backWallColor})
        picker->setDialogService(dialogs);
    c.plotType->setItems({QStringLiteral("Standard"), QStringLiteral("Bubble")});
    c.plotType->setItemIndex(kStandard);
    c.symbolStyle->setItems({QStringLiteral("Hollow"), QStringLiteral("Filled")});
    // Shows the m_symbols defaults before any handler is connected. Setting the spin boxes here
    // therefore does not touch the graphs, which may not be designed yet;
    // applySymbolOutlineWidthAndSize applies the values later.
    showSymbolStyle();
    c.panelColor->setColor(kPanelColor);
    c.backWallColor->setColor(kBackWallColor);
    // The column is narrow: a dialog opener's caption may take two lines.
    for (WrappingButton *button : {c.titlesButton, c.axesButton, c.linesButton})
        button->setFixedHeight(button->heightForWidth(143));
    c.dialogButtonGroup->setMinimumHeight(c.dialogButtonGroup->sizeHint().height());
    connectControls();
}

void GraphToolsPanel::showSymbolStyle()
{
    const Controls &c = m_controls;
    // Only shows the values; the charts are left untouched.
    c.symbolStyle->setItemIndex(m_symbols.hollow ? kHollow : kFilled);
    c.symbolOutlineWidth->setValue(m_symbols.outlineWidth);
    c.symbolSize->setValue(m_symbols.size);
    c.symbolFill->setColor(m_symbols.fill);
    c.symbolOutline->setColor(m_symbols.outline);
}

void GraphToolsPanel::connectControls()
{
    const Controls &c = m_controls;
    connect(c.resetZoomButton, &QPushButton::clicked, this,
            guarded(m_dialogs, [this] { resetZoom(); }));
    connect(c.zoomInButton, &QPushButton::clicked, this, guarded(m_dialogs, [this] { zoomIn(); }));
    connect(c.zoomOutButton, &QPushButton::clicked, this,
            guarded(m_dialogs, [this] { zoomOut(); }));
    // The handler gets the colour the signal carried, captured by value into the guarded call,
    // instead of reading the picker.
    connect(c.symbolFill, &ColorPicker::colorSelected, this, [this](const QColor &color) {
        runGuarded(m_dialogs, [this, color] { symbolFillColorChosen(color); });
    });
    connect(c.symbolOutline, &ColorPicker::colorSelected, this, [this](const QColor &color) {
        runGuarded(m_dialogs, [this, color] { symbolOutlineColorChosen(color); });
    });
    connect(c.panelColor, &ColorPicker::colorSelected, this, [this](const QColor &color) {
        runGuarded(m_dialogs, [this, color] { panelColorChosen(color); });
    });
    connect(c.backWallColor, &ColorPicker::colorSelected, this, [this](const QColor &color) {
        runGuarded(m_dialogs, [this, color] { backWallColorChosen(color); });
    });
    connect(c.symbolStyle, &RadioGroup::clicked, this,
            guarded(m_dialogs, [this] { symbolStyleChosen(); }));
    connect(c.plotType, &RadioGroup::clicked, this,
            guarded(m_dialogs, [this] { plotTypeChosen(); }));
    connect(c.titlesButton, &QPushButton::clicked, this,
            guarded(m_dialogs, [this] { openStyleDialog(m_styleDialogs.titlesDialog()); }));
    connect(c.axesButton, &QPushButton::clicked, this,
            guarded(m_dialogs, [this] { openStyleDialog(m_styleDialogs.axesDialog()); }));
    connect(c.linesButton, &QPushButton::clicked, this,
            guarded(m_dialogs, [this] { openStyleDialog(m_styleDialogs.linesDialog()); }));
    // A value set from code runs these two as well, as the reset relies on.
    connect(c.symbolOutlineWidth, &QSpinBox::valueChanged, this, [this](int width) {
        runGuarded(m_dialogs, [this, width] { symbolOutlineWidthChanged(width); });
    });
    connect(c.symbolSize, &QSpinBox::valueChanged, this,
            [this](int size) { runGuarded(m_dialogs, [this, size] { symbolSizeChanged(size); }); });
}

void GraphToolsPanel::applySymbolOutlineWidthAndSize()
{
    // Needed once at start, because the constructor shows these values before connecting and so
    // their handlers never ran. With the defaults, width 1 and size 3, the data points become 2 by
    // 2 circles with 1-pixel outlines.
    applySymbolOutlineWidth(m_chart1, m_chart2, m_symbols.outlineWidth);
    applySymbolSize(m_chart1, m_chart2, m_symbols.size);
}

void GraphToolsPanel::showForGraphPage()
{
    m_controls.panel->setVisible(true);
    // The plot-type choice needs whole numbers on both axes; any other number kind on either axis
    // hides the choice and shows the note instead.
    const bool integerPlot = m_run.settings.xNumberKind == marlox::NumberKind::Integers &&
                             m_run.settings.yNumberKind == marlox::NumberKind::Integers;
    m_controls.plotType->setVisible(integerPlot);
    m_controls.plotTypeNote->setVisible(!integerPlot);
}

void GraphToolsPanel::hide()
{
    m_controls.panel->setVisible(false);
}

void GraphToolsPanel::showStandardPlot()
{
    // Picks Standard and applies it directly rather than through plotTypeChosen, so no bubbles are
    // added.
    m_controls.plotType->setItemIndex(kStandard);
    showPlotType(m_chart1, m_chart2, false);
}

void GraphToolsPanel::resetToDefaults()
{
    m_controls.plotType->setItemIndex(kStandard);
    // Cleared before the controls change, so m_symbols already holds the defaults that the
    // controls are set to below.
    m_symbols = SymbolStyle();
    // Showing a new width or size runs its handler, which applies it; applied again here, as
    // when the value shown was already the default.
    m_controls.symbolStyle->setItemIndex(kFilled);
    m_controls.symbolOutlineWidth->setValue(m_symbols.outlineWidth);
    applySymbolOutlineWidth(m_chart1, m_chart2, m_symbols.outlineWidth);
    m_controls.symbolSize->setValue(m_symbols.size);
    applySymbolSize(m_chart1, m_chart2, m_symbols.size);
    m_controls.symbolFill->setColor(m_symbols.fill);
    m_controls.symbolOutline->setColor(m_symbols.outline);
    m_controls.panelColor->setColor(kPanelColor);
    m_controls.backWallColor->setColor(kBackWallColor);
}

void GraphToolsPanel::resetZoom()
{
    m_chart1.undoZoom();
    m_chart2.undoZoom();
}

void GraphToolsPanel::zoomIn()
{
    zoomShownGraph(kLarger);
}

void GraphToolsPanel::zoomOut()
{
    zoomShownGraph(kSmaller);
}

void GraphToolsPanel::zoomShownGraph(double percent)
{
    // Each chart is checked on its own, so only a visible graph zooms and a hidden one keeps its
    // zoom.
    if (m_chart1.isVisible())
        m_chart1.zoomPercent(percent);
    if (m_chart2.isVisible())
        m_chart2.zoomPercent(percent);
}

void GraphToolsPanel::symbolFillColorChosen(const QColor &color)
{
    // Stored first, so a later switch between hollow and filled uses this fill.
    m_symbols.fill = color;
    applySymbolFill(m_chart1, m_chart2, color);
}

void GraphToolsPanel::symbolOutlineColorChosen(const QColor &color)
{
    m_symbols.outline = color;
    applySymbolOutlineColor(m_chart1, m_chart2, color);
}

void GraphToolsPanel::panelColorChosen(const QColor &color)
{
    // The panel and back-wall colours are not kept in m_symbols.
    applyPanelColor(m_chart1, m_chart2, color);
}

void GraphToolsPanel::backWallColorChosen(const QColor &color)
{
    applyBackWallColor(m_chart1, m_chart2, color);
}

void GraphToolsPanel::symbolStyleChosen()
{
    // Any index but 0 counts as filled.
    m_symbols.hollow = m_controls.symbolStyle->itemIndex() == kHollow;
    applySymbolStyle();
}

void GraphToolsPanel::applySymbolStyle()
{
    // Redone from m_symbols, so both colours are the latest ones chosen even when only the style
    // changed.
    applyHollowOrFilled(m_chart1, m_chart2, m_symbols.hollow, m_symbols.fill, m_symbols.outline);
}

void GraphToolsPanel::symbolOutlineWidthChanged(int width)
{
    // Stored so that applySymbolOutlineWidthAndSize and a later reset start from the width shown.
    m_symbols.outlineWidth = width;
    applySymbolOutlineWidth(m_chart1, m_chart2, width);
}

void GraphToolsPanel::symbolSizeChanged(int size)
{
    m_symbols.size = size;
    applySymbolSize(m_chart1, m_chart2, size);
}

void GraphToolsPanel::plotTypeChosen()
{
    // Any item but Standard is the bubble plot; choosing it adds bubbles at most once until the
    // panel forgets them.
    const bool bubblePlot = m_controls.plotType->itemIndex() != kStandard;
    showPlotType(m_chart1, m_chart2, bubblePlot);
    if (bubblePlot)
        addBubblesOnce();
}

void GraphToolsPanel::addBubblesOnce()
{
    // A later choice of the bubble plot only shows the bubbles already added, so none are added
    // twice.
    if (m_bubblesPlotted)
        return;
    const marlox::BubbleTable &bubbles = m_run.bubbles;
    // Hollow or filled is applied again first, so the bubbles take the current series colour and
    // fill.
    applySymbolStyle();
    Series &cutScoreBubbles = m_chart2.series(Chart2Series::Bubbles);
    Series &scatterBubbles = m_chart1.series(Chart1Series::Bubbles);
    // The table counts from 1: distinctXCount x values, each with distinctYCount[i] y values. With
    // distinctXCount 2 and counts 3 and 1, each graph gets 4 bubbles, each at (distinctX[i],
    // distinctY[i][j]) and sized by bubbleRadius[i][j].
    for (int i = 1; i <= bubbles.distinctXCount; ++i) {
        for (int j = 1; j <= bubbles.distinctYCount[i]; ++j) {
            cutScoreBubbles.addBubble(bubbles.distinctX[i], bubbles.distinctY[i][j],
                                      bubbles.bubbleRadius[i][j]);
            scatterBubbles.addBubble(bubbles.distinctX[i], bubbles.distinctY[i][j],
                                     bubbles.bubbleRadius[i][j]);
        }
    }
    m_bubblesPlotted = true;
}

void GraphToolsPanel::forgetPlottedBubbles()
{
    // The next choice of the bubble plot adds the table's bubbles anew.
    m_bubblesPlotted = false;
}

void GraphToolsPanel::openStyleDialog(QDialog &dialog)
{
    // Each style dialog is shown through the dialog service's showModal; the panel reads nothing
    // back from it.
    m_dialogs.showModal(dialog);
}
