// The run's and the cut regressions' way into the three style dialogs: the titles dialog's edits,
// the axes dialog's flags and range boxes, the lines dialog's visibility boxes. ProgramWindows
// installs it on the main window once the dialogs exist.
#pragma once

#include "ui/shared/style_dialog_link.h"

class TitlesDialog;
class AxesDialog;
class LinesDialog;

class StyleDialogsAdapter : public StyleDialogLink
{
public:
    StyleDialogsAdapter(TitlesDialog &titles, AxesDialog &axes, LinesDialog &lines);

    void showRunTitles(const QString &graphTitle, const QString &xAxisTitle,
                       const QString &yAxisTitle) override;
    bool holdsAxis(Qt::Orientation axis) const override;
    marlox::AxisEdits axisEdits(Qt::Orientation axis) const override;
    void setAxisIncrementEdit(Qt::Orientation axis, double increment) override;
    void setAxisRangeEdits(Qt::Orientation axis, double min, double max, bool showValid) override;
    void tickLineBox(LineBox box) override;
    void releaseAxes() override;
    void resetStyles() override;

private:
    TitlesDialog &m_titles;
    AxesDialog &m_axes;
    LinesDialog &m_lines;
};
