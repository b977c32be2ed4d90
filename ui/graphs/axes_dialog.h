// The axes dialog: font, size, colour and bold/italic of the tick labels and the legend, and the
// range and label increment of each axis, all applied at once to both graphs (the scatterplot
// first). It owns the flags xchange and ychange (whether it holds an axis): once the user fixes
// an axis here, "Compute" keeps that axis' range boxes and increment instead of its own until
// "Reset to defaults" or the main window's reset lets go of it. An invalid range pair is shown
// crimson, never refused. A range typed or reset here works out the run's increment anew.
//
// The controls by object name: the style rows xtickfont, xtickfontsize, xtickcolor, xtickbold,
// xtickitalic (X tick labels), the same with ytick (Y tick labels) and legend (the legend); the
// label increments xincspin, yincspin; the bounds xaxismin, xaxismax, yaxismin, yaxismax; the
// button Resetminmax ("Reset to defaults"). The panel's heading is AdvSmoothLabel1.
#pragma once

#include "core/generation/axis_scaling.h"
#include "ui/graphs/graph_design.h"
#include "ui/graphs/styled_element.h"
#include "ui/platform/working_dialog.h"

#include <QList>
#include <memory>

namespace Ui {
class AxesDialog;
}
class DialogService;
class FloatSpinEdit;
class QPushButton;
namespace marlox {
struct SampleStatistics;
}

class AxesDialog : public WorkingDialog
{
    Q_OBJECT

public:
    enum class Row { XTickLabels, YTickLabels, Legend };

    // The statistics give the range "Reset to defaults" returns to; its caption begins with
    // programTitle.
    AxesDialog(const GraphPair &graphs, const marlox::SampleStatistics &statistics,
               const QString &programTitle, DialogService &dialogs, QWidget *parent = nullptr);
    ~AxesDialog() override;

    // Whether the user holds the axis (xchange, ychange); letting go clears both.
    bool holdsAxis(Qt::Orientation axis) const;
    void releaseAxes();

    // The increments as a run or this dialog last worked them out.
    const marlox::AxisIncrements &increments() const { return m_increments; }
    // A run's increment for an axis the dialog does not hold: it becomes the axis' increment
    // and goes into its increment box.
    void takeRunIncrement(Qt::Orientation axis, double increment);

    // Controls, for the run, the reset and tests.
    const FontRow &styleControls(Row row) const;
    FloatSpinEdit *minimumBox(Qt::Orientation axis) const;
    FloatSpinEdit *maximumBox(Qt::Orientation axis) const;
    FloatSpinEdit *incrementSpin(Qt::Orientation axis) const;
    QPushButton *resetButton() const;

    // The main window's reset: default tick-label and legend styles applied to both graphs, both
    // flags cleared; the range boxes and increments stay.
    void resetToDefaults();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectRow(Row row);
    void connectRangeBoxes();
    void moveWithMouse();

    void applyFontName(Row row);
    void applyFontSize(Row row);
    void applyColor(Row row);
    void applyStyle(Row row);

    bool &holdFlag(Qt::Orientation axis);
    // A typed increment goes to both graphs and holds the axis.
    void applyTypedIncrement(Qt::Orientation axis);
    // A typed bound: a valid pair goes to both graphs, fits the increment and holds the axis;
    // an invalid one marks the box.
    void applyTypedBound(Qt::Orientation axis, FloatSpinEdit *edited);
    void applyRangeToGraphs(Qt::Orientation axis);
    void fitIncrementToRange(Qt::Orientation axis);
    // A press in a bound box marks it crimson unless its pair is valid.
    void recheckPressedBox(FloatSpinEdit *box);
    void markValidPairs();
    // "Reset to defaults": the sample's range and the increments worked out from it.
    void resetRangesToSample();
    void setAxisIncrementOnGraphs(Qt::Orientation axis, double increment);

    std::unique_ptr<Ui::AxesDialog> ui;
    GraphPair m_graphs;
    marlox::AxisIncrements m_increments;
    DialogService &m_dialogs;
    const marlox::SampleStatistics &m_statistics;
    bool m_holdsX = false; // xchange
    bool m_holdsY = false; // ychange
    QList<FontRow> m_rows;
};

// The axes dialog, created once at start after the titles dialog.
