/*
 * Builds the lines dialog's seven rows, each a colour picker, width edit, visibility box and dash
 * box, and connects every control so that a change is written at once to the series its row draws.
 * The rows, kDefaults and the Line enum share one order, so a Line's integer value indexes both
 * m_rows and kDefaults. seriesOf is the single map from a row to its series, and each apply method
 * loops over that list, reading the row's control again for every series. resetToDefaults writes
 * the design values back into the controls and then applies them.
 */
#include "ui/graphs/lines_dialog.h"

#include "ui/graphs/graph_design.h"
#include "ui/platform/bgr_color.h"
#include "ui/platform/chart.h"
#include "ui/platform/color_picker.h"
#include "ui/platform/gradient_panel.h"
#include "ui/platform/guarded_action.h"
#include "ui/platform/int_spin_edit.h"
#include "ui_lines_dialog.h"

#include <QCheckBox>
#include <QLabel>

namespace {

// One row's design values: a colour in the form bgrColor takes, a pen width, and whether the dash
// box starts ticked.
struct LineDefaults
{
    std::uint32_t color;
    int width;
    bool dashed;
};

// Design values, also what the main window's reset returns to; in the order of LinesDialog::Line.
constexpr LineDefaults kDefaults[] = {
    {0x00FF0000, 1, false}, {0x004B15F7, 1, false}, {0x004705B3, 1, false}, {0x00917A20, 1, false},
    {0x00CACA00, 1, false}, {0x000D6C1C, 2, true},  {0x000D6C1C, 2, true}};

// A Line's integer value is the position of its row in m_rows and kDefaults; e.g. Line::YCut gives
// 5.
int index(LinesDialog::Line line)
{
    return static_cast<int>(line);
}

// The cut lines are the two lines whose pen colour follows the colour picker as well as the series
// colour.
bool isCutLine(LinesDialog::Line line)
{
    return line == LinesDialog::Line::XCut || line == LinesDialog::Line::YCut;
}

// The ellipse's "Dashes" box makes it dotted; every other line's makes it dashed.
Qt::PenStyle brokenStyle(LinesDialog::Line line)
{
    return line == LinesDialog::Line::Ellipse ? Qt::DotLine : Qt::DashLine;
}

} // namespace

LinesDialog::LinesDialog(const GraphPair &graphs, const QString &programTitle,
                         DialogService &dialogs, QWidget *parent)
    : WorkingDialog(QSize(472, 279), parent), ui(std::make_unique<Ui::LinesDialog>()),
      m_graphs(graphs), m_dialogs(dialogs)
{
    setWindowTitle(programTitle + QStringLiteral(": Edit Line Colors and Widths"));
    setObjectName(QStringLiteral("LinesDialog"));
    ui->setupUi(panel());
    giveDialogService(*panel(), dialogs);
    heading()->setObjectName(QStringLiteral("AdvSmoothLabel2"));
    heading()->setText(QStringLiteral("Line Colors and Widths"));

    // Listed in Line's order so that row(line) finds the right controls; a row placed out of order
    // would make its controls drive another line's series.
    m_rows = {{ui->mainline_color, ui->mainline_width, ui->mainlinebox, ui->main_dash},
              {ui->ellipse_color, ui->ellipse_width, ui->ellipsebox, ui->ellipse_dash},
              {ui->aboveX_color, ui->AboveX_width, ui->AboveXbox, ui->AboveX_dash},
              {ui->AboveY_color, ui->AboveY_width, ui->AboveYbox, ui->AboveY_dash},
              {ui->AboveXY_color, ui->AboveXY_width, ui->AboveXYbox, ui->AboveXY_dash},
              {ui->Ycutline_color, ui->Ycut_width, ui->Ycutbox, ui->Ycut_dash},
              {ui->Xcutline_color, ui->Xcut_width, ui->Xcutbox, ui->xcut_dash}};
    // Relies on there being as many rows as kDefaults entries, seven each.
    for (int i = 0; i < m_rows.size(); ++i)
        m_rows[i].color->setColor(bgrColor(kDefaults[i].color));
    for (QCheckBox *box : findChildren<QCheckBox *>())
        box->setStyleSheet(QStringLiteral("background-color: #D3E4F8;"));
    // Set after the loop so the X cut box keeps its own background instead of the shared one.
    ui->Xcutbox->setStyleSheet(QStringLiteral("background-color: #DBE9F9;"));

    connect(panel(), &GradientPanel::pressed, this, [this] { moveWithMouse(); });
    for (Line line : {Line::FitLine, Line::Ellipse, Line::AboveX, Line::AboveY, Line::AboveXY,
                      Line::YCut, Line::XCut})
        connectRow(line);
}

LinesDialog::~LinesDialog() = default;

void LinesDialog::connectRow(Line line)
{
    const Row &r = row(line);
    // Each handler is wrapped by guarded with the dialog service, and the captured line selects
    // the row it acts on.
    connect(r.color, &ColorPicker::colorSelected, this,
            guarded(m_dialogs, [this, line] { applyColor(line); }));
    connect(r.width, &IntSpinEdit::changedByUser, this,
            guarded(m_dialogs, [this, line] { applyWidth(line); }));
    // toggled, not clicked: a state changed from code runs the handler too.
    connect(r.visible, &QCheckBox::toggled, this,
            guarded(m_dialogs, [this, line] { applyVisible(line); }));
    connect(r.dash, &QCheckBox::toggled, this,
            guarded(m_dialogs, [this, line] { applyDash(line); }));
}

const LinesDialog::Row &LinesDialog::row(Line line) const
{
    return m_rows[index(line)];
}

ColorPicker *LinesDialog::colorSelector(Line line) const
{
    return row(line).color;
}

IntSpinEdit *LinesDialog::widthEdit(Line line) const
{
    return row(line).width;
}

QCheckBox *LinesDialog::visibleBox(Line line) const
{
    return row(line).visible;
}

QCheckBox *LinesDialog::dashBox(Line line) const
{
    return row(line).dash;
}

// FitLine and Ellipse give two series, the scatterplot's first; every other line gives one series
// of the cut-score graph.
QList<Series *> LinesDialog::seriesOf(Line line) const
{
    Chart *chart1 = &m_graphs.scatterplot;
    Chart *chart2 = &m_graphs.cutScoreGraph;
    switch (line) {
    case Line::FitLine:
        return {&chart1->series(Chart1Series::LinearFit), &chart2->series(Chart2Series::LinearFit)};
    case Line::Ellipse:
        return {&chart1->series(Chart1Series::Ellipse), &chart2->series(Chart2Series::Ellipse)};
    case Line::AboveX:
        return {&chart2->series(Chart2Series::AboveXCut)};
    case Line::AboveY:
        return {&chart2->series(Chart2Series::AboveYCut)};
    case Line::AboveXY:
        return {&chart2->series(Chart2Series::AboveBothCuts)};
    case Line::YCut:
        return {&chart2->series(Chart2Series::YCut)};
    case Line::XCut:
        return {&chart2->series(Chart2Series::XCut)};
    }
    // A value outside the enum gets an empty list, so the apply methods then change nothing.
    return {};
}

void LinesDialog::applyColor(Line line)
{
    for (Series *series : seriesOf(line)) {
        // The colour is read from the picker for each series, so both graphs of a fit line or
        // ellipse get the same colour.
        series->setColor(row(line).color->color());
        // Only the cut lines carry their colour in the pen as well.
        if (isCutLine(line))
            series->setPenColor(row(line).color->color());
    }
}

void LinesDialog::applyWidth(Line line)
{
    // E.g. a YCut width of 2 gives its one cut-score series a pen 2 wide; the fit line and the
    // ellipse set both graphs alike.
    for (Series *series : seriesOf(line))
        series->setPenWidth(row(line).width->value());
}

void LinesDialog::applyVisible(Line line)
{
    for (Series *series : seriesOf(line))
        series->setActive(row(line).visible->isChecked());
}

void LinesDialog::applyDash(Line line)
{
    for (Series *series : seriesOf(line))
        series->setPenStyle(row(line).dash->isChecked() ? brokenStyle(line) : Qt::SolidLine);
}

void LinesDialog::resetToDefaults()
{
    // The reset's order of rows: the cut lines come before the above-cut lines.
    for (Line line : {Line::FitLine, Line::Ellipse, Line::YCut, Line::XCut, Line::AboveX,
                      Line::AboveY, Line::AboveXY}) {
        // The defaults are picked by index(line), not by loop position, so the loop's order only
        // decides which series changes first.
        const LineDefaults &defaults = kDefaults[index(line)];
        const Row &r = row(line);
        r.color->setColor(bgrColor(defaults.color));
        // The series colour only: a cut line's pen keeps the colour the user chose.
        for (Series *series : seriesOf(line))
            series->setColor(r.color->color());
        // The width edit is connected to changedByUser, so the reset applies the width itself
        // straight after.
        r.width->setValueFromCode(defaults.width);
        applyWidth(line);
        // Ticking a clear box emits toggled, which runs applyVisible and shows the line again; an
        // already ticked box emits nothing.
        r.visible->setChecked(true);
        r.dash->setChecked(defaults.dashed);
        // Called even when setChecked changed nothing; when it did change the box, toggled has
        // already run applyDash and this second call sets the same style.
        applyDash(line);
    }
}

void LinesDialog::moveWithMouse()
{
    // Runs on the panel's pressed signal, which the constructor connects.
    dragWindow(this);
}
