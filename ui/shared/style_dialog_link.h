// What a run of "Compute" tells the three style dialogs and asks of them: the titles dialog's
// edits, the axes dialog's flags and range edits, the lines dialog's visibility boxes. Until the
// dialogs plug in, a run behaves as with both axis flags clear and both line boxes ticked.
#pragma once

#include "core/generation/axis_scaling.h"

#include <Qt>

class QString;

class StyleDialogLink
{
public:
    virtual ~StyleDialogLink() = default;

    // Titles dialog: the run's title texts.
    virtual void showRunTitles(const QString &graphTitle, const QString &xAxisTitle,
                               const QString &yAxisTitle)
    {
        Q_UNUSED(graphTitle);
        Q_UNUSED(xAxisTitle);
        Q_UNUSED(yAxisTitle);
    }

    // Axes dialog: whether the user holds an axis (xchange, ychange), what its edits show, and
    // what a run puts into them.
    virtual bool holdsAxis(Qt::Orientation axis) const
    {
        Q_UNUSED(axis);
        return false;
    }
    virtual marlox::AxisEdits axisEdits(Qt::Orientation axis) const
    {
        Q_UNUSED(axis);
        return {};
    }
    virtual void setAxisIncrementEdit(Qt::Orientation axis, double increment)
    {
        Q_UNUSED(axis);
        Q_UNUSED(increment);
    }
    virtual void setAxisRangeEdits(Qt::Orientation axis, double min, double max, bool showValid)
    {
        Q_UNUSED(axis);
        Q_UNUSED(min);
        Q_UNUSED(max);
        Q_UNUSED(showValid);
    }

    // Reset to defaults: the axes dialog lets go of both axes (xchange and ychange clear), and
    // the three dialogs take their default texts, fonts, colours, widths and styles and apply
    // them to the graphs.
    virtual void releaseAxes() {}
    virtual void resetStyles() {}

    // Lines dialog: tick a line's visibility box when it is clear; its handler shows that line
    // again.
    enum class LineBox { FitLine, Ellipse, XCut, YCut, AboveX, AboveY, AboveXY };
    virtual void tickLineBox(LineBox box) { Q_UNUSED(box); }
};
