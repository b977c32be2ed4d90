// The graph tools beside the two graph pages: zoom, the symbols' colours, style, outline width
// and size, the colours around and inside the plot, the switch between the standard plot and the
// frequency-bubble plot of an all-integer sample, and the buttons that open the three style
// dialogs. Every change goes to both graphs (chart1 the scatterplot, chart2 the cut-score graph).
//
// Controls: graphtools and the controls inside it (graphtype to editgraphlines).
#pragma once

#include <QColor>
#include <QObject>

class Chart;
class DialogService;
class QDialog;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QWidget;
class ColorPicker;
class RadioGroup;
class WrappingButton;
struct RunState;
class StyleDialogs;

class GraphToolsPanel : public QObject
{
    Q_OBJECT

public:
    struct Controls
    {
        QWidget *panel;
        RadioGroup *plotType;
        QLabel *plotTypeNote;
        QPushButton *zoomInButton;
        QPushButton *zoomOutButton;
        QPushButton *resetZoomButton;
        ColorPicker *symbolFill;
        ColorPicker *symbolOutline;
        RadioGroup *symbolStyle;
        QSpinBox *symbolOutlineWidth;
        QSpinBox *symbolSize;
        ColorPicker *panelColor;
        ColorPicker *backWallColor;
        QGroupBox *dialogButtonGroup;
        WrappingButton *titlesButton;
        WrappingButton *axesButton;
        WrappingButton *linesButton;
    };

    // Designs and connects the controls; the graphs need not be designed yet. The run state
    // gives the axis types and the bubble table; the three dialog buttons open the style dialogs.
    GraphToolsPanel(const Controls &controls, Chart &chart1, Chart &chart2, const RunState &run,
                    DialogService &dialogs, StyleDialogs &styleDialogs);

    // Puts the symbols' outline width and size on both graphs; start-up does it once the graphs
    // are designed.
    void applySymbolOutlineWidthAndSize();

    // The panel beside a graph page: the plot type choice when both axes hold whole numbers,
    // the note otherwise.
    void showForGraphPage();
    void hide();

    // "Standard" chosen without its handler, bubbles off and data points on, on both graphs.
    void showStandardPlot();
    // Whether the bubble plot has added the bubbles of the current sample to both graphs; a run
    // clears the graphs and has the panel forget them.
    bool bubblesPlotted() const { return m_bubblesPlotted; }
    void forgetPlottedBubbles();

    // The main window's reset: the plot type, the symbol style, width, size and colours back to
    // their defaults; the outline width and size go to the graphs, the colours only show.
    void resetToDefaults();

    void resetZoom();
    void zoomIn();
    void zoomOut();

private:
    void connectControls();
    void showSymbolStyle();
    void zoomShownGraph(double percent);
    void symbolFillColorChosen(const QColor &color);
    void symbolOutlineColorChosen(const QColor &color);
    void panelColorChosen(const QColor &color);
    void backWallColorChosen(const QColor &color);
    void symbolStyleChosen();
    void applySymbolStyle();
    void symbolOutlineWidthChanged(int width);
    void symbolSizeChanged(int size);
    void plotTypeChosen();
    void addBubblesOnce();
    void openStyleDialog(QDialog &dialog);

    // What the symbol controls show; hollow or filled needs both colours.
    struct SymbolStyle
    {
        QColor fill = Qt::black;
        QColor outline = Qt::black;
        bool hollow = false;
        int outlineWidth = 1;
        int size = 3;
    };

    Controls m_controls;
    Chart &m_chart1;
    Chart &m_chart2;
    const RunState &m_run;
    DialogService &m_dialogs;
    SymbolStyle m_symbols;
    bool m_bubblesPlotted = false; // bubble_sig
    StyleDialogs &m_styleDialogs;
};
