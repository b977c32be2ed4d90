/*
 * Runs the dialog that edits the graph title and the two axis titles. Each of its three rows pairs
 * a preview edit and a confirm button with a FontRow of font, size, colour, bold and italic
 * controls. The rows sit in m_rows and are reached by casting a Row to an index. Typing marks a
 * row pending, which shows its confirm button and the kPending background. Confirming copies the
 * text into Form1's titles and onto both charts, then hides the button again. Style changes go
 * straight to the shared applyRow functions, with the row's edit passed along.
 */
#include "graphs/Marlox_Unit2.h"

#include "app/Marlox_Unit1.h"
#include "platform/bgr_color.h"
#include "platform/chart.h"
#include "platform/color_picker.h"
#include "platform/font_name_box.h"
#include "platform/font_size_box.h"
#include "platform/gradient_panel.h"
#include "platform/guarded_action.h"
#include "platform/preview_edit.h"
#include "platform/style_toggle.h"
#include "ui_Marlox_Unit2.h"

#include <QLabel>
#include <QPainter>
#include <QShowEvent>

TForm2 *Form2 = nullptr;

namespace {

// A row's edit shows kPending from any text change until the row is confirmed, and kConfirmed
// otherwise.
const QColor kPending = bgrColor(0x00D7FDDC);
const QColor kConfirmed = bgrColor(0x00FFFFFF);

// A white tick on a green rounded square.
QPixmap confirmPicture()
{
    // Drawn once per row in the constructor; the transparent fill leaves the corners outside the
    // rounded square see-through.
    QPixmap picture(24, 24);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x2E, 0x9E, 0x3A));
    painter.drawRoundedRect(QRectF(1, 1, 22, 22), 5, 5);
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({{6, 12.5}, {10.5, 17}, {18, 7.5}}));
    return picture;
}

// One entry of kResetDefaults, in m_rows order: the text, the font name, and a colour value that
// goes through bgrColor.
struct RowDefaults
{
    const char *text;
    const char *font;
    std::uint32_t color;
};

// What the main window's reset writes, per row; every row takes size 11 and bold.
constexpr RowDefaults kResetDefaults[] = {{"Main Title", "Arial Unicode MS", 0x00800000},
                                          {"X-AxisTitle", "Arial Unicode MS", 0x00FF0000},
                                          {"Y-Axis Title", "Segoe UI", 0x00FF0000}};
constexpr int kResetSize = 11;

} // namespace

TForm2::TForm2(QWidget *parent)
    : WorkingDialog(QSize(679, 270), parent), ui(std::make_unique<Ui::TForm2>())
{
    setObjectName(QStringLiteral("TForm2"));
    ui->setupUi(panel());
    heading()->setObjectName(QStringLiteral("pname"));
    heading()->setText(QStringLiteral("Graph and Axis Titles"));

    // This order fixes each Row's index for controls(). It must match kResetDefaults and
    // designColors, which are read with the same loop index.
    m_rows = {
        {ui->Edit1,
         ui->confirm_title,
         {ui->MainFont, ui->msize, ui->mcolor, ui->mbold, ui->mitalic, StyledElement::Title}},
        {ui->Edit2,
         ui->confirm_Xaxis,
         {ui->xfont, ui->xsize, ui->xcolor, ui->xbold, ui->xitalic, StyledElement::XAxisTitle}},
        {ui->Edit3,
         ui->Confirm_Yaxis,
         {ui->yfont, ui->ysize, ui->ycolor, ui->ybold, ui->yitalic, StyledElement::YAxisTitle}}};
    // The design colours, read by loop index. The reset writes these same colours and the same
    // size 11, but the first two rows get a different font than the Segoe UI set here.
    const QColor designColors[] = {bgrColor(0x00800000), bgrColor(0x00FF0000),
                                   bgrColor(0x00FF0000)};
    // Preview edits start in bold 10-point Arial, with the palette's text colour and the confirmed
    // background, whatever the row's style controls hold.
    QFont editFont(QStringLiteral("Arial"), 10);
    editFont.setBold(true);
    for (int i = 0; i < m_rows.size(); ++i) {
        const Controls &r = m_rows[i];
        r.edit->setPreviewFont(editFont);
        r.edit->setTextColor(palette().color(QPalette::WindowText));
        r.edit->setBackgroundColor(kConfirmed);
        r.confirm->setIcon(confirmPicture());
        r.confirm->setIconSize(QSize(24, 24));
        r.confirm->setAutoRaise(true);
        r.style.font->setFontName(QStringLiteral("Segoe UI"));
        r.style.font->setSizeBox(r.style.size);
        r.style.size->setFontSize(11);
        r.style.color->setColor(designColors[i]);
        r.style.bold->setLetter(QStringLiteral("B"));
        r.style.italic->setLetter(QStringLiteral("i"));
    }

    connect(panel(), &GradientPanel::pressed, this, [this] { panel1MouseDown(); });
    connectRow(Row::Title, &TForm2::Edit1Change, &TForm2::confirm_titleClick,
               &TForm2::MainFontChange, &TForm2::msizeChange, &TForm2::mcolorSelectColor,
               &TForm2::mboldClick);
    connectRow(Row::XAxis, &TForm2::Edit2Change, &TForm2::confirm_XaxisClick, &TForm2::xfontChange,
               &TForm2::xsizeChange, &TForm2::xcolorSelectColor, &TForm2::xboldClick);
    connectRow(Row::YAxis, &TForm2::Edit3Change, &TForm2::Confirm_YaxisClick, &TForm2::yfontChange,
               &TForm2::ysizeChange, &TForm2::ycolorSelectColor, &TForm2::yboldClick);
}

TForm2::~TForm2() = default;

void TForm2::connectRow(Row row, void (TForm2::*textHandler)(), void (TForm2::*confirmHandler)(),
                        void (TForm2::*fontHandler)(), void (TForm2::*sizeHandler)(),
                        void (TForm2::*colorHandler)(), void (TForm2::*styleHandler)())
{
    const Controls &r = controls(row);
    // Wraps a member handler in guarded, so every signal of the row reaches its handler through
    // the same wrapper.
    const auto run = [this](void (TForm2::*handler)()) {
        return guarded([this, handler] { (this->*handler)(); });
    };
    // textChanged, not textEdited: a text written by a run marks the row pending too.
    connect(r.edit, &QLineEdit::textChanged, this, run(textHandler));
    connect(r.confirm, &QToolButton::clicked, this, run(confirmHandler));
    connect(r.style.font, &FontNameBox::fontNameChanged, this, run(fontHandler));
    connect(r.style.size, &FontSizeBox::fontSizeChanged, this, run(sizeHandler));
    connect(r.style.color, &ColorPicker::colorSelected, this, run(colorHandler));
    // Bold and italic share one handler, so the style handler is not told which of the two toggles
    // changed.
    connect(r.style.bold, &StyleToggle::clicked, this, run(styleHandler));
    connect(r.style.italic, &StyleToggle::clicked, this, run(styleHandler));
}

// Precondition: row must be one of the three Row values, because it is cast straight to an m_rows
// index.
const TForm2::Controls &TForm2::controls(Row row) const
{
    return m_rows[static_cast<int>(row)];
}

PreviewEdit *TForm2::edit(Row row) const
{
    return controls(row).edit;
}
QToolButton *TForm2::confirmButton(Row row) const
{
    return controls(row).confirm;
}
const FontRow &TForm2::styleControls(Row row) const
{
    return controls(row).style;
}

void TForm2::markPending(Row row)
{
    controls(row).confirm->setVisible(true);
    controls(row).edit->setBackgroundColor(kPending);
}

void TForm2::markConfirmed(Row row)
{
    controls(row).edit->setBackgroundColor(kConfirmed);
    controls(row).confirm->setVisible(false);
}

// Stores the edit's text in the matching field of Form1->titles, then pushes that stored field to
// both Chart1 and Chart2. The title becomes the chart title, the X text goes on the horizontal
// axis and the Y text on the vertical one. The row is marked confirmed only after both charts are
// updated.
void TForm2::confirmText(Row row)
{
    const QString text = controls(row).edit->text();
    Chart *charts[] = {Form1->Chart1(), Form1->Chart2()};
    switch (row) {
    case Row::Title:
        Form1->titles.GraphTitle = text;
        for (Chart *chart : charts)
            chart->setTitleText(Form1->titles.GraphTitle);
        break;
    case Row::XAxis:
        Form1->titles.XaxisTitle = text;
        for (Chart *chart : charts)
            chart->setAxisTitle(Qt::Horizontal, Form1->titles.XaxisTitle);
        break;
    case Row::YAxis:
        Form1->titles.Yaxistitle = text;
        for (Chart *chart : charts)
            chart->setAxisTitle(Qt::Vertical, Form1->titles.Yaxistitle);
        break;
    }
    markConfirmed(row);
}

// Writes the reset texts first, then resets the style rows. Each setText that changes a text fires
// textChanged, which marks that row pending. The new texts reach the charts only when the user
// confirms them.
void TForm2::resetToDefaults()
{
    for (int i = 0; i < m_rows.size(); ++i)
        m_rows[i].edit->setText(QString::fromLatin1(kResetDefaults[i].text));
    for (int i = 0; i < m_rows.size(); ++i)
        resetRow(m_rows[i].style, m_rows[i].edit, QString::fromLatin1(kResetDefaults[i].font),
                 kResetSize, bgrColor(kResetDefaults[i].color));
}

// Non-spontaneous show events come from the program's own show calls, not from the window system,
// so FormActivate runs only when the program opens the dialog.
void TForm2::showEvent(QShowEvent *event)
{
    WorkingDialog::showEvent(event);
    if (!event->spontaneous())
        runGuarded([this] { FormActivate(); });
}

// On each program-driven show, rebuilds the window title from Form1's formtitle, checks bold and
// clears italic on every row, and returns all rows to the confirmed look. This drops any pending
// mark left from an earlier showing.
void TForm2::FormActivate()
{
    setWindowTitle(Form1->paths.formtitle + QStringLiteral(": Edit Graph Titles and Axis Labels"));
    for (const Controls &r : m_rows) {
        r.style.bold->setChecked(true);
        r.style.italic->setChecked(false);
    }
    for (Row row : {Row::Title, Row::XAxis, Row::YAxis})
        markConfirmed(row);
}

void TForm2::panel1MouseDown()
{
    DoFormMoveCommand(this);
}

// Each text handler only marks its row pending; nothing reaches Form1 until the matching confirm
// handler runs.
void TForm2::Edit1Change()
{
    markPending(Row::Title);
}
void TForm2::Edit2Change()
{
    markPending(Row::XAxis);
}
void TForm2::Edit3Change()
{
    markPending(Row::YAxis);
}
void TForm2::confirm_titleClick()
{
    confirmText(Row::Title);
}
void TForm2::confirm_XaxisClick()
{
    confirmText(Row::XAxis);
}
void TForm2::Confirm_YaxisClick()
{
    confirmText(Row::YAxis);
}
// Each font, size, colour and style handler passes its row's FontRow and preview edit to the
// shared applyRow function for that property.
void TForm2::MainFontChange()
{
    applyRowFontName(controls(Row::Title).style, controls(Row::Title).edit);
}
void TForm2::xfontChange()
{
    applyRowFontName(controls(Row::XAxis).style, controls(Row::XAxis).edit);
}
void TForm2::yfontChange()
{
    applyRowFontName(controls(Row::YAxis).style, controls(Row::YAxis).edit);
}
void TForm2::msizeChange()
{
    applyRowFontSize(controls(Row::Title).style, controls(Row::Title).edit);
}
void TForm2::xsizeChange()
{
    applyRowFontSize(controls(Row::XAxis).style, controls(Row::XAxis).edit);
}
void TForm2::ysizeChange()
{
    applyRowFontSize(controls(Row::YAxis).style, controls(Row::YAxis).edit);
}
// Only the colour handlers also give focus to the panel once the colour is applied.
void TForm2::mcolorSelectColor()
{
    applyRowColor(controls(Row::Title).style, controls(Row::Title).edit);
    panel()->setFocus();
}
void TForm2::xcolorSelectColor()
{
    applyRowColor(controls(Row::XAxis).style, controls(Row::XAxis).edit);
    panel()->setFocus();
}
void TForm2::ycolorSelectColor()
{
    applyRowColor(controls(Row::YAxis).style, controls(Row::YAxis).edit);
    panel()->setFocus();
}
void TForm2::mboldClick()
{
    applyRowStyle(controls(Row::Title).style, controls(Row::Title).edit);
}
void TForm2::xboldClick()
{
    applyRowStyle(controls(Row::XAxis).style, controls(Row::XAxis).edit);
}
void TForm2::yboldClick()
{
    applyRowStyle(controls(Row::YAxis).style, controls(Row::YAxis).edit);
}
