#include "ui/graphs/style_dialogs.h"

#include "ui/graphs/axes_dialog.h"
#include "ui/graphs/titles_dialog.h"
#include "ui/platform/float_spin_edit.h"
#include "ui/platform/preview_edit.h"

#include <QCheckBox>

StyleDialogs::StyleDialogs(TitlesDialog &titles, AxesDialog &axes, LinesDialog &lines)
    : m_titles(titles), m_axes(axes), m_lines(lines)
{}

void StyleDialogs::showRunTitles(const QString &graphTitle, const QString &xAxisTitle,
                                 const QString &yAxisTitle)
{
    // The run's order: main title, then the left axis, then the bottom axis.
    m_titles.edit(TitlesDialog::Row::Title)->setText(graphTitle);
    m_titles.edit(TitlesDialog::Row::YAxis)->setText(yAxisTitle);
    m_titles.edit(TitlesDialog::Row::XAxis)->setText(xAxisTitle);
}

bool StyleDialogs::holdsAxis(Qt::Orientation axis) const
{
    return m_axes.holdsAxis(axis);
}

marlox::AxisEdits StyleDialogs::axisEdits(Qt::Orientation axis) const
{
    return {m_axes.minimumBox(axis)->value(), m_axes.maximumBox(axis)->value(),
            m_axes.incrementSpin(axis)->value()};
}

void StyleDialogs::setAxisIncrementEdit(Qt::Orientation axis, double increment)
{
    m_axes.incrementSpin(axis)->setValueFromCode(increment);
}

void StyleDialogs::setAxisRangeEdits(Qt::Orientation axis, double min, double max, bool showValid)
{
    m_axes.minimumBox(axis)->setValueFromCode(min);
    m_axes.maximumBox(axis)->setValueFromCode(max);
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
    m_titles.resetToDefaults();
    m_axes.resetToDefaults();
    m_lines.resetToDefaults();
}
