// The cut controls of the main window: a switch and a value box per axis and a "Sticky" switch,
// once beside the cut-score graph and once beside the consequences grid, always showing the same
// state. A check box runs its handler whenever its state changes, from code too, so the mirrored
// switches nest one run inside the other; value boxes set from code run nothing.
#include "ui/app/main_window.h"
#include "ui/app/page_tabs.h"
#include "ui/app/save_and_print_entries.h"
#include "ui/graphs/graph_design.h"

#include "ui/platform/bgr_color.h"
#include "ui/platform/chart.h"
#include "ui/platform/float_spin_edit.h"
#include "ui/platform/guarded_action.h"
#include "ui_main_window.h"

#include <QCheckBox>

namespace {
// The X switch gives xcut2 the wider upper bound and xcut the narrower one, while the Y switch
// gives both Y boxes the narrower pair.
constexpr double kCutLowest = -99999999.0;
constexpr double kCutHighest = 99999999.0;
constexpr double kWideCutHighest = 999999999.0;
const QColor kUsableBackground = Qt::white;
const QColor kUsableText = Qt::black;
const QColor kOutOfRangeBackground = bgrColor(0x4B15F7);
const QColor kOutOfRangeText = Qt::white;

void setCutColors(FloatSpinEdit *first, FloatSpinEdit *second, bool usable)
{
    // Both boxes of one axis always get the same colours, so the graph-side and page-side boxes
    // never disagree.
    for (FloatSpinEdit *box : {first, second})
        box->setColors(usable ? kUsableBackground : kOutOfRangeBackground,
                       usable ? kUsableText : kOutOfRangeText);
}

void drawLine(Series &series, QPointF from, QPointF to)
{
    // Replaces whatever the series held with exactly the two end points.
    series.clear();
    series.addXY(from.x(), from.y());
    series.addXY(to.x(), to.y());
}
} // namespace

void MainWindow::designCutControls()
{
    // All four boxes start hidden at 0 within 0 to 100; a switch widens the range and sets the
    // mean before showing them.
    for (FloatSpinEdit *box : {ui->xcut, ui->xcut2, ui->ycut, ui->ycut2}) {
        box->setRangeFromCode(0.0, 100.0);
        box->setValueFromCode(0.0);
        box->setSingleStep(1.0);
        box->setShownDecimals(4);
        box->setVisible(false);
    }
}

void MainWindow::connectCutControls()
{
    // toggled is emitted for programmatic setChecked calls too, but only when the state actually
    // changes; the value boxes use changedByUser, which code-set values do not emit.
    connect(ui->xcutbox, &QCheckBox::toggled, this, guarded([this] { xcutboxClick(); }));
    connect(ui->ycutbox, &QCheckBox::toggled, this, guarded([this] { ycutboxClick(); }));
    connect(ui->xcutbox2, &QCheckBox::toggled, this, guarded([this] { xcutbox2Click(); }));
    connect(ui->ycutbox2, &QCheckBox::toggled, this, guarded([this] { ycutbox2Click(); }));
    connect(ui->sticky, &QCheckBox::toggled, this, guarded([this] { stickyClick(); }));
    connect(ui->sticky2, &QCheckBox::toggled, this, guarded([this] { sticky2Click(); }));
    connect(ui->xcut, &FloatSpinEdit::changedByUser, this, guarded([this] { xcutChange(); }));
    connect(ui->xcut2, &FloatSpinEdit::changedByUser, this, guarded([this] { xcut2Change(); }));
    connect(ui->ycut, &FloatSpinEdit::changedByUser, this, guarded([this] { ycutChange(); }));
    connect(ui->ycut2, &FloatSpinEdit::changedByUser, this, guarded([this] { ycut2Change(); }));
}

void MainWindow::setConsequencesTabVisible(bool visible)
{
    m_tabs->setShown(PageTabs::Page::Consequences, visible);
}

void MainWindow::enableCutScoreEntries()
{
    m_entries->setCutScoreEntriesEnabled(true);
}

void MainWindow::switchCutOff(Series &cutLine, Series &aboveLine)
{
    // The both-cuts line needs both cuts, so switching either cut off clears and hides it along
    // with the cut's own lines.
    Series &aboveBoth = ui->Chart2->series(Chart2Series::AboveBothCuts);
    for (Series *series : {&cutLine, &aboveLine, &aboveBoth})
        series->clear();
    for (Series *series : {&cutLine, &aboveLine, &aboveBoth})
        series->setActive(false);
}

void MainWindow::xcutboxClick()
{
    if (ui->xcutbox->isChecked()) {
        // Setting a box from code does not emit changedByUser, so these value changes run no cut
        // handler.
        ui->xcut->setRangeFromCode(kCutLowest, kCutHighest);
        ui->xcut->setValueFromCode(m_run.statistics.meanv1);
        ui->xcut->setVisible(true);
        ui->xcut2->setRangeFromCode(kCutLowest, kWideCutHighest);
        ui->xcut2->setValueFromCode(ui->xcut->value());
        ui->xcut2->setVisible(true);
        drawCutLine(Qt::Horizontal, ui->xcut->value());
        ui->Chart2->series(Chart2Series::XCut).setActive(true);
        // The X regression runs before the both-cuts regression, which reads the count it stores.
        xcutregression();
        if (ui->ycutbox->isChecked())
            xycutregression();
        setConsequencesTabVisible(true);
        // If xcutbox2 was unticked, this runs xcutbox2Click, whose setChecked on xcutbox changes
        // nothing, and it then calls xcutboxClick once more. That nested run finds xcutbox2
        // already ticked, so it stops there after recomputing everything a second time.
        ui->xcutbox2->setChecked(true);
        m_run.cuts.xcutchanged = true;
        enableCutScoreEntries();
    } else {
        ui->xcut->setVisible(false);
        ui->xcut2->setVisible(false);
        setConsequencesTabVisible(false);
        switchCutOff(ui->Chart2->series(Chart2Series::XCut),
                     ui->Chart2->series(Chart2Series::AboveXCut));
        // Unticking xcutbox2 runs xcutbox2Click, which is the path that hides the A to D cells,
        // then reruns this branch.
        ui->xcutbox2->setChecked(false);
        agridX_clear();
        agridXY_clear();
        m_run.cuts.xcutchanged = false;
    }
}

void MainWindow::ycutboxClick()
{
    if (ui->ycutbox->isChecked()) {
        // Both Y boxes get the same range and the Y mean, unlike X, where the page box gets the
        // wider upper bound.
        for (FloatSpinEdit *box : {ui->ycut, ui->ycut2}) {
            box->setRangeFromCode(kCutLowest, kCutHighest);
            box->setValueFromCode(m_run.statistics.meanv2);
            box->setVisible(true);
        }
        drawCutLine(Qt::Vertical, ui->ycut->value());
        ui->Chart2->series(Chart2Series::YCut).setActive(true);
        ycutregression();
        if (ui->xcutbox->isChecked())
            xycutregression();
        setConsequencesTabVisible(true);
        ui->ycutbox2->setChecked(true);
        m_run.cuts.ycutchanged = true;
        enableCutScoreEntries();
    } else {
        ui->ycut->setVisible(false);
        ui->ycut2->setVisible(false);
        setConsequencesTabVisible(false);
        switchCutOff(ui->Chart2->series(Chart2Series::YCut),
                     ui->Chart2->series(Chart2Series::AboveYCut));
        ui->ycutbox2->setChecked(false);
        m_run.cuts.ycutchanged = false;
        agridY_clear();
        agridXY_clear();
    }
}

void MainWindow::xcutbox2Click()
{
    if (ui->xcutbox2->isChecked()) {
        ui->xcutbox->setChecked(true);
    } else {
        ui->xcutbox->setChecked(false);
        // Cells A to D are hidden whenever either cut goes off, through either switch.
        Clear_dichot();
    }
    // Runs even when the setChecked above changed nothing and so emitted no toggled, keeping both
    // panels in step.
    xcutboxClick();
}

void MainWindow::ycutbox2Click()
{
    if (ui->ycutbox2->isChecked()) {
        ui->ycutbox->setChecked(true);
    } else {
        ui->ycutbox->setChecked(false);
        Clear_dichot();
    }
    ycutboxClick();
}

void MainWindow::drawCutLine(Qt::Orientation axis, double cut)
{
    // The X cut is a vertical line across the observed Y range, the Y cut a horizontal one.
    if (axis == Qt::Horizontal)
        drawLine(ui->Chart2->series(Chart2Series::XCut), {cut, m_run.statistics.minvaly},
                 {cut, m_run.statistics.maxvaly});
    else
        drawLine(ui->Chart2->series(Chart2Series::YCut), {m_run.statistics.minvalx, cut},
                 {m_run.statistics.maxvalx, cut});
}

void MainWindow::cutValueChanged(Qt::Orientation axis, double v, FloatSpinEdit *copy)
{
    const bool x = axis == Qt::Horizontal;
    FloatSpinEdit *graphBox = x ? ui->xcut : ui->ycut;
    FloatSpinEdit *pageBox = x ? ui->xcut2 : ui->ycut2;
    const double minval = x ? m_run.statistics.minvalx : m_run.statistics.minvaly;
    const double maxval = x ? m_run.statistics.maxvalx : m_run.statistics.maxvaly;
    // A cut at or above the maximum keeps no case above it. A cut below the minimum is still drawn
    // and computed but coloured out of range. With a minimum of 10 and a maximum of 50, v = 30 is
    // drawn in white, v = 5 is drawn but turned crimson by the last check, and v = 50 only updates
    // the other box and turns crimson.
    if (v < maxval) {
        setCutColors(graphBox, pageBox, true);
        drawCutLine(axis, v);
        setConsequencesTabVisible(true);
        (x ? m_run.cuts.xcutchanged : m_run.cuts.ycutchanged) = true;
        // Set from code, so the mirrored box does not call back into this handler.
        copy->setValueFromCode(v);
        if (x)
            xcutregression();
        else
            ycutregression();
        // The both-cuts regression runs only when the other axis's switch is ticked, and after
        // this axis's regression has stored its count.
        if ((x ? ui->ycutbox : ui->xcutbox)->isChecked())
            xycutregression();
    } else {
        // No case lies above it: shown, but nothing is redrawn or recomputed.
        copy->setValueFromCode(v);
        setCutColors(graphBox, pageBox, false);
    }
    if (v < minval)
        setCutColors(graphBox, pageBox, false);
}

void MainWindow::xcutChange()
{
    cutValueChanged(Qt::Horizontal, ui->xcut->value(), ui->xcut2);
}

void MainWindow::xcut2Change()
{
    cutValueChanged(Qt::Horizontal, ui->xcut2->value(), ui->xcut);
}

void MainWindow::ycutChange()
{
    cutValueChanged(Qt::Vertical, ui->ycut->value(), ui->ycut2);
}

void MainWindow::ycut2Change()
{
    cutValueChanged(Qt::Vertical, ui->ycut2->value(), ui->ycut);
}

void MainWindow::stickyClick()
{
    // The mirrored setChecked emits toggled only on a change, so the echo into sticky2Click sets
    // sticky to the state it already has and stops there.
    ui->sticky2->setChecked(ui->sticky->isChecked());
}

void MainWindow::sticky2Click()
{
    ui->sticky->setChecked(ui->sticky2->isChecked());
}

void MainWindow::dropCutsNotKept()
{
    // A cut survives a new run only when it is set and "Sticky" is checked.
    if (!(m_run.cuts.xcutchanged && ui->sticky->isChecked())) {
        ui->xcut->setVisible(false);
        ui->xcutbox->setChecked(false);
        ui->xcutbox2->setChecked(false);
    }
    if (!(m_run.cuts.ycutchanged && ui->sticky->isChecked())) {
        ui->ycut->setVisible(false);
        ui->ycutbox->setChecked(false);
        ui->ycutbox2->setChecked(false);
    }
    // Reads the flags as the handlers above left them, so Sticky is unticked only when neither cut
    // is still set.
    if (!m_run.cuts.xcutchanged && !m_run.cuts.ycutchanged)
        ui->sticky->setChecked(false);
}

void MainWindow::redrawKeptCuts()
{
    const bool sticky = ui->sticky->isChecked();
    // The switches are not toggled again, so each cut keeps the value its box already holds
    // instead of being reset to the mean.
    if (m_run.cuts.xcutchanged && sticky) {
        drawCutLine(Qt::Horizontal, ui->xcut->value());
        ui->Chart2->series(Chart2Series::XCut).setActive(true);
        xcutregression();
        setConsequencesTabVisible(true);
        m_tabs->setShown(PageTabs::Page::CutScoreGraph, true);
        m_entries->enableAll();
    }
    if (m_run.cuts.ycutchanged && sticky) {
        drawCutLine(Qt::Vertical, ui->ycut->value());
        ui->Chart2->series(Chart2Series::YCut).setActive(true);
        ycutregression();
        setConsequencesTabVisible(true);
        m_tabs->setShown(PageTabs::Page::CutScoreGraph, true);
        m_entries->enableAll();
    }
    // Runs after both single-cut regressions above, since it reads the counts they stored.
    if (m_run.cuts.xcutchanged && m_run.cuts.ycutchanged && sticky) {
        xycutregression();
        m_tabs->setShown(PageTabs::Page::Scatterplot, true);
        setConsequencesTabVisible(true);
        m_tabs->setShown(PageTabs::Page::CutScoreGraph, true);
        m_entries->enableAll();
    }
}
