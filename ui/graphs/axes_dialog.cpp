#include "ui/graphs/axes_dialog.h"

#include "ui/app/main_window.h"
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

AxesDialog *Form3 = nullptr;

namespace {

const QColor kCrimson = bgrColor(0x004B15F7);

struct RowDefaults
{
    const char *font;
    int size;
};

// What the main window's reset writes, per row; every row takes black and bold.
constexpr RowDefaults kResetDefaults[] = {
    {"Segoe UI", 10}, {"Segoe UI", 10}, {"Arial Unicode MS", 10}};

void markValid(FloatSpinEdit *box)
{
    box->setColors(Qt::white, Qt::black);
}

void markInvalid(FloatSpinEdit *box)
{
    box->setColors(kCrimson, Qt::white);
}

} // namespace

AxesDialog::AxesDialog(QWidget *parent)
    : WorkingDialog(QSize(532, 280), parent), ui(std::make_unique<Ui::AxesDialog>())
{
    setObjectName(QStringLiteral("AxesDialog"));
    ui->setupUi(panel());
    heading()->setObjectName(QStringLiteral("AdvSmoothLabel1"));
    heading()->setText(QStringLiteral("Axis Labels, Increments, and Legend Text"));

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
    connectRow(Row::XTickLabels, &AxesDialog::xtickfontChange, &AxesDialog::xtickfontsizeChange,
               &AxesDialog::xtickcolorSelectColor, &AxesDialog::xtickboldClick);
    connectRow(Row::YTickLabels, &AxesDialog::ytickfontChange, &AxesDialog::ytickfontsizeChange,
               &AxesDialog::ytickcolorSelectColor, &AxesDialog::ytickboldClick);
    connectRow(Row::Legend, &AxesDialog::legendfontChange, &AxesDialog::legendfontsizeChange,
               &AxesDialog::legendcolorSelectColor, &AxesDialog::legendboldClick);
    connectRangeBoxes();
    connect(ui->Resetminmax, &QPushButton::clicked, this, guarded([this] { ResetminmaxClick(); }));
    runGuarded([this] { FormCreate(); });
}

AxesDialog::~AxesDialog() = default;

void AxesDialog::connectRow(Row row, void (AxesDialog::*fontHandler)(),
                            void (AxesDialog::*sizeHandler)(), void (AxesDialog::*colorHandler)(),
                            void (AxesDialog::*styleHandler)())
{
    const FontRow &r = m_rows[static_cast<int>(row)];
    const auto run = [this](void (AxesDialog::*handler)()) {
        return guarded([this, handler] { (this->*handler)(); });
    };
    connect(r.font, &FontNameBox::fontNameChanged, this, run(fontHandler));
    connect(r.size, &FontSizeBox::fontSizeChanged, this, run(sizeHandler));
    connect(r.color, &ColorPicker::colorSelected, this, run(colorHandler));
    connect(r.bold, &StyleToggle::clicked, this, run(styleHandler));
    connect(r.italic, &StyleToggle::clicked, this, run(styleHandler));
}

void AxesDialog::connectRangeBoxes()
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

bool AxesDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) {
        const bool mouse = event->type() == QEvent::MouseButtonPress;
        for (FloatSpinEdit *box : {ui->xaxismin, ui->xaxismax, ui->yaxismin, ui->yaxismax}) {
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

bool &AxesDialog::changeFlag(Qt::Orientation axis)
{
    return axis == Qt::Horizontal ? xchange : ychange;
}

void AxesDialog::setAxisIncrementOnGraphs(Qt::Orientation axis, double increment)
{
    Form1->Chart1()->setAxisIncrement(axis, increment);
    Form1->Chart2()->setAxisIncrement(axis, increment);
}

void AxesDialog::incrementChanged(Qt::Orientation axis)
{
    setAxisIncrementOnGraphs(axis, incrementSpin(axis)->value());
    changeFlag(axis) = true;
}

void AxesDialog::rangeBoxChanged(Qt::Orientation axis, FloatSpinEdit *edited)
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

void AxesDialog::setMinMax(Qt::Orientation axis)
{
    for (Chart *chart : {Form1->Chart1(), Form1->Chart2()})
        chart->setAxisRange(axis, minimumBox(axis)->value(), maximumBox(axis)->value());
}

void AxesDialog::release(Qt::Orientation axis)
{
    const int nincs = Form1->run().increments.nincs;
    // Before any run has set nincs there is no increment to work out; the range still holds.
    if (nincs != 0) {
        double &inc =
            axis == Qt::Horizontal ? Form1->run().increments.xinc : Form1->run().increments.yinc;
        // The sum of the bounds' sizes, not their difference, as the program always had it.
        inc = (std::abs(minimumBox(axis)->value()) + std::abs(maximumBox(axis)->value())) / nincs;
        setAxisIncrementOnGraphs(axis, inc);
        incrementSpin(axis)->setValueFromCode(Form1->Chart1()->axisIncrement(axis));
    }
    changeFlag(axis) = true;
}

void AxesDialog::boxPressed(FloatSpinEdit *box)
{
    markInvalid(box);
    xycheck();
}

void AxesDialog::xycheck()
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

void AxesDialog::ResetminmaxClick()
{
    Chart *chart1 = Form1->Chart1();
    Chart *chart2 = Form1->Chart2();
    const marlox::SampleStatistics &stats = Form1->run().statistics;
    chart1->undoZoom();
    chart2->undoZoom();
    for (Chart *chart : {chart1, chart2})
        chart->setAxisRange(Qt::Horizontal, stats.minvalx, stats.maxvalx);
    for (Chart *chart : {chart1, chart2})
        chart->setAxisRange(Qt::Vertical, stats.minvaly, stats.maxvaly);
    const int nincs = Form1->run().increments.nincs;
    if (nincs != 0) {
        Form1->run().increments.xinc = (std::abs(stats.maxvalx) + std::abs(stats.minvalx)) / nincs;
        setAxisIncrementOnGraphs(Qt::Horizontal, Form1->run().increments.xinc);
        ui->xincspin->setValueFromCode(chart1->axisIncrement(Qt::Horizontal));
        Form1->run().increments.yinc = (std::abs(stats.maxvaly) + std::abs(stats.minvaly)) / nincs;
        setAxisIncrementOnGraphs(Qt::Vertical, Form1->run().increments.yinc);
        ui->yincspin->setValueFromCode(chart1->axisIncrement(Qt::Vertical));
    }
    xchange = false;
    ychange = false;
    ui->xaxismin->setValueFromCode(stats.minvalx);
    ui->xaxismax->setValueFromCode(stats.maxvalx);
    ui->yaxismin->setValueFromCode(stats.minvaly);
    ui->yaxismax->setValueFromCode(stats.maxvaly);
    for (FloatSpinEdit *box : {ui->xaxismin, ui->xaxismax, ui->yaxismin, ui->yaxismax})
        markValid(box);
}

void AxesDialog::resetToDefaults()
{
    for (int i = 0; i < m_rows.size(); ++i)
        resetRow(m_rows[i], nullptr, QString::fromLatin1(kResetDefaults[i].font),
                 kResetDefaults[i].size, Qt::black);
    xchange = false;
    ychange = false;
}

void AxesDialog::FormCreate()
{
    setWindowTitle(Form1->run().paths.formtitle +
                   QStringLiteral(": Edit Axis Labels, Increments, and Legend Text"));
}

void AxesDialog::Panel2MouseDown()
{
    DoFormMoveCommand(this);
}

void AxesDialog::xtickfontChange()
{
    applyRowFontName(styleControls(Row::XTickLabels), nullptr);
}
void AxesDialog::ytickfontChange()
{
    applyRowFontName(styleControls(Row::YTickLabels), nullptr);
}
void AxesDialog::legendfontChange()
{
    applyRowFontName(styleControls(Row::Legend), nullptr);
}
void AxesDialog::xtickfontsizeChange()
{
    applyRowFontSize(styleControls(Row::XTickLabels), nullptr);
}
void AxesDialog::ytickfontsizeChange()
{
    applyRowFontSize(styleControls(Row::YTickLabels), nullptr);
}
void AxesDialog::legendfontsizeChange()
{
    applyRowFontSize(styleControls(Row::Legend), nullptr);
}
void AxesDialog::xtickcolorSelectColor()
{
    applyRowColor(styleControls(Row::XTickLabels), nullptr);
    panel()->setFocus();
}
void AxesDialog::ytickcolorSelectColor()
{
    applyRowColor(styleControls(Row::YTickLabels), nullptr);
    panel()->setFocus();
}
void AxesDialog::legendcolorSelectColor()
{
    applyRowColor(styleControls(Row::Legend), nullptr);
    panel()->setFocus();
}
void AxesDialog::xtickboldClick()
{
    applyRowStyle(styleControls(Row::XTickLabels), nullptr);
}
void AxesDialog::ytickboldClick()
{
    applyRowStyle(styleControls(Row::YTickLabels), nullptr);
}
void AxesDialog::legendboldClick()
{
    applyRowStyle(styleControls(Row::Legend), nullptr);
}

void AxesDialog::xincspinChange()
{
    incrementChanged(Qt::Horizontal);
}
void AxesDialog::yincspinChange()
{
    incrementChanged(Qt::Vertical);
}
void AxesDialog::xaxisminChange()
{
    rangeBoxChanged(Qt::Horizontal, ui->xaxismin);
}
void AxesDialog::xaxismaxChange()
{
    rangeBoxChanged(Qt::Horizontal, ui->xaxismax);
}
void AxesDialog::yaxisminChange()
{
    rangeBoxChanged(Qt::Vertical, ui->yaxismin);
}
void AxesDialog::yaxismaxChange()
{
    rangeBoxChanged(Qt::Vertical, ui->yaxismax);
}
void AxesDialog::Setx_minmax()
{
    setMinMax(Qt::Horizontal);
}
void AxesDialog::Sety_minmax()
{
    setMinMax(Qt::Vertical);
}
void AxesDialog::xrelease()
{
    release(Qt::Horizontal);
}
void AxesDialog::yrelease()
{
    release(Qt::Vertical);
}
void AxesDialog::xaxisminMouseDown()
{
    boxPressed(ui->xaxismin);
}
void AxesDialog::xaxismaxMouseDown()
{
    boxPressed(ui->xaxismax);
}
void AxesDialog::yaxisminMouseDown()
{
    boxPressed(ui->yaxismin);
}
void AxesDialog::yaxismaxMouseDown()
{
    boxPressed(ui->yaxismax);
}
void AxesDialog::xaxisminKeyDown()
{
    boxPressed(ui->xaxismin);
}
void AxesDialog::xaxismaxKeyDown()
{
    boxPressed(ui->xaxismax);
}
void AxesDialog::yaxisminKeyDown()
{
    boxPressed(ui->yaxismin);
}
void AxesDialog::yaxismaxKeyDown()
{
    boxPressed(ui->yaxismax);
}
