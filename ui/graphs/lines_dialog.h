// The lines dialog: colour, width, visibility and dash style of the seven lines the program draws.
// The fit line and the ellipse are on both graphs (the scatterplot first); the two cut lines and
// the three above-cut regression lines are on the cut-score graph only. Every change takes effect
// at once and nothing is read back from the series. A visibility or dash box runs its handler
// whenever its state changes, by a click or from code, so a run that ticks a clear box shows its
// line again.
//
// The controls by object name, per row: colour, width, visibility and dash boxes mainline_color,
// mainline_width, mainlinebox, main_dash (fit line); ellipse_color, ellipse_width, ellipsebox,
// ellipse_dash; aboveX_color, AboveX_width, AboveXbox, AboveX_dash (regression above the X cut);
// the same with AboveY and AboveXY; Ycutline_color, Ycut_width, Ycutbox, Ycut_dash (Y cut line);
// Xcutline_color, Xcut_width, Xcutbox, xcut_dash (X cut line). The heading is AdvSmoothLabel2.
#pragma once

#include "ui/graphs/graph_design.h"
#include "ui/platform/working_dialog.h"

#include <QList>
#include <memory>

namespace Ui {
class LinesDialog;
}
class ColorPicker;
class DialogService;
class IntSpinEdit;
class QCheckBox;
class Series;

class LinesDialog : public WorkingDialog
{
    Q_OBJECT

public:
    // The rows, top to bottom.
    enum class Line { FitLine, Ellipse, AboveX, AboveY, AboveXY, YCut, XCut };

    // Its caption begins with programTitle; "More Colors..." and errors go through dialogs.
    LinesDialog(const GraphPair &graphs, const QString &programTitle, DialogService &dialogs,
                QWidget *parent = nullptr);
    ~LinesDialog() override;

    // A row's controls, for the run, the reset and tests.
    ColorPicker *colorSelector(Line line) const;
    IntSpinEdit *widthEdit(Line line) const;
    QCheckBox *visibleBox(Line line) const;
    QCheckBox *dashBox(Line line) const;
    // The series of a row, the scatterplot's first.
    QList<Series *> seriesOf(Line line) const;

    // The main window's reset: every row back to its default colour, width, visibility and dash
    // style, applied to the series.
    void resetToDefaults();

private:
    struct Row
    {
        ColorPicker *color;
        IntSpinEdit *width;
        QCheckBox *visible;
        QCheckBox *dash;
    };
    const Row &row(Line line) const;
    void connectRow(Line line);
    void moveWithMouse();
    void applyColor(Line line);
    void applyWidth(Line line);
    void applyVisible(Line line);
    void applyDash(Line line);

    std::unique_ptr<Ui::LinesDialog> ui;
    GraphPair m_graphs;
    DialogService &m_dialogs;
    QList<Row> m_rows;
};

// The lines dialog, created once at start right after the main window.
