// The run's and the cut regressions' way into the three style dialogs: the titles dialog's edits,
// the axes dialog's flags and range boxes, the lines dialog's visibility boxes. ProgramWindows
// installs it on the main window once the dialogs exist.
#pragma once

#include "app/style_dialog_link.h"

class TForm2;
class TForm3;
class TForm4;

class StyleDialogsLink : public StyleDialogLink
{
public:
    StyleDialogsLink(TForm2 &titles, TForm3 &axes, TForm4 &lines);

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
    TForm2 &m_titles;
    TForm3 &m_axes;
    TForm4 &m_lines;
};
