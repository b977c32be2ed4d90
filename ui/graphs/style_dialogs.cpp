/*
 * Forwards the requests of the run, the cut scores, the graph tools and the reset to the titles,
 * axes and lines dialogs, which it holds by reference and which must therefore outlive it. Most
 * methods pass straight through; axisEdits and setAxisRangeEdits read or write the axes dialog's
 * boxes directly.
 */
#include "ui/graphs/style_dialogs.h"

#include "ui/graphs/axes_dialog.h"
#include "ui/graphs/titles_dialog.h"
#include "ui/platform/float_spin_edit.h"
#include "ui/platform/preview_edit.h"

#include <QCheckBox>

StyleDialogs::StyleDialogs(TitlesDialog &titles, AxesDialog &axes, LinesDialog &lines)
    : m_titles(titles), m_axes(axes), m_lines(lines)
{}

void StyleDialogs::showRunTitles(const marlox::GraphTitles &titles)
{
    m_titles.showRunTitles(titles);
}

bool StyleDialogs::holdsAxis(Qt::Orientation axis) const
{
    return m_axes.holdsAxis(axis);
}

marlox::AxisEdits StyleDialogs::axisEdits(Qt::Orientation axis) const
{
    // Gives the minimum, the maximum and the increment, in that order.
    return {m_axes.minimumBox(axis)->value(), m_axes.maximumBox(axis)->value(),
            m_axes.incrementSpin(axis)->value()};
}

void StyleDialogs::takeRunIncrement(Qt::Orientation axis, double increment)
{
    m_axes.takeRunIncrement(axis, increment);
}

const marlox::AxisIncrements &StyleDialogs::increments() const
{
    return m_axes.increments();
}

void StyleDialogs::setAxisRangeEdits(Qt::Orientation axis, double min, double max, bool showValid)
{
    m_axes.minimumBox(axis)->setValueFromCode(min);
    m_axes.maximumBox(axis)->setValueFromCode(max);
    // With showValid false the boxes keep whatever colours they had.
    if (showValid) {
        m_axes.minimumBox(axis)->setColors(Qt::white, Qt::black);
        m_axes.maximumBox(axis)->setColors(Qt::white, Qt::black);
    }
}

void StyleDialogs::tickLineBox(LinesDialog::Line line)
{
    // Ticking a clear box runs its handler, which shows the line again; a ticked box stays.
    m_lines.visibleBox(line)->setChecked(true);
}

void StyleDialogs::releaseAxes()
{
    m_axes.releaseAxes();
}

void StyleDialogs::resetStyles()
{
    // Resets the titles, then the axes, then the lines.
    m_titles.resetToDefaults();
    m_axes.resetToDefaults();
    m_lines.resetToDefaults();
}
