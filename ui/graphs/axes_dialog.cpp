/*
 * Sets the tick-label and legend fonts, axis increments and axis ranges of the scatterplot and the
 * cut-score graph; each increment and range change goes to both charts. Three font rows pair their
 * controls with a styled element and pass their changes to shared row helpers. The four range
 * boxes are checked in min/max pairs and turn crimson while a pair is out of order. m_increments
 * holds the run's increments and incrementCount, from which a new range derives its increment.
 * m_holdsX and m_holdsY mark an axis the user has set until a reset releases it.
 */
#include "ui/graphs/axes_dialog.h"

#include "core/app/run_state.h"
#include "ui/platform/bgr_color.h"
#include "ui/platform/chart.h"
#include "ui/platform/color_picker.h"
#include "ui/platform/float_spin_edit.h"
#include "ui/platform/font_name_box.h"
#include "ui/platform/font_size_box.h"
#include "ui/platform/gradient_panel.h"
#include "ui/platform/guarded_action.h"
#include "ui/platform/style_toggle.h"
#include "ui/platform/wrapping_button.h"
#include "ui_axes_dialog.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

namespace {

const QColor kCrimson = outOfRangeCrimson();

// These are one row's reset font and size; kResetDefaults is indexed like m_rows, in the order X
// tick labels, Y tick labels, legend.
struct RowDefaults
{
    const char *font;
    int size;
};

// What the main window's reset writes, per row; every row takes black and bold.
constexpr RowDefaults kResetDefaults[] = {
    {"Segoe UI", 10}, {"Segoe UI", 10}, {"Arial Unicode MS", 10}};

// White with black marks a box whose pair is in order; crimson with white marks one that is not.
void markValid(FloatSpinEdit *box)
{
    box->setColors(Qt::white, Qt::black);
}

void markInvalid(FloatSpinEdit *box)
{
    box->setColors(kCrimson, Qt::white);
}

} // namespace

AxesDialog::AxesDialog(const GraphPair &graphs, const marlox::SampleStatistics &statistics,
                       const QString &programTitle, DialogService &dialogs, QWidget *parent)
    : WorkingDialog(QSize(532, 280), parent), ui(std::make_unique<Ui::AxesDialog>()),
      m_graphs(graphs), m_dialogs(dialogs), m_statistics(statistics)
{
    setObjectName(QStringLiteral("AxesDialog"));
    ui->setupUi(panel());
    giveDialogService(*panel(), dialogs);
    heading()->setObjectName(QStringLiteral("AdvSmoothLabel1"));
    heading()->setText(QStringLiteral("Axis Labels, Increments, and Legend Text"));

    // styleControls indexes this list by a Row's integer value, so its order must follow the Row
    // enumeration.
    m_rows = {{ui->xtickfont, ui->xtickfontsize, ui->xtickcolor, ui->xtickbold, ui->xtickitalic,
               StyledElement::XTickLabels},
              {ui->ytickfont, ui->ytickfontsize, ui->ytickcolor, ui->ytickbold, ui->ytickitalic,
               StyledElement::YTickLabels},
              {ui->legendfont, ui->legendfontsize, ui->legendcolor, ui->legendbold,
               ui->legenditalic, StyledElement::Legend}};
    for (const FontRow &r : m_rows) {
        r.font->setFontName(QStringLiteral("Segoe UI"));
        r.font->setSizeBox(r.size);
        r.size->setFontSize(10);
        r.color->setColor(Qt::black);
        r.bold->setLetter(QStringLiteral("B"));
        r.italic->setLetter(QStringLiteral("i"));
    }
    for (FloatSpinEdit *spin : {ui->xincspin, ui->yincspin}) {
        spin->setRangeFromCode(0, 100);
        spin->setValueFromCode(0.5);
    }
    for (FloatSpinEdit *box : {ui->xaxismin, ui->xaxismax, ui->yaxismin, ui->yaxismax}) {
        // All four bounds start at 0 and are colored valid, even though 0 < 0 would fail the pair
        // check.
        box->setRangeFromCode(-9999999, 9999998);
        box->setValueFromCode(0);
        markValid(box);
    }
    for (FloatSpinEdit *spin :
         {ui->xincspin, ui->yincspin, ui->xaxismin, ui->xaxismax, ui->yaxismin, ui->yaxismax}) {
        spin->setSingleStep(1);
        spin->setShownDecimals(3);
    }

    connect(panel(), &GradientPanel::pressed, this, [this] { moveWithMouse(); });
    for (Row row : {Row::XTickLabels, Row::YTickLabels, Row::Legend})
        connectRow(row);
    connectRangeBoxes();
    connect(ui->Resetminmax, &QPushButton::clicked, this,
            guarded(m_dialogs, [this] { resetRangesToSample(); }));
    setWindowTitle(programTitle +
                   QStringLiteral(": Edit Axis Labels, Increments, and Legend Text"));
}

AxesDialog::~AxesDialog() = default;

void AxesDialog::connectRow(Row row)
{
    const FontRow &r = styleControls(row);
    const auto run = [this, row](void (AxesDialog::*handler)(Row)) {
        return guarded(m_dialogs, [this, handler, row] { (this->*handler)(row); });
    };
    connect(r.font, &FontNameBox::fontNameChanged, this, run(&AxesDialog::applyFontName));
    connect(r.size, &FontSizeBox::fontSizeChanged, this, run(&AxesDialog::applyFontSize));
    connect(r.color, &ColorPicker::colorSelected, this, run(&AxesDialog::applyColor));
    connect(r.bold, &StyleToggle::clicked, this, run(&AxesDialog::applyStyle));
    connect(r.italic, &StyleToggle::clicked, this, run(&AxesDialog::applyStyle));
}

void AxesDialog::connectRangeBoxes()
{
    for (Qt::Orientation axis : {Qt::Horizontal, Qt::Vertical}) {
        connect(incrementSpin(axis), &FloatSpinEdit::changedByUser, this,
                guarded(m_dialogs, [this, axis] { applyTypedIncrement(axis); }));
        for (FloatSpinEdit *bound : {minimumBox(axis), maximumBox(axis)})
            connect(bound, &FloatSpinEdit::changedByUser, this,
                    guarded(m_dialogs, [this, axis, bound] { applyTypedBound(axis, bound); }));
    }
    // Presses in a box: on the box itself (its arrows) and on its text field, before the key
    // reaches the text.
    for (FloatSpinEdit *box : {ui->xaxismin, ui->xaxismax, ui->yaxismin, ui->yaxismax}) {
        box->installEventFilter(this);
        box->findChild<QLineEdit *>()->installEventFilter(this);
    }
}

bool AxesDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Only mouse presses and key presses in the four bound boxes or their text fields are
    // rechecked. The event is passed on to WorkingDialog's filter in every case.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) {
        for (FloatSpinEdit *box : {ui->xaxismin, ui->xaxismax, ui->yaxismin, ui->yaxismax}) {
            if (watched != box && watched != box->findChild<QLineEdit *>())
                continue;
            runGuarded(m_dialogs, [this, box] { recheckPressedBox(box); });
            break;
        }
    }
    return WorkingDialog::eventFilter(watched, event);
}

const FontRow &AxesDialog::styleControls(Row row) const
{
    return m_rows[static_cast<int>(row)];
}
FloatSpinEdit *AxesDialog::minimumBox(Qt::Orientation axis) const
{
    return axis == Qt::Horizontal ? ui->xaxismin : ui->yaxismin;
}
FloatSpinEdit *AxesDialog::maximumBox(Qt::Orientation axis) const
{
    return axis == Qt::Horizontal ? ui->xaxismax : ui->yaxismax;
}
FloatSpinEdit *AxesDialog::incrementSpin(Qt::Orientation axis) const
{
    return axis == Qt::Horizontal ? ui->xincspin : ui->yincspin;
}
QPushButton *AxesDialog::resetButton() const
{
    return ui->Resetminmax;
}

bool AxesDialog::holdsAxis(Qt::Orientation axis) const
{
    return axis == Qt::Horizontal ? m_holdsX : m_holdsY;
}

void AxesDialog::releaseAxes()
{
    m_holdsX = false;
    m_holdsY = false;
}

bool &AxesDialog::holdFlag(Qt::Orientation axis)
{
    return axis == Qt::Horizontal ? m_holdsX : m_holdsY;
}

void AxesDialog::setAxisIncrementOnGraphs(Qt::Orientation axis, double increment)
{
    m_graphs.scatterplot.setAxisIncrement(axis, increment);
    m_graphs.cutScoreGraph.setAxisIncrement(axis, increment);
}

void AxesDialog::applyTypedIncrement(Qt::Orientation axis)
{
    // The typed increment reaches both charts but not m_increments, and the axis becomes held.
    setAxisIncrementOnGraphs(axis, incrementSpin(axis)->value());
    holdFlag(axis) = true;
}

void AxesDialog::applyTypedBound(Qt::Orientation axis, FloatSpinEdit *edited)
{
    // The negated test also rejects equal bounds, such as 3 and 3. The edited box takes focus and
    // turns crimson, the charts stay as they were, and only the edited box is recolored.
    if (!(minimumBox(axis)->value() < maximumBox(axis)->value())) {
        edited->setFocus();
        markInvalid(edited);
        return;
    }
    markValid(edited);
    applyRangeToGraphs(axis);
    fitIncrementToRange(axis);
}

void AxesDialog::applyRangeToGraphs(Qt::Orientation axis)
{
    for (Chart *chart : {&m_graphs.scatterplot, &m_graphs.cutScoreGraph})
        chart->setAxisRange(axis, minimumBox(axis)->value(), maximumBox(axis)->value());
}

// The run's increment is stored and shown without touching the charts or the hold flag.
void AxesDialog::takeRunIncrement(Qt::Orientation axis, double increment)
{
    (axis == Qt::Horizontal ? m_increments.xIncrement : m_increments.yIncrement) = increment;
    incrementSpin(axis)->setValueFromCode(increment);
}

void AxesDialog::fitIncrementToRange(Qt::Orientation axis)
{
    const int incrementCount = m_increments.incrementCount;
    // Before any run has set incrementCount there is no increment to work out;
    // the range still holds.
    if (incrementCount != 0) {
        // For example, bounds of -2 and 6 with an incrementCount of 4 give (2 + 6) / 4 = 2. The
        // spin then shows the increment the scatterplot reports.
        double &inc = axis == Qt::Horizontal ? m_increments.xIncrement : m_increments.yIncrement;
        // The sum of the bounds' sizes, not their difference, as the program always had it.
        inc = (std::abs(minimumBox(axis)->value()) + std::abs(maximumBox(axis)->value())) /
              incrementCount;
        setAxisIncrementOnGraphs(axis, inc);
        incrementSpin(axis)->setValueFromCode(m_graphs.scatterplot.axisIncrement(axis));
    }
    // The axis is held even when no increment could be worked out.
    holdFlag(axis) = true;
}

void AxesDialog::recheckPressedBox(FloatSpinEdit *box)
{
    // The pressed box turns crimson first; markValidPairs then clears both boxes of any ascending
    // pair. The box therefore stays crimson only while its own pair is out of order, such as an x
    // minimum of 5 with a maximum of 3.
    markInvalid(box);
    markValidPairs();
}

void AxesDialog::markValidPairs()
{
    if (ui->xaxismax->value() > ui->xaxismin->value()) {
        markValid(ui->xaxismin);
        markValid(ui->xaxismax);
    }
    if (ui->yaxismax->value() > ui->yaxismin->value()) {
        markValid(ui->yaxismin);
        markValid(ui->yaxismax);
    }
}

void AxesDialog::resetRangesToSample()
{
    Chart *chart1 = &m_graphs.scatterplot;
    Chart *chart2 = &m_graphs.cutScoreGraph;
    const marlox::SampleStatistics &stats = m_statistics;
    chart1->undoZoom();
    chart2->undoZoom();
    for (Chart *chart : {chart1, chart2})
        chart->setAxisRange(Qt::Horizontal, stats.minX, stats.maxX);
    for (Chart *chart : {chart1, chart2})
        chart->setAxisRange(Qt::Vertical, stats.minY, stats.maxY);
    const int incrementCount = m_increments.incrementCount;
    // This uses the same formula as fitIncrementToRange, but from the sample: a minX of 10 and a
    // maxX of 50 with an incrementCount of 8 give (50 + 10) / 8 = 7.5. Both spins show the
    // scatterplot's increments.
    if (incrementCount != 0) {
        m_increments.xIncrement = (std::abs(stats.maxX) + std::abs(stats.minX)) / incrementCount;
        setAxisIncrementOnGraphs(Qt::Horizontal, m_increments.xIncrement);
        ui->xincspin->setValueFromCode(chart1->axisIncrement(Qt::Horizontal));
        m_increments.yIncrement = (std::abs(stats.maxY) + std::abs(stats.minY)) / incrementCount;
        setAxisIncrementOnGraphs(Qt::Vertical, m_increments.yIncrement);
        ui->yincspin->setValueFromCode(chart1->axisIncrement(Qt::Vertical));
    }
    // Both axes are released, and the four boxes take the sample's bounds and turn valid without a
    // min < max check.
    releaseAxes();
    ui->xaxismin->setValueFromCode(stats.minX);
    ui->xaxismax->setValueFromCode(stats.maxX);
    ui->yaxismin->setValueFromCode(stats.minY);
    ui->yaxismax->setValueFromCode(stats.maxY);
    for (FloatSpinEdit *box : {ui->xaxismin, ui->xaxismax, ui->yaxismin, ui->yaxismax})
        markValid(box);
}

void AxesDialog::resetToDefaults()
{
    // Only the fonts, sizes and colors of the three rows and the hold flags are reset; ranges,
    // increments and box colors stay as they are.
    for (int i = 0; i < m_rows.size(); ++i)
        resetRow(m_graphs, m_rows[i], nullptr, QString::fromLatin1(kResetDefaults[i].font),
                 kResetDefaults[i].size, Qt::black);
    releaseAxes();
}

void AxesDialog::moveWithMouse()
{
    dragWindow(this);
}

void AxesDialog::applyFontName(Row row)
{
    applyRowFontName(m_graphs, styleControls(row), nullptr);
}

void AxesDialog::applyFontSize(Row row)
{
    applyRowFontSize(m_graphs, styleControls(row), nullptr);
}

void AxesDialog::applyColor(Row row)
{
    applyRowColor(m_graphs, styleControls(row), nullptr);
    panel()->setFocus();
}

void AxesDialog::applyStyle(Row row)
{
    applyRowStyle(m_graphs, styleControls(row), nullptr);
}
