/*
 * Carries the StyleDialogLink calls into the three dialogs, which it holds by reference and which
 * must outlive it. Run titles go straight into the titles dialog's edits and axis requests into
 * the axes dialog's boxes. A LineBox is translated into the lines dialog's Line before that line's
 * visibility box is ticked.
 */
#include "ui/graphs/style_dialogs_adapter.h"

#include "ui/graphs/axes_dialog.h"
#include "ui/graphs/lines_dialog.h"
#include "ui/graphs/titles_dialog.h"
#include "ui/platform/float_spin_edit.h"
#include "ui/platform/preview_edit.h"

#include <QCheckBox>

StyleDialogsAdapter::StyleDialogsAdapter(TitlesDialog &titles, AxesDialog &axes, LinesDialog &lines)
    : m_titles(titles), m_axes(axes), m_lines(lines)
{}

void StyleDialogsAdapter::showRunTitles(const QString &graphTitle, const QString &xAxisTitle,
                                        const QString &yAxisTitle)
{
    // The run's order: main title, then the left axis, then the bottom axis.
    m_titles.edit(TitlesDialog::Row::Title)->setText(graphTitle);
    // Each setText that changes an edit's text marks that row pending through the titles dialog's
    // textChanged connection; the dialog's stored titles and the graphs are left as they are until
    // the row is confirmed.
    m_titles.edit(TitlesDialog::Row::YAxis)->setText(yAxisTitle);
    m_titles.edit(TitlesDialog::Row::XAxis)->setText(xAxisTitle);
}

bool StyleDialogsAdapter::holdsAxis(Qt::Orientation axis) const
{
    return m_axes.holdsAxis(axis);
}

marlox::AxisEdits StyleDialogsAdapter::axisEdits(Qt::Orientation axis) const
{
    return {m_axes.minimumBox(axis)->value(), m_axes.maximumBox(axis)->value(),
            m_axes.incrementSpin(axis)->value()};
}

void StyleDialogsAdapter::setAxisIncrementEdit(Qt::Orientation axis, double increment)
{
    // Writes only the increment box through setValueFromCode.
    m_axes.incrementSpin(axis)->setValueFromCode(increment);
}

void StyleDialogsAdapter::setAxisRangeEdits(Qt::Orientation axis, double min, double max,
                                            bool showValid)
{
    m_axes.minimumBox(axis)->setValueFromCode(min);
    m_axes.maximumBox(axis)->setValueFromCode(max);
    if (showValid) {
        m_axes.minimumBox(axis)->setColors(Qt::white, Qt::black);
        m_axes.maximumBox(axis)->setColors(Qt::white, Qt::black);
    }
}

void StyleDialogsAdapter::tickLineBox(LineBox box)
{
    // LineBox and Line name the same seven lines but are separate enums, so each case maps by
    // name, not by value.
    const auto line = [box] {
        switch (box) {
        case LineBox::FitLine:
            return LinesDialog::Line::FitLine;
        case LineBox::Ellipse:
            return LinesDialog::Line::Ellipse;
        case LineBox::XCut:
            return LinesDialog::Line::XCut;
        case LineBox::YCut:
            return LinesDialog::Line::YCut;
        case LineBox::AboveX:
            return LinesDialog::Line::AboveX;
        case LineBox::AboveY:
            return LinesDialog::Line::AboveY;
        case LineBox::AboveXY:
            return LinesDialog::Line::AboveXY;
        }
        // Reached only by a value outside LineBox, which falls back to the fit line.
        return LinesDialog::Line::FitLine;
    }();
    // Ticking a clear box runs its handler, which shows the line again; a ticked box stays.
    m_lines.visibleBox(line)->setChecked(true);
}

void StyleDialogsAdapter::releaseAxes()
{
    m_axes.releaseAxes();
}

void StyleDialogsAdapter::resetStyles()
{
    m_titles.resetToDefaults();
    m_axes.resetToDefaults();
    m_lines.resetToDefaults();
}
