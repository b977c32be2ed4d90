/*
 * Runs the dialog that sets colour, width, visibility and dash for seven graph lines. m_rows holds
 * one row of controls per Line, indexed by the Line's integer value, and kDefaults follows the
 * same order. seriesOf maps a line to its series: the fit line and the ellipse exist on both
 * charts, while the above-cut and cut lines exist only on Chart2. Each control's signal runs a
 * handler that reads the control and writes that property to every series of the line.
 * resetToDefaults restores all seven rows from kDefaults.
 */
#include "graphs/Marlox_Unit4.h"

#include "app/Marlox_Unit1.h"
#include "graphs/graph_design.h"
#include "platform/bgr_color.h"
#include "platform/chart.h"
#include "platform/color_picker.h"
#include "platform/gradient_panel.h"
#include "platform/guarded_action.h"
#include "platform/int_spin_edit.h"
#include "ui_Marlox_Unit4.h"

#include <QCheckBox>
#include <QLabel>
#include <QShowEvent>

TForm4 *Form4 = nullptr;

namespace {

// A colour value passed through bgrColor, a pen width, and whether the dash box is checked on
// reset.
struct LineDefaults
{
    std::uint32_t color;
    int width;
    bool dashed;
};

// Design values, also what the main window's reset returns to; in the order of TForm4::Line.
constexpr LineDefaults kDefaults[] = {
    {0x00FF0000, 1, false}, {0x004B15F7, 1, false}, {0x004705B3, 1, false}, {0x00917A20, 1, false},
    {0x00CACA00, 1, false}, {0x000D6C1C, 2, true},  {0x000D6C1C, 2, true}};

// Precondition for every m_rows or kDefaults lookup: line must be one of the seven Line values.
int index(TForm4::Line line)
{
    return static_cast<int>(line);
}

// XCut and YCut are the only lines whose pen colour also follows the colour picker.
bool isCutLine(TForm4::Line line)
{
    return line == TForm4::Line::XCut || line == TForm4::Line::YCut;
}

// The ellipse's "Dashes" box makes it dotted; every other line's makes it dashed.
Qt::PenStyle brokenStyle(TForm4::Line line)
{
    return line == TForm4::Line::Ellipse ? Qt::DotLine : Qt::DashLine;
}

} // namespace

TForm4::TForm4(QWidget *parent)
    : WorkingDialog(QSize(472, 279), parent), ui(std::make_unique<Ui::TForm4>())
{
    setObjectName(QStringLiteral("TForm4"));
    ui->setupUi(panel());
    heading()->setObjectName(QStringLiteral("AdvSmoothLabel2"));
    heading()->setText(QStringLiteral("Line Colors and Widths"));

    // Row order must match the Line values because row() indexes by them; YCut comes before XCut
    // here.
    m_rows = {{ui->mainline_color, ui->mainline_width, ui->mainlinebox, ui->main_dash},
              {ui->ellipse_color, ui->ellipse_width, ui->ellipsebox, ui->ellipse_dash},
              {ui->aboveX_color, ui->AboveX_width, ui->AboveXbox, ui->AboveX_dash},
              {ui->AboveY_color, ui->AboveY_width, ui->AboveYbox, ui->AboveY_dash},
              {ui->AboveXY_color, ui->AboveXY_width, ui->AboveXYbox, ui->AboveXY_dash},
              {ui->Ycutline_color, ui->Ycut_width, ui->Ycutbox, ui->Ycut_dash},
              {ui->Xcutline_color, ui->Xcut_width, ui->Xcutbox, ui->xcut_dash}};
    // Only the pickers get their design colours here; widths and check states are not set by this
    // constructor.
    for (int i = 0; i < m_rows.size(); ++i)
        m_rows[i].color->setColor(bgrColor(kDefaults[i].color));
    // Every check box in the dialog gets one background. Xcutbox is restyled afterwards, so its
    // own colour wins.
    for (QCheckBox *box : findChildren<QCheckBox *>())
        box->setStyleSheet(QStringLiteral("background-color: #D3E4F8;"));
    ui->Xcutbox->setStyleSheet(QStringLiteral("background-color: #DBE9F9;"));

    connect(panel(), &GradientPanel::pressed, this, [this] { Panel3MouseDown(); });
    connectRow(Line::FitLine, &TForm4::mainline_colorSelectColor, &TForm4::mainline_widthChange,
               &TForm4::mainlineboxClick, &TForm4::main_dashClick);
    connectRow(Line::Ellipse, &TForm4::ellipse_colorSelectColor, &TForm4::ellipse_widthChange,
               &TForm4::ellipseboxClick, &TForm4::ellipse_dashClick);
    connectRow(Line::AboveX, &TForm4::aboveX_colorSelectColor, &TForm4::AboveX_widthChange,
               &TForm4::AboveXboxClick, &TForm4::AboveX_dashClick);
    connectRow(Line::AboveY, &TForm4::AboveY_colorSelectColor, &TForm4::AboveY_widthChange,
               &TForm4::AboveYboxClick, &TForm4::AboveY_dashClick);
    connectRow(Line::AboveXY, &TForm4::AboveXY_colorSelectColor, &TForm4::AboveXY_widthChange,
               &TForm4::AboveXYboxClick, &TForm4::AboveXY_dashClick);
    connectRow(Line::YCut, &TForm4::Ycutline_colorSelectColor, &TForm4::Ycut_widthChange,
               &TForm4::YcutboxClick, &TForm4::Ycut_dashClick);
    connectRow(Line::XCut, &TForm4::Xcutline_colorSelectColor, &TForm4::Xcut_widthChange,
               &TForm4::XcutboxClick, &TForm4::xcut_dashClick);
}

TForm4::~TForm4() = default;

void TForm4::connectRow(Line line, void (TForm4::*colorHandler)(), void (TForm4::*widthHandler)(),
                        void (TForm4::*visibleHandler)(), void (TForm4::*dashHandler)())
{
    const Row &r = row(line);
    connect(r.color, &ColorPicker::colorSelected, this,
            guarded([this, colorHandler] { (this->*colorHandler)(); }));
    connect(r.width, &IntSpinEdit::changedByUser, this,
            guarded([this, widthHandler] { (this->*widthHandler)(); }));
    // toggled, not clicked: a state changed from code runs the handler too.
    connect(r.visible, &QCheckBox::toggled, this,
            guarded([this, visibleHandler] { (this->*visibleHandler)(); }));
    connect(r.dash, &QCheckBox::toggled, this,
            guarded([this, dashHandler] { (this->*dashHandler)(); }));
}

const TForm4::Row &TForm4::row(Line line) const
{
    return m_rows[index(line)];
}

ColorPicker *TForm4::colorSelector(Line line) const
{
    return row(line).color;
}

IntSpinEdit *TForm4::widthEdit(Line line) const
{
    return row(line).width;
}

QCheckBox *TForm4::visibleBox(Line line) const
{
    return row(line).visible;
}

QCheckBox *TForm4::dashBox(Line line) const
{
    return row(line).dash;
}

// The fit line and the ellipse return one series from each chart, and every other line returns one
// series of Chart2. The trailing empty list covers a value outside the switch, and with it every
// apply function does nothing.
QList<Series *> TForm4::seriesOf(Line line) const
{
    Chart *chart1 = Form1->Chart1();
    Chart *chart2 = Form1->Chart2();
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
    return {};
}

void TForm4::applyColor(Line line)
{
    for (Series *series : seriesOf(line)) {
        series->setColor(row(line).color->color());
        // Only the cut lines carry their colour in the pen as well.
        if (isCutLine(line))
            series->setPenColor(row(line).color->color());
    }
}

void TForm4::applyWidth(Line line)
{
    for (Series *series : seriesOf(line))
        series->setPenWidth(row(line).width->value());
}

void TForm4::applyVisible(Line line)
{
    for (Series *series : seriesOf(line))
        series->setActive(row(line).visible->isChecked());
}

// A checked dash box gives the line's broken style, and an unchecked one gives a solid pen.
void TForm4::applyDash(Line line)
{
    for (Series *series : seriesOf(line))
        series->setPenStyle(row(line).dash->isChecked() ? brokenStyle(line) : Qt::SolidLine);
}

// For each line, sets the picker and series colour from kDefaults, sets and applies the width,
// checks the visible box, and sets and applies the dash box. Because check boxes fire toggled when
// their state changes, visibility is applied through applyVisible. The dash handler may run before
// the explicit applyDash, with the same result.
void TForm4::resetToDefaults()
{
    // The reset's order of rows: the cut lines come before the above-cut lines.
    for (Line line : {Line::FitLine, Line::Ellipse, Line::YCut, Line::XCut, Line::AboveX,
                      Line::AboveY, Line::AboveXY}) {
        const LineDefaults &defaults = kDefaults[index(line)];
        const Row &r = row(line);
        r.color->setColor(bgrColor(defaults.color));
        // The series colour only: a cut line's pen keeps the colour the user chose.
        for (Series *series : seriesOf(line))
            series->setColor(r.color->color());
        r.width->setValueFromCode(defaults.width);
        applyWidth(line);
        r.visible->setChecked(true);
        r.dash->setChecked(defaults.dashed);
        applyDash(line);
    }
}

// Only shows that come from the program run FormActivate, which rebuilds the window title from
// Form1->paths each time.
void TForm4::showEvent(QShowEvent *event)
{
    WorkingDialog::showEvent(event);
    if (!event->spontaneous())
        runGuarded([this] { FormActivate(); });
}

void TForm4::FormActivate()
{
    setWindowTitle(Form1->paths.formtitle + QStringLiteral(": Edit Line Colors and Widths"));
}

void TForm4::Panel3MouseDown()
{
    DoFormMoveCommand(this);
}

// Each colour handler applies its picker to its one line; the width, visibility and dash handlers
// below likewise act on a single line.
void TForm4::mainline_colorSelectColor()
{
    applyColor(Line::FitLine);
}
void TForm4::ellipse_colorSelectColor()
{
    applyColor(Line::Ellipse);
}
void TForm4::aboveX_colorSelectColor()
{
    applyColor(Line::AboveX);
}
void TForm4::AboveY_colorSelectColor()
{
    applyColor(Line::AboveY);
}
void TForm4::AboveXY_colorSelectColor()
{
    applyColor(Line::AboveXY);
}
void TForm4::Ycutline_colorSelectColor()
{
    applyColor(Line::YCut);
}
void TForm4::Xcutline_colorSelectColor()
{
    applyColor(Line::XCut);
}

void TForm4::mainline_widthChange()
{
    applyWidth(Line::FitLine);
}
void TForm4::ellipse_widthChange()
{
    applyWidth(Line::Ellipse);
}
void TForm4::AboveX_widthChange()
{
    applyWidth(Line::AboveX);
}
void TForm4::AboveY_widthChange()
{
    applyWidth(Line::AboveY);
}
void TForm4::AboveXY_widthChange()
{
    applyWidth(Line::AboveXY);
}
void TForm4::Ycut_widthChange()
{
    applyWidth(Line::YCut);
}
void TForm4::Xcut_widthChange()
{
    applyWidth(Line::XCut);
}

// Unchecking a box hides the line through setActive(false) on each of its series.
void TForm4::mainlineboxClick()
{
    applyVisible(Line::FitLine);
}
void TForm4::ellipseboxClick()
{
    applyVisible(Line::Ellipse);
}
void TForm4::AboveXboxClick()
{
    applyVisible(Line::AboveX);
}
void TForm4::AboveYboxClick()
{
    applyVisible(Line::AboveY);
}
void TForm4::AboveXYboxClick()
{
    applyVisible(Line::AboveXY);
}
void TForm4::YcutboxClick()
{
    applyVisible(Line::YCut);
}
void TForm4::XcutboxClick()
{
    applyVisible(Line::XCut);
}

void TForm4::main_dashClick()
{
    applyDash(Line::FitLine);
}
void TForm4::ellipse_dashClick()
{
    applyDash(Line::Ellipse);
}
void TForm4::AboveX_dashClick()
{
    applyDash(Line::AboveX);
}
void TForm4::AboveY_dashClick()
{
    applyDash(Line::AboveY);
}
void TForm4::AboveXY_dashClick()
{
    applyDash(Line::AboveXY);
}
void TForm4::Ycut_dashClick()
{
    applyDash(Line::YCut);
}
void TForm4::xcut_dashClick()
{
    applyDash(Line::XCut);
}
