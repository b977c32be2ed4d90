// The style-dialog link that the main window hands to its parts when it builds them: the dialogs
// plug in only after the window exists, so the parts hold this relay, which passes every call on
// to the link installed at the time, or behaves as the neutral link while none is.
#pragma once

#include "ui/shared/style_dialog_link.h"

class StyleDialogRelay final : public StyleDialogLink
{
public:
    // The link that receives the calls; nullptr for the neutral behaviour.
    void setTarget(StyleDialogLink *target) { m_target = target ? target : &m_neutral; }

    void showRunTitles(const QString &graphTitle, const QString &xAxisTitle,
                       const QString &yAxisTitle) override
    {
        m_target->showRunTitles(graphTitle, xAxisTitle, yAxisTitle);
    }
    bool holdsAxis(Qt::Orientation axis) const override { return m_target->holdsAxis(axis); }
    marlox::AxisEdits axisEdits(Qt::Orientation axis) const override
    {
        return m_target->axisEdits(axis);
    }
    void setAxisIncrementEdit(Qt::Orientation axis, double increment) override
    {
        m_target->setAxisIncrementEdit(axis, increment);
    }
    void setAxisRangeEdits(Qt::Orientation axis, double min, double max, bool showValid) override
    {
        m_target->setAxisRangeEdits(axis, min, max, showValid);
    }
    void releaseAxes() override { m_target->releaseAxes(); }
    void resetStyles() override { m_target->resetStyles(); }
    void tickLineBox(LineBox box) override { m_target->tickLineBox(box); }

private:
    StyleDialogLink m_neutral;
    StyleDialogLink *m_target = &m_neutral;
};
