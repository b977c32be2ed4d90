// The lines dialog: colour, width, visibility and dash style of the seven lines the program draws.
// The fit line and the ellipse are on both graphs (the scatterplot first); the two cut lines and
// the three above-cut regression lines are on the cut-score graph only. Every change takes effect
// at once and nothing is read back from the series. A visibility or dash box runs its handler
// whenever its state changes, by a click or from code, so a run that ticks a clear box shows its
// line again.
#pragma once

#include "ui/platform/working_dialog.h"

#include <QList>
#include <memory>

namespace Ui {
class LinesDialog;
}
class ColorPicker;
class IntSpinEdit;
class QCheckBox;
class Series;

class LinesDialog : public WorkingDialog
{
    Q_OBJECT

public:
    // The rows, top to bottom.
    enum class Line { FitLine, Ellipse, AboveX, AboveY, AboveXY, YCut, XCut };

    explicit LinesDialog(QWidget *parent = nullptr);
    ~LinesDialog() override;

    // A row's controls, for the run, the reset and tests.
    ColorPicker *colorSelector(Line line) const;
    IntSpinEdit *widthEdit(Line line) const;
    QCheckBox *visibleBox(Line line) const;
    QCheckBox *dashBox(Line line) const;
    // The series of a row, Chart1's first.
    QList<Series *> seriesOf(Line line) const;

    // The main window's reset: every row back to its default colour, width, visibility and dash
    // style, applied to the series.
    void resetToDefaults();

public slots:
    void FormActivate();
    void Panel3MouseDown();

    void mainline_colorSelectColor();
    void ellipse_colorSelectColor();
    void aboveX_colorSelectColor();
    void AboveY_colorSelectColor();
    void AboveXY_colorSelectColor();
    void Ycutline_colorSelectColor();
    void Xcutline_colorSelectColor();

    void mainline_widthChange();
    void ellipse_widthChange();
    void AboveX_widthChange();
    void AboveY_widthChange();
    void AboveXY_widthChange();
    void Ycut_widthChange();
    void Xcut_widthChange();

    void mainlineboxClick();
    void ellipseboxClick();
    void AboveXboxClick();
    void AboveYboxClick();
    void AboveXYboxClick();
    void YcutboxClick();
    void XcutboxClick();

    void main_dashClick();
    void ellipse_dashClick();
    void AboveX_dashClick();
    void AboveY_dashClick();
    void AboveXY_dashClick();
    void Ycut_dashClick();
    void xcut_dashClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Row
    {
        ColorPicker *color;
        IntSpinEdit *width;
        QCheckBox *visible;
        QCheckBox *dash;
    };
    const Row &row(Line line) const;
    void connectRow(Line line, void (LinesDialog::*colorHandler)(), void (LinesDialog::*widthHandler)(),
                    void (LinesDialog::*visibleHandler)(), void (LinesDialog::*dashHandler)());
    void applyColor(Line line);
    void applyWidth(Line line);
    void applyVisible(Line line);
    void applyDash(Line line);

    std::unique_ptr<Ui::LinesDialog> ui;
    QList<Row> m_rows;
};

// The lines dialog, created once at start right after the main window.
extern LinesDialog *Form4;
