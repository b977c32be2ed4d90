/*
 * Runs the dialog that styles the tick labels and the legend, and that sets each axis's range and
 * increment on both charts. Three FontRow rows are held in m_rows, indexed by Row, and route their
 * changes to the shared applyRow functions without a preview edit. Per axis, an increment spin
 * writes straight to both charts. A minimum box and a maximum box apply a new range only when
 * minimum < maximum; release then recomputes the increment from Form1's nincs. Each increment edit
 * or accepted range edit raises that axis's change flag, and the reset button and resetToDefaults
 * lower both flags.
 */
#include "graphs/Marlox_Unit3.h"

#include "app/Marlox_Unit1.h"
#include "platform/bgr_color.h"
#include "platform/chart.h"
#include "platform/color_picker.h"
#include "platform/float_spin_edit.h"
#include "platform/font_name_box.h"
#include "platform/font_size_box.h"
#include "platform/gradient_panel.h"
#include "platform/guarded_action.h"
#include "platform/style_toggle.h"
#include "platform/wrapping_button.h"
#include "ui_Marlox_Unit3.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

TForm3 *Form3 = nullptr;

namespace {

// Background of a range box while its bounds are rejected or while it has just been pressed.
const QColor kCrimson = bgrColor(0x004B15F7);

// Per m_rows entry, the font name and size that the reset writes.
struct RowDefaults
{
    const char *font;
    int size;
};

// What the main window's reset writes, per row; every row takes black and bold.
constexpr RowDefaults kResetDefaults[] = {
    {"Segoe UI", 10}, {"Segoe UI", 10}, {"Arial Unicode MS", 10}};

// markValid and markInvalid only recolour a box; they never change its value.
void markValid(FloatSpinEdit *box)
{
    box->setColors(Qt::white, Qt::black);
}

void markInvalid(FloatSpinEdit *box)
{
    box->setColors(kCrimson, Qt::white);
}

} // namespace

TForm3::TForm3(QWidget *parent)
    : WorkingDialog(QSize(532, 280), parent), ui(std::make_unique<Ui::TForm3>())
{
    setObjectName(QStringLiteral("TForm3"));
    ui->setupUi(panel());
    heading()->setObjectName(QStringLiteral("AdvSmoothLabel1"));
    heading()->setText(QStringLiteral("Axis Labels, Increments, and Legend Text"));

    // This order fixes each Row's index for styleControls and connectRow, and it must match
    // kResetDefaults.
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
        box->setRangeFromCode(-9999999, 9999998);
        box->setValueFromCode(0);
        markValid(box);
    }
    for (FloatSpinEdit *spin :
         {ui->xincspin, ui->yincspin, ui->xaxismin, ui->xaxismax, ui->yaxismin, ui->yaxismax}) {
        spin->setSingleStep(1);
        spin->setShownDecimals(3);
    }

    connect(panel(), &GradientPanel::pressed, this, [this] { Panel2MouseDown(); });
    connectRow(Row::XTickLabels, &TForm3::xtickfontChange, &TForm3::xtickfontsizeChange,
               &TForm3::xtickcolorSelectColor, &TForm3::xtickboldClick);
    connectRow(Row::YTickLabels, &TForm3::ytickfontChange, &TForm3::ytickfontsizeChange,
               &TForm3::ytickcolorSelectColor, &TForm3::ytickboldClick);
    connectRow(Row::Legend, &TForm3::legendfontChange, &TForm3::legendfontsizeChange,
               &TForm3::legendcolorSelectColor, &TForm3::legendboldClick);
    connectRangeBoxes();
    connect(ui->Resetminmax, &QPushButton::clicked, this, guarded([this] { ResetminmaxClick(); }));
    // FormCreate reads Form1->paths, so Form1 must exist before this dialog is built. The window
    // title is set only here, not on each show.
    runGuarded([this] { FormCreate(); });
}

TForm3::~TForm3() = default;

void TForm3::connectRow(Row row, void (TForm3::*fontHandler)(), void (TForm3::*sizeHandler)(),
                        void (TForm3::*colorHandler)(), void (TForm3::*styleHandler)())
{
    const FontRow &r = m_rows[static_cast<int>(row)];
    const auto run = [this](void (TForm3::*handler)()) {
        return guarded([this, handler] { (this->*handler)(); });
    };
    connect(r.font, &FontNameBox::fontNameChanged, this, run(fontHandler));
    connect(r.size, &FontSizeBox::fontSizeChanged, this, run(sizeHandler));
    connect(r.color, &ColorPicker::colorSelected, this, run(colorHandler));
    // Bold and italic share one handler, which is not told which toggle changed.
    connect(r.bold, &StyleToggle::clicked, this, run(styleHandler));
    connect(r.italic, &StyleToggle::clicked, this, run(styleHandler));
}

void TForm3::connectRangeBoxes()
{
    connect(ui->xincspin, &FloatSpinEdit::changedByUser, this,
            guarded([this] { xincspinChange(); }));
    connect(ui->yincspin, &FloatSpinEdit::changedByUser, this,
            guarded([this] { yincspinChange(); }));
    connect(ui->xaxismin, &FloatSpinEdit::changedByUser, this,
            guarded([this] { xaxisminChange(); }));
    connect(ui->xaxismax, &FloatSpinEdit::changedByUser, this,
            guarded([this] { xaxismaxChange(); }));
    connect(ui->yaxismin, &FloatSpinEdit::changedByUser, this,
            guarded([this] { yaxisminChange(); }));
    connect(ui->yaxismax, &FloatSpinEdit::changedByUser, this,
            guarded([this] { yaxismaxChange(); }));
    // Presses in a box: on the box itself (its arrows) and on its text field, before the key
    // reaches the text.
    for (FloatSpinEdit *box : {ui->xaxismin, ui->xaxismax, ui->yaxismin, ui->yaxismax}) {
        box->installEventFilter(this);
        box->findChild<QLineEdit *>()->installEventFilter(this);
    }
}

// Sends a mouse press or key press on a range box, or on its inner line edit, to that box's press
// handler. It then returns whatever WorkingDialog::eventFilter returns. Other event types and
// unwatched objects go straight to the base class.
bool TForm3::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) {
        const bool mouse = event->type() == QEvent::MouseButtonPress;
        for (FloatSpinEdit *box : {ui->xaxismin, ui->xaxismax, ui->yaxismin, ui->yaxismax}) {
            // findChild gives the box's line edit, which is the second object the filter was
            // installed on.
            if (watched != box && watched != box->findChild<QLineEdit *>())
                continue;
            if (box == ui->xaxismin)
                runGuarded([this, mouse] { mouse ? xaxisminMouseDown() : xaxisminKeyDown(); });
            else if (box == ui->xaxismax)
                runGuarded([this, mouse] { mouse ? xaxismaxMouseDown() : xaxismaxKeyDown(); });
            else if (box == ui->yaxismin)
                runGuarded([this, mouse] { mouse ? yaxisminMouseDown() : yaxisminKeyDown(); });
            else
                runGuarded([this, mouse] { mouse ? yaxismaxMouseDown() : yaxismaxKeyDown(); });
            // A watched object belongs to only one box, so the search stops at the first match.
            break;
        }
    }
    return WorkingDialog::eventFilter(watched, event);
}

const FontRow &TForm3::styleControls(Row row) const
{
    return m_rows[static_cast<int>(row)];
}
FloatSpinEdit *TForm3::minimumBox(Qt::Orientation axis) const
{
    return axis == Qt::Horizontal ? ui->xaxismin : ui->yaxismin;
}
FloatSpinEdit *TForm3::maximumBox(Qt::Orientation axis) const
{
    return axis == Qt::Horizontal ? ui->xaxismax : ui->yaxismax;
}
FloatSpinEdit *TForm3::incrementSpin(Qt::Orientation axis) const
{
    return axis == Qt::Horizontal ? ui->xincspin : ui->yincspin;
}
QPushButton *TForm3::resetButton() const
{
    return ui->Resetminmax;
}

// Returns a reference to xchange or ychange, so one call can set the flag for either axis.
bool &TForm3::changeFlag(Qt::Orientation axis)
{
    return axis == Qt::Horizontal ? xchange : ychange;
}

void TForm3::setAxisIncrementOnGraphs(Qt::Orientation axis, double increment)
{
    Form1->Chart1()->setAxisIncrement(axis, increment);
    Form1->Chart2()->setAxisIncrement(axis, increment);
}

// The spin's value goes to both charts as it stands, with no check against the range boxes. The
// axis is then marked changed.
void TForm3::incrementChanged(Qt::Orientation axis)
{
    setAxisIncrementOnGraphs(axis, incrementSpin(axis)->value());
    changeFlag(axis) = true;
}

// Rejects the edit unless minimum < maximum, which also rejects equal bounds. With min 5 and max
// 5, the edited box turns crimson and takes focus, and the charts keep their old range. On either
// path only the edited box is recoloured; the other box keeps its look until xycheck or the reset
// changes it.
void TForm3::rangeBoxChanged(Qt::Orientation axis, FloatSpinEdit *edited)
{
    if (!(minimumBox(axis)->value() < maximumBox(axis)->value())) {
        edited->setFocus();
        markInvalid(edited);
        return;
    }
    markValid(edited);
    setMinMax(axis);
    release(axis);
}

// Sends the boxes' current values to both charts without checking their order. rangeBoxChanged
// checks the order before calling this; Setx_minmax and Sety_minmax do not.
void TForm3::setMinMax(Qt::Orientation axis)
{
    for (Chart *chart : {Form1->Chart1(), Form1->Chart2()})
        chart->setAxisRange(axis, minimumBox(axis)->value(), maximumBox(axis)->value());
}

// Recomputes the axis increment from the two bounds and Form1's nincs, stores it in
// Form1->increments, and applies it to both charts. For bounds -2 and 3 with nincs 5 it gives (2 +
// 3) / 5 = 1. The spin is then set to the increment Chart1 reports, not to inc itself.
void TForm3::release(Qt::Orientation axis)
{
    const int nincs = Form1->increments.nincs;
    // Before any run has set nincs there is no increment to work out; the range still holds.
    if (nincs != 0) {
        double &inc = axis == Qt::Horizontal ? Form1->increments.xinc : Form1->increments.yinc;
        // The sum of the bounds' sizes, not their difference, as the program always had it.
        inc = (std::abs(minimumBox(axis)->value()) + std::abs(maximumBox(axis)->value())) / nincs;
        setAxisIncrementOnGraphs(axis, inc);
        incrementSpin(axis)->setValueFromCode(Form1->Chart1()->axisIncrement(axis));
    }
    // The flag is raised even when nincs is 0 and no increment was computed.
    changeFlag(axis) = true;
}

// Every press first turns the box crimson, and xycheck then clears it if its axis's bounds are in
// order. So the mark stays only on an axis whose maximum is not above its minimum.
void TForm3::boxPressed(FloatSpinEdit *box)
{
    markInvalid(box);
    xycheck();
}

// Only ever clears marks. Each axis whose maximum exceeds its minimum gets both boxes marked
// valid; an axis out of order is left as it is.
void TForm3::xycheck()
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

// Returns both charts to the sample's extremes from Form1->stats, undoing the zoom before the
// ranges are set. The increments use the same sum-of-sizes rule as release and are skipped when
// nincs is 0. For example, X from -4 to 6 with nincs 10 gives (6 + 4) / 10 = 1.
void TForm3::ResetminmaxClick()
{
    Chart *chart1 = Form1->Chart1();
    Chart *chart2 = Form1->Chart2();
    const marlox::SampleStatistics &stats = Form1->stats;
    chart1->undoZoom();
    chart2->undoZoom();
    for (Chart *chart : {chart1, chart2})
        chart->setAxisRange(Qt::Horizontal, stats.minvalx, stats.maxvalx);
    for (Chart *chart : {chart1, chart2})
        chart->setAxisRange(Qt::Vertical, stats.minvaly, stats.maxvaly);
    const int nincs = Form1->increments.nincs;
    if (nincs != 0) {
        Form1->increments.xinc = (std::abs(stats.maxvalx) + std::abs(stats.minvalx)) / nincs;
        setAxisIncrementOnGraphs(Qt::Horizontal, Form1->increments.xinc);
        ui->xincspin->setValueFromCode(chart1->axisIncrement(Qt::Horizontal));
        Form1->increments.yinc = (std::abs(stats.maxvaly) + std::abs(stats.minvaly)) / nincs;
        setAxisIncrementOnGraphs(Qt::Vertical, Form1->increments.yinc);
        ui->yincspin->setValueFromCode(chart1->axisIncrement(Qt::Vertical));
    }
    // Both flags are lowered after the charts are set. The boxes are then refilled with the stats
    // values and all marked valid, whatever colour they had before.
    xchange = false;
    ychange = false;
    ui->xaxismin->setValueFromCode(stats.minvalx);
    ui->xaxismax->setValueFromCode(stats.maxvalx);
    ui->yaxismin->setValueFromCode(stats.minvaly);
    ui->yaxismax->setValueFromCode(stats.maxvaly);
    for (FloatSpinEdit *box : {ui->xaxismin, ui->xaxismax, ui->yaxismin, ui->yaxismax})
        markValid(box);
}

// Resets only the three style rows, each to black with its kResetDefaults font and size, and
// lowers both change flags. The range boxes, the increments and the charts' ranges are left as
// they are.
void TForm3::resetToDefaults()
{
    for (int i = 0; i < m_rows.size(); ++i)
        resetRow(m_rows[i], nullptr, QString::fromLatin1(kResetDefaults[i].font),
                 kResetDefaults[i].size, Qt::black);
    xchange = false;
    ychange = false;
}

void TForm3::FormCreate()
{
    setWindowTitle(Form1->paths.formtitle +
                   QStringLiteral(": Edit Axis Labels, Increments, and Legend Text"));
}

void TForm3::Panel2MouseDown()
{
    DoFormMoveCommand(this);
}

// These style handlers pass nullptr for the preview edit, since these rows have none.
void TForm3::xtickfontChange()
{
    applyRowFontName(styleControls(Row::XTickLabels), nullptr);
}
void TForm3::ytickfontChange()
{
    applyRowFontName(styleControls(Row::YTickLabels), nullptr);
}
void TForm3::legendfontChange()
{
    applyRowFontName(styleControls(Row::Legend), nullptr);
}
void TForm3::xtickfontsizeChange()
{
    applyRowFontSize(styleControls(Row::XTickLabels), nullptr);
}
void TForm3::ytickfontsizeChange()
{
    applyRowFontSize(styleControls(Row::YTickLabels), nullptr);
}
void TForm3::legendfontsizeChange()
{
    applyRowFontSize(styleControls(Row::Legend), nullptr);
}
// Only the colour handlers also give focus to the panel once the colour is applied.
void TForm3::xtickcolorSelectColor()
{
    applyRowColor(styleControls(Row::XTickLabels), nullptr);
    panel()->setFocus();
}
void TForm3::ytickcolorSelectColor()
{
    applyRowColor(styleControls(Row::YTickLabels), nullptr);
    panel()->setFocus();
}
void TForm3::legendcolorSelectColor()
{
    applyRowColor(styleControls(Row::Legend), nullptr);
    panel()->setFocus();
}
void TForm3::xtickboldClick()
{
    applyRowStyle(styleControls(Row::XTickLabels), nullptr);
}
void TForm3::ytickboldClick()
{
    applyRowStyle(styleControls(Row::YTickLabels), nullptr);
}
void TForm3::legendboldClick()
{
    applyRowStyle(styleControls(Row::Legend), nullptr);
}

void TForm3::xincspinChange()
{
    incrementChanged(Qt::Horizontal);
}
void TForm3::yincspinChange()
{
    incrementChanged(Qt::Vertical);
}
// Each min or max handler validates its own axis and names its own box as the one to mark.
void TForm3::xaxisminChange()
{
    rangeBoxChanged(Qt::Horizontal, ui->xaxismin);
}
void TForm3::xaxismaxChange()
{
    rangeBoxChanged(Qt::Horizontal, ui->xaxismax);
}
void TForm3::yaxisminChange()
{
    rangeBoxChanged(Qt::Vertical, ui->yaxismin);
}
void TForm3::yaxismaxChange()
{
    rangeBoxChanged(Qt::Vertical, ui->yaxismax);
}
// Applies the X range with no order check, unlike rangeBoxChanged.
void TForm3::Setx_minmax()
{
    setMinMax(Qt::Horizontal);
}
void TForm3::Sety_minmax()
{
    setMinMax(Qt::Vertical);
}
// xrelease and yrelease recompute the increment and raise the flag without touching the chart
// range.
void TForm3::xrelease()
{
    release(Qt::Horizontal);
}
void TForm3::yrelease()
{
    release(Qt::Vertical);
}
// The mouse handlers and key handlers of a box both end in boxPressed for that box.
void TForm3::xaxisminMouseDown()
{
    boxPressed(ui->xaxismin);
}
void TForm3::xaxismaxMouseDown()
{
    boxPressed(ui->xaxismax);
}
void TForm3::yaxisminMouseDown()
{
    boxPressed(ui->yaxismin);
}
void TForm3::yaxismaxMouseDown()
{
    boxPressed(ui->yaxismax);
}
void TForm3::xaxisminKeyDown()
{
    boxPressed(ui->xaxismin);
}
void TForm3::xaxismaxKeyDown()
{
    boxPressed(ui->xaxismax);
}
void TForm3::yaxisminKeyDown()
{
    boxPressed(ui->yaxismin);
}
void TForm3::yaxismaxKeyDown()
{
    boxPressed(ui->yaxismax);
}
