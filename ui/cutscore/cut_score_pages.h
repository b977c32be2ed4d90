// The cut scores on the pages "Cut-Score Graphics" and "Cut-Score Consequences": the cuts on X and
// Y, held in the run's CutState, which only this class writes (the value boxes only show the
// cuts), their lines and the regression lines
// of the cases above them on the cut-score graph, and the consequences table they fill.
//
// Each page has a toolbar with a switch and a value box per axis and a "Sticky" switch; both
// toolbars always show the same state. A check box runs its handler whenever its state changes,
// from code too, but a switch set to follow its twin on the other page runs nothing, so one click
// switches a cut once; value boxes set from code run nothing. Both value boxes of an axis turn
// crimson while their value lies outside the observed range of the current sample, whichever of
// the two changed last.
//
// A change of a cut sums the subsets in one pass (CutPass): for a large sample on a worker, while
// the cut controls stay usable. A cut changed during a pass is summed by the next one and only
// the sums of the latest cuts are shown.
//
// Controls: cutToolbar (xcutbox, xcut, ycutbox, ycut, sticky), cutToolbar2 (the same with 2).
// Every value box takes values down to -99999999 and up to 99999999, but xcut2 up to 999999999.
#pragma once

#include "core/app/run_state.h"
#include "ui/cutscore/consequences_table.h"
#include "ui/cutscore/cut_pass.h"
#include "ui/graphs/style_dialogs.h"

#include <QObject>

class Chart;
class DialogService;
class FloatSpinEdit;
class PageTabs;
class QCheckBox;
class RunActivity;
class SaveAndPrintEntries;
class Series;

class CutScorePages : public QObject
{
    Q_OBJECT

public:
    struct CutToolbar
    {
        QCheckBox *xSwitch;
        FloatSpinEdit *xValue;
        QCheckBox *ySwitch;
        FloatSpinEdit *yValue;
        QCheckBox *sticky;
    };
    struct Widgets
    {
        CutToolbar graphPage;        // xcutbox, xcut, ycutbox, ycut, sticky
        CutToolbar consequencesPage; // xcutbox2, xcut2, ycutbox2, ycut2, sticky2
        ConsequencesTable::Widgets table;
    };

    // Writes only the cuts; reads the sample and its statistics from the run.
    CutScorePages(const Widgets &widgets, CutState &cuts, const RunState &run, Chart &cutScoreGraph,
                  StyleDialogs &styleDialogs, PageTabs &tabs, SaveAndPrintEntries &entries,
                  DialogService &dialogs, QObject *parent = nullptr);
    ~CutScorePages() override;

    // Before a new run: every cut that "Sticky" does not keep is switched off, and "Sticky" too
    // when no cut is left.
    void dropCutsNotKept();
    // After a new run: the kept cuts drawn and their consequences computed for the new sample.
    void redrawKeptCuts();
    // Every cut switched off and the consequences table emptied.
    void resetToDefaults();

    // While a pass runs on the worker the activity's controls are held, all but the cut controls.
    void holdDuringPasses(RunActivity &activity);
    CutPass &pass() { return m_pass; }

private:
    enum class Axis { X, Y };
    enum class Page { Graph, Consequences };

    void designCutControls();
    void connectCutControls();

    // Handlers of the switches and value boxes.
    void switchCut(Axis axis);
    void switchCutOnConsequencesPage(Axis axis);
    void cutTyped(Axis axis, Page page, double value);
    void copySticky(Page from);

    // A changed cut of the axis asks for its regression (and the both-cuts one while both cuts
    // are on), for the cuts as they are now; they run once the pass has summed them.
    void regressAfterCutChange(Axis axis);
    void sumRequestedCuts();
    void sumsArrived(const marlox::SumsOfSubsets &sums);

    // The subsets above the X cut, the Y cut and both: counted, summed up and drawn.
    void regressAboveCut(Axis axis, const marlox::CutInputs &inputs,
                         const marlox::SumsOfSubsets &sums);
    void regressAboveBothCuts(const marlox::CutInputs &inputs, const marlox::SumsOfSubsets &sums);
    marlox::CutInputs cutInputs() const;
    void applyCutRegression(const marlox::CutRegression &result, LinesDialog::Line box);

    void switchCutOff(Axis axis);
    void drawCutLine(Axis axis, double cut);
    // Both value boxes of the axis crimson while the value they show lies outside the current
    // sample's observed range, white otherwise; called whenever the value or the range changes.
    void colorByObservedRange(Axis axis);
    void setConsequencesTabShown(bool shown);

    const CutToolbar &toolbar(Page page) const;
    QCheckBox *cutSwitch(Axis axis, Page page) const;
    FloatSpinEdit *valueBox(Axis axis, Page page) const;
    double &cut(Axis axis);
    bool &cutSet(Axis axis);
    bool &regressionDue(Axis axis);
    Series &cutLine(Axis axis);

    Widgets m_widgets;
    CutState &m_cuts;
    const RunState &m_run;
    Chart &m_graph;
    StyleDialogs &m_styleDialogs;
    PageTabs &m_tabs;
    SaveAndPrintEntries &m_entries;
    DialogService &m_dialogs;
    ConsequencesTable m_table;
    // Set while a switch follows its twin on the other page.
    bool m_mirroringSwitch = false;
    // The cuts the last change asked regressions for, and those the running pass sums.
    marlox::CutInputs m_requested;
    marlox::CutInputs m_summing;
    bool m_xRegressionDue = false;
    bool m_yRegressionDue = false;
    CutPass m_pass;
};
