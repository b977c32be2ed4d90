/*
 * Adapts the three style dialogs to the StyleDialogLink interface. It writes the run's titles into
 * the titles dialog, reads and sets the axes dialog's range and increment boxes, reads and clears
 * that dialog's two hold flags, ticks the lines dialog's visibility boxes, and resets all three
 * dialogs. It keeps references only, so the dialogs must outlive it.
 */
#include "graphs/style_dialogs_link.h"

#include "graphs/Marlox_Unit2.h"
#include "graphs/Marlox_Unit3.h"
#include "graphs/Marlox_Unit4.h"
#include "platform/float_spin_edit.h"
#include "platform/preview_edit.h"

#include <QCheckBox>

StyleDialogsLink::StyleDialogsLink(TForm2 &titles, TForm3 &axes, TForm4 &lines)
    : m_titles(titles), m_axes(axes), m_lines(lines)
{}

void StyleDialogsLink::showRunTitles(const QString &graphTitle, const QString &xAxisTitle,
                                     const QString &yAxisTitle)
{
    // The run's order: main title, then the left axis, then the bottom axis.
    m_titles.edit(TForm2::Row::Title)->setText(graphTitle);
    m_titles.edit(TForm2::Row::YAxis)->setText(yAxisTitle);
    m_titles.edit(TForm2::Row::XAxis)->setText(xAxisTitle);
}

bool StyleDialogsLink::holdsAxis(Qt::Orientation axis) const
{
    // Horizontal reads xchange, and any other orientation reads ychange; releaseAxes clears both.
    return axis == Qt::Horizontal ? m_axes.xchange : m_axes.ychange;
}

marlox::AxisEdits StyleDialogsLink::axisEdits(Qt::Orientation axis) const
{
    // Returned in the order minimum, maximum, increment, each read from the box for that axis.
    return {m_axes.minimumBox(axis)->value(), m_axes.maximumBox(axis)->value(),
            m_axes.incrementSpin(axis)->value()};
}

void StyleDialogsLink::setAxisIncrementEdit(Qt::Orientation axis, double increment)
{
    // Set through setValueFromCode, as the range boxes below are.
    m_axes.incrementSpin(axis)->setValueFromCode(increment);
}

void StyleDialogsLink::setAxisRangeEdits(Qt::Orientation axis, double min, double max,
                                         bool showValid)
{
    m_axes.minimumBox(axis)->setValueFromCode(min);
    m_axes.maximumBox(axis)->setValueFromCode(max);
    // Without showValid the boxes keep whatever colours they already had.
    if (showValid) {
        m_axes.minimumBox(axis)->setColors(Qt::white, Qt::black);
        m_axes.maximumBox(axis)->setColors(Qt::white, Qt::black);
    }
}

void StyleDialogsLink::tickLineBox(LineBox box)
{
    // Maps each LineBox one to one onto the lines dialog's Line.
    const auto line = [box] {
        switch (box) {
        case LineBox::FitLine:
            return TForm4::Line::FitLine;
        case LineBox::Ellipse:
            return TForm4::Line::Ellipse;
        case LineBox::XCut:
            return TForm4::Line::XCut;
        case LineBox::YCut:
            return TForm4::Line::YCut;
        case LineBox::AboveX:
            return TForm4::Line::AboveX;
        case LineBox::AboveY:
            return TForm4::Line::AboveY;
        case LineBox::AboveXY:
            return TForm4::Line::AboveXY;
        }
        // Reached only for a value outside the enum's listed cases.
        return TForm4::Line::FitLine;
    }();
    // Ticking a clear box runs its handler, which shows the line again; a ticked box stays.
    m_lines.visibleBox(line)->setChecked(true);
}

void StyleDialogsLink::releaseAxes()
{
    m_axes.xchange = false;
    m_axes.ychange = false;
}

void StyleDialogsLink::resetStyles()
{
    m_titles.resetToDefaults();
    m_axes.resetToDefaults();
    m_lines.resetToDefaults();
}
