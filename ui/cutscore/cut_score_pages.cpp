/*
 * Keeps the X and Y cuts of the graph page and the consequences page in step, and turns each cut
 * change into regressions of the cases above the cuts. Each axis has a switch and a value box on
 * both pages. The graph page's switch does the work, the consequences page's switch forwards to
 * it, and typing into either box copies the value to the other. A changed cut marks its axis as
 * due, records the requested inputs and starts a CutPass unless one is running. When sums arrive
 * for cuts that have since moved, a new pass starts; otherwise the due axes are regressed, then
 * the subset above both cuts. Results go into the shared CutState, the graph's series, the
 * line-style ticks and the consequences table. After a run, dropCutsNotKept switches off cuts that
 * are not set and sticky, and redrawKeptCuts recomputes the rest with one synchronous pass.
 */
#include "ui/cutscore/cut_score_pages.h"

#include "ui/graphs/graph_design.h"
#include "ui/platform/bgr_color.h"
#include "ui/platform/chart.h"
#include "ui/platform/float_spin_edit.h"
#include "ui/platform/guarded_action.h"
#include "ui/shared/page_tabs.h"
#include "ui/shared/save_and_print_entries.h"

#include <QCheckBox>
#include <QScopedValueRollback>
#include <algorithm>
#include <optional>
#include <utility>

using namespace marlox;

namespace {
// The range the boxes take once a cut is on. The consequences page's X box may go up to
// kWideCutHighest, but the cut itself is clamped to kCutHighest.
constexpr double kCutLowest = -99999999.0;
constexpr double kCutHighest = 99999999.0;
constexpr double kWideCutHighest = 999999999.0;
const QColor kUsableBackground = Qt::white;
const QColor kUsableText = Qt::black;
// These colors mark a cut outside its variable's observed range.
const QColor kOutOfRangeBackground = outOfRangeCrimson();
const QColor kOutOfRangeText = Qt::white;

// Which series of the cut-score graph draws the line of the cases above a cut or both cuts.
int seriesAbove(CutSubset subset)
{
    // AboveXY leaves the switch and reaches the return, so any subset other than the two
    // single-cut ones maps to AboveBothCuts.
    switch (subset) {
    case CutSubset::AboveX:
        return Chart2Series::AboveXCut;
    case CutSubset::AboveY:
        return Chart2Series::AboveYCut;
    case CutSubset::AboveXY:
        break;
    }
    return Chart2Series::AboveBothCuts;
}

void setCutColors(FloatSpinEdit *first, FloatSpinEdit *second, bool usable)
{
    for (FloatSpinEdit *box : {first, second})
        box->setColors(usable ? kUsableBackground : kOutOfRangeBackground,
                       usable ? kUsableText : kOutOfRangeText);
}

// Clearing first keeps a cut line at exactly two points.
void drawLine(Series &series, QPointF from, QPointF to)
{
    series.clear();
    series.addXY(from.x(), from.y());
    series.addXY(to.x(), to.y());
}
} // namespace

CutScorePages::CutScorePages(const Widgets &widgets, CutState &cuts, const RunState &run,
                             Chart &cutScoreGraph, StyleDialogs &styleDialogs, PageTabs &tabs,
                             SaveAndPrintEntries &entries, DialogService &dialogs, QObject *parent)
    : QObject(parent), m_widgets(widgets), m_cuts(cuts), m_run(run), m_graph(cutScoreGraph),
      m_styleDialogs(styleDialogs), m_tabs(tabs), m_entries(entries), m_dialogs(dialogs),
      m_table(widgets.table)
{
    designCutControls();
    connectCutControls();
}

CutScorePages::~CutScorePages() = default;

void CutScorePages::holdDuringPasses(RunActivity &activity)
{
    // Both toolbars' switches, boxes and sticky checkboxes, ten controls in all, stay usable while
    // a pass runs on the worker.
    QList<QWidget *> cutControls;
    for (const CutToolbar *bar : {&m_widgets.graphPage, &m_widgets.consequencesPage})
        cutControls << bar->xSwitch << bar->xValue << bar->ySwitch << bar->yValue << bar->sticky;
    m_pass.holdDuringPasses(activity, cutControls);
}

void CutScorePages::designCutControls()
{
    for (Page page : {Page::Graph, Page::Consequences}) {
        for (FloatSpinEdit *box : {valueBox(Axis::X, page), valueBox(Axis::Y, page)}) {
            // Until a cut is switched on, each box takes 0 to 100 and stays hidden; switchCut
            // widens the range.
            box->setRangeFromCode(0.0, 100.0);
            box->setValueFromCode(0.0);
            box->setSingleStep(1.0);
            box->setShownDecimals(4);
            box->setVisible(false);
        }
    }
}

void CutScorePages::connectCutControls()
{
    for (Axis axis : {Axis::X, Axis::Y}) {
        // Only the graph page's switch runs switchCut directly; the consequences page's switch
        // goes through a forwarder that avoids running it twice.
        connect(cutSwitch(axis, Page::Graph), &QCheckBox::toggled, this,
                guarded(m_dialogs, [this, axis] { switchCut(axis); }));
        connect(cutSwitch(axis, Page::Consequences), &QCheckBox::toggled, this,
                guarded(m_dialogs, [this, axis] { switchCutOnConsequencesPage(axis); }));
        for (Page page : {Page::Graph, Page::Consequences})
            connect(valueBox(axis, page), &FloatSpinEdit::changedByUser, this,
                    [this, axis, page](double value) {
                        runGuarded(m_dialogs,
                                   [this, axis, page, value] { cutTyped(axis, page, value); });
                    });
    }
    // The sticky checkboxes mirror each other. QCheckBox emits toggled only on a real change, so
    // the echo stops after one step.
    for (Page page : {Page::Graph, Page::Consequences})
        connect(toolbar(page).sticky, &QCheckBox::toggled, this,
                guarded(m_dialogs, [this, page] { copySticky(page); }));
}

const CutScorePages::CutToolbar &CutScorePages::toolbar(Page page) const
{
    return page == Page::Graph ? m_widgets.graphPage : m_widgets.consequencesPage;
}

QCheckBox *CutScorePages::cutSwitch(Axis axis, Page page) const
{
    return axis == Axis::X ? toolbar(page).xSwitch : toolbar(page).ySwitch;
}

FloatSpinEdit *CutScorePages::valueBox(Axis axis, Page page) const
{
    return axis == Axis::X ? toolbar(page).xValue : toolbar(page).yValue;
}

// These accessors return references, so callers read and write the per-axis cut state in place.
double &CutScorePages::cut(Axis axis)
{
    return axis == Axis::X ? m_cuts.xcut : m_cuts.ycut;
}

bool &CutScorePages::cutSet(Axis axis)
{
    return axis == Axis::X ? m_cuts.xCutSet : m_cuts.yCutSet;
}

bool &CutScorePages::regressionDue(Axis axis)
{
    return axis == Axis::X ? m_xRegressionDue : m_yRegressionDue;
}

Series &CutScorePages::cutLine(Axis axis)
{
    return m_graph.series(axis == Axis::X ? Chart2Series::XCut : Chart2Series::YCut);
}

void CutScorePages::setConsequencesTabShown(bool shown)
{
    m_tabs.setShown(PageTabs::Page::Consequences, shown);
}

void CutScorePages::switchCut(Axis axis)
{
    const bool x = axis == Axis::X;
    FloatSpinEdit *graphBox = valueBox(axis, Page::Graph);
    FloatSpinEdit *pageBox = valueBox(axis, Page::Consequences);
    if (cutSwitch(axis, Page::Graph)->isChecked()) {
        // A new cut starts at the sample's mean, as far as the graph page's box can hold it.
        const double mean = x ? m_run.statistics.meanX : m_run.statistics.meanY;
        // Example: a mean of 1.5e8 gives a cut of 99999999.
        cut(axis) = std::clamp(mean, kCutLowest, kCutHighest);
        graphBox->setRangeFromCode(kCutLowest, kCutHighest);
        graphBox->setValueFromCode(cut(axis));
        graphBox->setVisible(true);
        // Only the consequences page's X box takes the wider top.
        pageBox->setRangeFromCode(kCutLowest, x ? kWideCutHighest : kCutHighest);
        pageBox->setValueFromCode(cut(axis));
        pageBox->setVisible(true);
        colorByObservedRange(axis);
        drawCutLine(axis, cut(axis));
        cutLine(axis).setActive(true);
        regressAfterCutChange(axis);
        setConsequencesTabShown(true);
        {
            // While this flag is set, the consequences switch's handler returns at once instead of
            // running switchCut again. The rollback restores the flag at the end of the block.
            const QScopedValueRollback following(m_mirroringSwitch, true);
            cutSwitch(axis, Page::Consequences)->setChecked(true);
        }
        // cutSet decides whether the cut survives a new run (dropCutsNotKept, redrawKeptCuts).
        cutSet(axis) = true;
        m_entries.setCutScoreEntriesEnabled(true);
    } else {
        graphBox->setVisible(false);
        pageBox->setVisible(false);
        // The consequences tab is hidden whichever cut goes off, even while the other stays on.
        setConsequencesTabShown(false);
        switchCutOff(axis);
        {
            const QScopedValueRollback following(m_mirroringSwitch, true);
            cutSwitch(axis, Page::Consequences)->setChecked(false);
        }
        // Switched off on either page, a cut takes the cells A to D away.
        m_table.hideCells();
        // The axis's own column is emptied, and so is the both-cuts column, which needs both cuts.
        m_table.emptyColumn(x ? CutSubset::AboveX : CutSubset::AboveY);
        m_table.emptyColumn(CutSubset::AboveXY);
        cutSet(axis) = false;
    }
}

void CutScorePages::switchCutOnConsequencesPage(Axis axis)
{
    if (m_mirroringSwitch)
        return; // following the graph page's switch, which does the work
    // The graph page's switch follows and does the work, once.
    QCheckBox *graphSwitch = cutSwitch(axis, Page::Graph);
    const bool on = cutSwitch(axis, Page::Consequences)->isChecked();
    // When the switches differ, setting the graph switch emits toggled, and switchCut runs from
    // that handler. When they already match, nothing would be emitted, so switchCut is called
    // here.
    if (graphSwitch->isChecked() != on)
        graphSwitch->setChecked(on);
    else
        switchCut(axis);
}

void CutScorePages::switchCutOff(Axis axis)
{
    // Clears the axis's cut line, its own above-cut regression line and the line above both cuts,
    // then deactivates all three.
    Series &aboveLine =
        m_graph.series(seriesAbove(axis == Axis::X ? CutSubset::AboveX : CutSubset::AboveY));
    Series &aboveBoth = m_graph.series(seriesAbove(CutSubset::AboveXY));
    for (Series *series : {&cutLine(axis), &aboveLine, &aboveBoth})
        series->clear();
    for (Series *series : {&cutLine(axis), &aboveLine, &aboveBoth})
        series->setActive(false);
}

void CutScorePages::drawCutLine(Axis axis, double cut)
{
    // The X cut is a vertical line across the observed Y range, the Y cut a horizontal one.
    const SampleStatistics &s = m_run.statistics;
    // Example: an X cut of 50 with Y observed from 10 to 90 draws from (50, 10) to (50, 90).
    if (axis == Axis::X)
        drawLine(cutLine(axis), {cut, s.minY}, {cut, s.maxY});
    else
        drawLine(cutLine(axis), {s.minX, cut}, {s.maxX, cut});
}

void CutScorePages::cutTyped(Axis axis, Page page, double value)
{
    const bool x = axis == Axis::X;
    FloatSpinEdit *graphBox = valueBox(axis, Page::Graph);
    FloatSpinEdit *pageBox = valueBox(axis, Page::Consequences);
    // copy is the other page's box, which mirrors the typed value.
    FloatSpinEdit *copy = page == Page::Graph ? pageBox : graphBox;
    // The regressions take the cut as the graph page's box holds it: a larger value typed into
    // xcut2 counts as the highest that box takes.
    cut(axis) = std::clamp(value, kCutLowest, kCutHighest);
    const double maxval = x ? m_run.statistics.maxX : m_run.statistics.maxY;
    copy->setValueFromCode(value);
    colorByObservedRange(axis);
    // The typed value is tested, not the clamped cut. Example: with a maximum of 80, typing 80
    // redraws nothing, while a value below the minimum is still drawn, because every case lies
    // above it.
    if (value < maxval) {
        drawCutLine(axis, value);
        setConsequencesTabShown(true);
        cutSet(axis) = true;
        regressAfterCutChange(axis);
    }
    // Else no case lies above it: shown, but nothing is redrawn or recomputed.
}

void CutScorePages::colorByObservedRange(Axis axis)
{
    // The consequences page's box holds the value as it was given; the graph page's box may
    // hold it clamped to its narrower range.
    const double value = valueBox(axis, Page::Consequences)->value();
    const SampleStatistics &s = m_run.statistics;
    const double minval = axis == Axis::X ? s.minX : s.minY;
    const double maxval = axis == Axis::X ? s.maxX : s.maxY;
    // At or above the maximum no case lies above the cut; below the minimum every case does.
    // Before the first sample there is no range to leave.
    const bool usable = m_run.sample.size() == 0 || (minval <= value && value < maxval);
    setCutColors(valueBox(axis, Page::Graph), valueBox(axis, Page::Consequences), usable);
}

void CutScorePages::copySticky(Page from)
{
    const Page to = from == Page::Graph ? Page::Consequences : Page::Graph;
    toolbar(to).sticky->setChecked(toolbar(from).sticky->isChecked());
}

CutInputs CutScorePages::cutInputs() const
{
    // Aggregate order: X values, Y values, sample size, statistics, X cut, Y cut.
    return {m_run.sample.xValues, m_run.sample.yValues, m_run.settings.sampleSize,
            m_run.statistics,     m_cuts.xcut,          m_cuts.ycut};
}

void CutScorePages::applyCutRegression(const CutRegression &result, LinesDialog::Line box)
{
    Series &line = m_graph.series(seriesAbove(result.subset));
    // Keep leaves the line as it was drawn; Draw replaces its points and ticks the matching box in
    // the style dialog.
    switch (result.line.change) {
    case SeriesChange::Keep:
        break;
    case SeriesChange::Clear:
        // Every X value of the subset is the same: it has no regression line to draw.
        line.clear();
        line.setActive(false);
        break;
    case SeriesChange::Draw:
        line.clear();
        for (const QPointF &end : result.line.ends)
            line.addXY(end.x(), end.y());
        line.setActive(true);
        m_styleDialogs.tickLineBox(box);
        break;
    }
    // The boxes of both cut lines are ticked only when the subset above both cuts has statistics.
    if (result.statistics && result.subset == CutSubset::AboveXY) {
        m_styleDialogs.tickLineBox(LinesDialog::Line::YCut);
        m_styleDialogs.tickLineBox(LinesDialog::Line::XCut);
    }
    // The table's columns are updated for every result, whatever happened to the line.
    m_table.showColumns(result);
}

void CutScorePages::regressAfterCutChange(Axis axis)
{
    // The due flags collect across cut changes made during one pass, so a later pass regresses
    // each changed axis.
    regressionDue(axis) = true;
    // m_requested holds the latest cuts; m_summing holds those the current pass was started with.
    m_requested = cutInputs();
    // Else the running pass's sums are checked against the latest cuts when they arrive.
    if (!m_pass.isRunning())
        sumRequestedCuts();
}

void CutScorePages::sumRequestedCuts()
{
    // The copy keeps the pass's inputs fixed while m_requested moves on; sumsArrived compares the
    // two.
    m_summing = m_requested;
    m_pass.start(m_summing, [this](const SumsOfSubsets &sums) {
        runGuarded(m_dialogs, [this, &sums] { sumsArrived(sums); });
    });
}

void CutScorePages::sumsArrived(const SumsOfSubsets &sums)
{
    // A cut changed during the pass: only the latest cuts' sums are shown.
    if (m_requested.xcut != m_summing.xcut || m_requested.ycut != m_summing.ycut) {
        sumRequestedCuts();
        return;
    }
    // A cut switched off meanwhile keeps its lines and columns empty.
    bool regressed = false;
    for (Axis axis : {Axis::X, Axis::Y}) {
        // exchange clears the flag even when the switch is now off, so a cut switched off during
        // the pass is not regressed later.
        if (std::exchange(regressionDue(axis), false) &&
            cutSwitch(axis, Page::Graph)->isChecked()) {
            regressAboveCut(axis, m_summing, sums);
            regressed = true;
        }
    }
    // The subset above both cuts is recomputed only when a single-cut regression ran now and both
    // switches are on. It reads the counts just stored in CutState.
    if (regressed && cutSwitch(Axis::X, Page::Graph)->isChecked() &&
        cutSwitch(Axis::Y, Page::Graph)->isChecked())
        regressAboveBothCuts(m_summing, sums);
}

void CutScorePages::regressAboveCut(Axis axis, const CutInputs &inputs, const SumsOfSubsets &sums)
{
    CutState &cuts = m_cuts;
    if (axis == Axis::X) {
        const CutRegression result = xCutRegression(inputs, sums);
        // The count is always stored. The statistics and the X shares replace earlier values only
        // when present. Only X has shares, which regressAboveBothCuts reads later.
        cuts.casesAboveX = result.count;
        if (result.statistics)
            cuts.aboveX = result.statistics;
        if (result.observedShareAboveX)
            cuts.observedShareAboveX = *result.observedShareAboveX;
        if (result.expectedShareAboveX)
            cuts.expectedShareAboveX = *result.expectedShareAboveX;
        applyCutRegression(result, LinesDialog::Line::AboveX);
    } else {
        const CutRegression result = yCutRegression(inputs, sums);
        cuts.casesAboveY = result.count;
        if (result.statistics)
            cuts.aboveY = result.statistics;
        applyCutRegression(result, LinesDialog::Line::AboveY);
    }
}

void CutScorePages::regressAboveBothCuts(const CutInputs &inputs, const SumsOfSubsets &sums)
{
    CutState &cuts = m_cuts;
    // For an axis that was not due, soFar carries the values of its last regression.
    const AboveCutsSoFar soFar{cuts.casesAboveX, cuts.casesAboveY, cuts.observedShareAboveX,
                               cuts.expectedShareAboveX};
    const CutRegression result = xYCutRegression(inputs, soFar, sums);
    cuts.casesAboveXY = result.count;
    if (result.statistics)
        cuts.aboveXY = result.statistics;
    applyCutRegression(result, LinesDialog::Line::AboveXY);
    // The four dichotomy cells get their counts along with the sample size and the number of cases
    // above the Y cut.
    if (result.dichot)
        m_table.showCells(*result.dichot, m_run.settings.sampleSize, cuts.casesAboveY);
    else
        m_table.emptyCells(); // too few cases: the cells keep no count of an earlier cut or sample
}

void CutScorePages::dropCutsNotKept()
{
    // A cut survives a new run only when it is set and "Sticky" is checked.
    QCheckBox *sticky = m_widgets.graphPage.sticky;
    for (Axis axis : {Axis::X, Axis::Y}) {
        // Unchecking the graph switch runs switchCut through its signal, which clears the lines
        // and columns and resets cutSet. The consequences page's box is hidden there when the cut
        // was on.
        if (!(cutSet(axis) && sticky->isChecked())) {
            valueBox(axis, Page::Graph)->setVisible(false);
            cutSwitch(axis, Page::Graph)->setChecked(false);
            cutSwitch(axis, Page::Consequences)->setChecked(false);
        }
    }
    // Once neither cut remains set, sticky is unchecked too, and the other page's checkbox follows
    // through copySticky.
    if (!m_cuts.xCutSet && !m_cuts.yCutSet)
        sticky->setChecked(false);
}

void CutScorePages::redrawKeptCuts()
{
    const bool sticky = m_widgets.graphPage.sticky->isChecked();
    // Summed once, and only when a cut is kept.
    std::optional<SumsOfSubsets> summed;
    // The sums are computed on this thread at the first call, not through CutPass, and up to three
    // regressions share them.
    const auto sums = [&]() -> const SumsOfSubsets & {
        if (!summed)
            summed = sumsOfSubsets(cutInputs());
        return *summed;
    };
    for (Axis axis : {Axis::X, Axis::Y}) {
        // The new sample has a range of its own.
        colorByObservedRange(axis);
        // The graph page's sticky checkbox is the one read here; copySticky keeps the consequences
        // page's checkbox equal to it.
        if (cutSet(axis) && sticky) {
            drawCutLine(axis, cut(axis));
            cutLine(axis).setActive(true);
            regressAboveCut(axis, cutInputs(), sums());
            setConsequencesTabShown(true);
            m_tabs.setShown(PageTabs::Page::CutScoreGraph, true);
            m_entries.enableAll();
        }
    }
    // The scatterplot tab is shown only when both cuts are kept.
    if (m_cuts.xCutSet && m_cuts.yCutSet && sticky) {
        regressAboveBothCuts(cutInputs(), sums());
        m_tabs.setShown(PageTabs::Page::Scatterplot, true);
        setConsequencesTabShown(true);
        m_tabs.setShown(PageTabs::Page::CutScoreGraph, true);
        m_entries.enableAll();
    }
}

void CutScorePages::resetToDefaults()
{
    m_table.emptyAll();
    // The set flags are cleared first. Switches that were on still run switchCut through toggled;
    // switches already off emit nothing.
    m_cuts.xCutSet = false;
    m_cuts.yCutSet = false;
    const CutToolbar &graph = m_widgets.graphPage;
    const CutToolbar &page = m_widgets.consequencesPage;
    for (QCheckBox *box :
         {graph.xSwitch, page.xSwitch, graph.ySwitch, page.ySwitch, graph.sticky, page.sticky})
        box->setChecked(false);
    for (FloatSpinEdit *box : {graph.xValue, page.xValue, graph.yValue, page.yValue})
        box->setVisible(false);
    // The boxes keep their values. With no sample yet, both axes get the usable colors.
    for (Axis axis : {Axis::X, Axis::Y})
        colorByObservedRange(axis);
    m_table.hideCells();
}
