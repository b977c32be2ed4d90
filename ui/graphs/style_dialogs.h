// The three style dialogs as the run, the cut scores, the graph tools and the reset reach them:
// the titles dialog's edits, the axes dialog's flags and range boxes, the lines dialog's
// visibility boxes. ProgramWindows builds the dialogs on the main window's graphs first and then
// hands this to the window's parts.
#pragma once

#include "core/generation/axis_scaling.h"
#include "core/generation/run_titles.h"
#include "ui/graphs/lines_dialog.h"

#include <Qt>

class TitlesDialog;
class AxesDialog;

class StyleDialogs
{
public:
    StyleDialogs(TitlesDialog &titles, AxesDialog &axes, LinesDialog &lines);

    TitlesDialog &titlesDialog() const { return m_titles; }
    AxesDialog &axesDialog() const { return m_axes; }
    LinesDialog &linesDialog() const { return m_lines; }

    // Titles dialog: the run's titles become its titles and fill its edits.
    void showRunTitles(const marlox::GraphTitles &titles);

    // Axes dialog: whether the user holds an axis (xchange, ychange), what its edits show, what
    // a run puts into them, and the increments it keeps.
    bool holdsAxis(Qt::Orientation axis) const;
    marlox::AxisEdits axisEdits(Qt::Orientation axis) const;
    void takeRunIncrement(Qt::Orientation axis, double increment);
    const marlox::AxisIncrements &increments() const;
    void setAxisRangeEdits(Qt::Orientation axis, double min, double max, bool showValid);

    // Lines dialog: ticks a line's visibility box when it is clear; its handler shows that line
    // again.
    void tickLineBox(LinesDialog::Line line);

    // Reset to defaults: the axes dialog lets go of both axes (xchange and ychange clear), and
    // the three dialogs take their default texts, fonts, colours, widths and styles and apply
    // them to the graphs.
    void releaseAxes();
    void resetStyles();

private:
    TitlesDialog &m_titles;
    AxesDialog &m_axes;
    LinesDialog &m_lines;
};
