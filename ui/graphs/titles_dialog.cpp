#include "ui/graphs/titles_dialog.h"

#include "ui/app/main_window.h"
#include "ui/platform/bgr_color.h"
#include "ui/platform/chart.h"
#include "ui/platform/color_picker.h"
#include "ui/platform/font_name_box.h"
#include "ui/platform/font_size_box.h"
#include "ui/platform/gradient_panel.h"
#include "ui/platform/guarded_action.h"
#include "ui/platform/preview_edit.h"
#include "ui/platform/style_toggle.h"
#include "ui_titles_dialog.h"

#include <QLabel>
#include <QPainter>
#include <QShowEvent>

TitlesDialog *Form2 = nullptr;

namespace {

const QColor kPending = bgrColor(0x00D7FDDC);
const QColor kConfirmed = bgrColor(0x00FFFFFF);

// A white tick on a green rounded square.
QPixmap confirmPicture()
{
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

TitlesDialog::TitlesDialog(QWidget *parent)
    : WorkingDialog(QSize(679, 270), parent), ui(std::make_unique<Ui::TitlesDialog>())
{
    setObjectName(QStringLiteral("TitlesDialog"));
    ui->setupUi(panel());
    heading()->setObjectName(QStringLiteral("pname"));
    heading()->setText(QStringLiteral("Graph and Axis Titles"));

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
    const QColor designColors[] = {bgrColor(0x00800000), bgrColor(0x00FF0000),
                                   bgrColor(0x00FF0000)};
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
    connectRow(Row::Title, &TitlesDialog::Edit1Change, &TitlesDialog::confirm_titleClick,
               &TitlesDialog::MainFontChange, &TitlesDialog::msizeChange,
               &TitlesDialog::mcolorSelectColor, &TitlesDialog::mboldClick);
    connectRow(Row::XAxis, &TitlesDialog::Edit2Change, &TitlesDialog::confirm_XaxisClick,
               &TitlesDialog::xfontChange, &TitlesDialog::xsizeChange,
               &TitlesDialog::xcolorSelectColor, &TitlesDialog::xboldClick);
    connectRow(Row::YAxis, &TitlesDialog::Edit3Change, &TitlesDialog::Confirm_YaxisClick,
               &TitlesDialog::yfontChange, &TitlesDialog::ysizeChange,
               &TitlesDialog::ycolorSelectColor, &TitlesDialog::yboldClick);
}

TitlesDialog::~TitlesDialog() = default;

void TitlesDialog::connectRow(Row row, void (TitlesDialog::*textHandler)(),
                              void (TitlesDialog::*confirmHandler)(),
                              void (TitlesDialog::*fontHandler)(),
                              void (TitlesDialog::*sizeHandler)(),
                              void (TitlesDialog::*colorHandler)(),
                              void (TitlesDialog::*styleHandler)())
{
    const Controls &r = controls(row);
    const auto run = [this](void (TitlesDialog::*handler)()) {
        return guarded([this, handler] { (this->*handler)(); });
    };
    // textChanged, not textEdited: a text written by a run marks the row pending too.
    connect(r.edit, &QLineEdit::textChanged, this, run(textHandler));
    connect(r.confirm, &QToolButton::clicked, this, run(confirmHandler));
    connect(r.style.font, &FontNameBox::fontNameChanged, this, run(fontHandler));
    connect(r.style.size, &FontSizeBox::fontSizeChanged, this, run(sizeHandler));
    connect(r.style.color, &ColorPicker::colorSelected, this, run(colorHandler));
    connect(r.style.bold, &StyleToggle::clicked, this, run(styleHandler));
    connect(r.style.italic, &StyleToggle::clicked, this, run(styleHandler));
}

const TitlesDialog::Controls &TitlesDialog::controls(Row row) const
{
    return m_rows[static_cast<int>(row)];
}

PreviewEdit *TitlesDialog::edit(Row row) const
{
    return controls(row).edit;
}
QToolButton *TitlesDialog::confirmButton(Row row) const
{
    return controls(row).confirm;
}
const FontRow &TitlesDialog::styleControls(Row row) const
{
    return controls(row).style;
}

void TitlesDialog::markPending(Row row)
{
    controls(row).confirm->setVisible(true);
    controls(row).edit->setBackgroundColor(kPending);
}

void TitlesDialog::markConfirmed(Row row)
{
    controls(row).edit->setBackgroundColor(kConfirmed);
    controls(row).confirm->setVisible(false);
}

void TitlesDialog::confirmText(Row row)
{
    const QString text = controls(row).edit->text();
    Chart *charts[] = {Form1->Chart1(), Form1->Chart2()};
    switch (row) {
    case Row::Title:
        Form1->run().titles.GraphTitle = text;
        for (Chart *chart : charts)
            chart->setTitleText(Form1->run().titles.GraphTitle);
        break;
    case Row::XAxis:
        Form1->run().titles.XaxisTitle = text;
        for (Chart *chart : charts)
            chart->setAxisTitle(Qt::Horizontal, Form1->run().titles.XaxisTitle);
        break;
    case Row::YAxis:
        Form1->run().titles.Yaxistitle = text;
        for (Chart *chart : charts)
            chart->setAxisTitle(Qt::Vertical, Form1->run().titles.Yaxistitle);
        break;
    }
    markConfirmed(row);
}

void TitlesDialog::resetToDefaults()
{
    for (int i = 0; i < m_rows.size(); ++i)
        m_rows[i].edit->setText(QString::fromLatin1(kResetDefaults[i].text));
    for (int i = 0; i < m_rows.size(); ++i)
        resetRow(m_rows[i].style, m_rows[i].edit, QString::fromLatin1(kResetDefaults[i].font),
                 kResetSize, bgrColor(kResetDefaults[i].color));
}

void TitlesDialog::showEvent(QShowEvent *event)
{
    WorkingDialog::showEvent(event);
    if (!event->spontaneous())
        runGuarded([this] { FormActivate(); });
}

void TitlesDialog::FormActivate()
{
    setWindowTitle(Form1->run().paths.formtitle +
                   QStringLiteral(": Edit Graph Titles and Axis Labels"));
    for (const Controls &r : m_rows) {
        r.style.bold->setChecked(true);
        r.style.italic->setChecked(false);
    }
    for (Row row : {Row::Title, Row::XAxis, Row::YAxis})
        markConfirmed(row);
}

void TitlesDialog::panel1MouseDown()
{
    DoFormMoveCommand(this);
}

void TitlesDialog::Edit1Change()
{
    markPending(Row::Title);
}
void TitlesDialog::Edit2Change()
{
    markPending(Row::XAxis);
}
void TitlesDialog::Edit3Change()
{
    markPending(Row::YAxis);
}
void TitlesDialog::confirm_titleClick()
{
    confirmText(Row::Title);
}
void TitlesDialog::confirm_XaxisClick()
{
    confirmText(Row::XAxis);
}
void TitlesDialog::Confirm_YaxisClick()
{
    confirmText(Row::YAxis);
}
void TitlesDialog::MainFontChange()
{
    applyRowFontName(controls(Row::Title).style, controls(Row::Title).edit);
}
void TitlesDialog::xfontChange()
{
    applyRowFontName(controls(Row::XAxis).style, controls(Row::XAxis).edit);
}
void TitlesDialog::yfontChange()
{
    applyRowFontName(controls(Row::YAxis).style, controls(Row::YAxis).edit);
}
void TitlesDialog::msizeChange()
{
    applyRowFontSize(controls(Row::Title).style, controls(Row::Title).edit);
}
void TitlesDialog::xsizeChange()
{
    applyRowFontSize(controls(Row::XAxis).style, controls(Row::XAxis).edit);
}
void TitlesDialog::ysizeChange()
{
    applyRowFontSize(controls(Row::YAxis).style, controls(Row::YAxis).edit);
}
void TitlesDialog::mcolorSelectColor()
{
    applyRowColor(controls(Row::Title).style, controls(Row::Title).edit);
    panel()->setFocus();
}
void TitlesDialog::xcolorSelectColor()
{
    applyRowColor(controls(Row::XAxis).style, controls(Row::XAxis).edit);
    panel()->setFocus();
}
void TitlesDialog::ycolorSelectColor()
{
    applyRowColor(controls(Row::YAxis).style, controls(Row::YAxis).edit);
    panel()->setFocus();
}
void TitlesDialog::mboldClick()
{
    applyRowStyle(controls(Row::Title).style, controls(Row::Title).edit);
}
void TitlesDialog::xboldClick()
{
    applyRowStyle(controls(Row::XAxis).style, controls(Row::XAxis).edit);
}
void TitlesDialog::yboldClick()
{
    applyRowStyle(controls(Row::YAxis).style, controls(Row::YAxis).edit);
}
