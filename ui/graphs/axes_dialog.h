// The axes dialog: font, size, colour and bold/italic of the tick labels and the legend, and the
// range and label increment of each axis, all applied at once to both graphs (the scatterplot
// first). It owns xchange and ychange: once the user fixes an axis here, "Compute" keeps that
// axis' range boxes and increment instead of its own until "Reset to defaults" or the main
// window's reset clears the flag. An invalid range pair is shown crimson, never refused.
#pragma once

#include "ui/graphs/styled_element.h"
#include "ui/platform/working_dialog.h"

#include <QList>
#include <memory>

namespace Ui {
class AxesDialog;
}
class FloatSpinEdit;
class QPushButton;

class AxesDialog : public WorkingDialog
{
    Q_OBJECT

public:
    enum class Row { XTickLabels, YTickLabels, Legend };

    explicit AxesDialog(QWidget *parent = nullptr);
    ~AxesDialog() override;

    bool xchange = false;
    bool ychange = false;

    // Controls, for the run, the reset and tests.
    const FontRow &styleControls(Row row) const;
    FloatSpinEdit *minimumBox(Qt::Orientation axis) const;
    FloatSpinEdit *maximumBox(Qt::Orientation axis) const;
    FloatSpinEdit *incrementSpin(Qt::Orientation axis) const;
    QPushButton *resetButton() const;

    // The main window's reset: default tick-label and legend styles applied to both graphs, both
    // flags cleared; the range boxes and increments stay.
    void resetToDefaults();

public slots:
    void FormCreate();
    void Panel2MouseDown();

    void xtickfontChange();
    void ytickfontChange();
    void legendfontChange();
    void xtickfontsizeChange();
    void ytickfontsizeChange();
    void legendfontsizeChange();
    void xtickcolorSelectColor();
    void ytickcolorSelectColor();
    void legendcolorSelectColor();
    void xtickboldClick();
    void ytickboldClick();
    void legendboldClick();

    void xincspinChange();
    void yincspinChange();
    void xaxisminChange();
    void xaxismaxChange();
    void yaxisminChange();
    void yaxismaxChange();
    void Setx_minmax();
    void Sety_minmax();
    void xrelease();
    void yrelease();
    void xaxisminMouseDown();
    void xaxismaxMouseDown();
    void yaxisminMouseDown();
    void yaxismaxMouseDown();
    void xaxisminKeyDown();
    void xaxismaxKeyDown();
    void yaxisminKeyDown();
    void yaxismaxKeyDown();
    void xycheck();
    void ResetminmaxClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectRow(Row row, void (AxesDialog::*fontHandler)(), void (AxesDialog::*sizeHandler)(),
                    void (AxesDialog::*colorHandler)(), void (AxesDialog::*styleHandler)());
    void connectRangeBoxes();

    bool &changeFlag(Qt::Orientation axis);
    void incrementChanged(Qt::Orientation axis);
    void rangeBoxChanged(Qt::Orientation axis, FloatSpinEdit *edited);
    void setMinMax(Qt::Orientation axis);
    void release(Qt::Orientation axis);
    void boxPressed(FloatSpinEdit *box);
    void setAxisIncrementOnGraphs(Qt::Orientation axis, double increment);

    std::unique_ptr<Ui::AxesDialog> ui;
    QList<FontRow> m_rows;
};

// The axes dialog, created once at start after the titles dialog.
extern AxesDialog *Form3;
