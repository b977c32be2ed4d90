/*
 * Builds the titles dialog's three rows for the graph title and the two axis titles; each row is a
 * text edit with a confirm button and a FontRow of style controls. A text change marks its row
 * pending with a tinted edit and a visible confirm button. Confirming stores the text in m_titles,
 * writes it to both graphs and clears the mark. Style controls apply at once through the
 * styled_element functions, preview edit first. The Row enum indexes both m_rows and
 * kResetDefaults.
 */
#include "ui/graphs/titles_dialog.h"

#include "core/app/run_state.h"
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

namespace {

// Edit backgrounds: the first for a row with unconfirmed text, the second for a row whose text has
// been confirmed.
const QColor kPending = bgrColor(0x00D7FDDC);
const QColor kConfirmed = bgrColor(0x00FFFFFF);

// A white tick on a green rounded square.
QPixmap confirmPicture()
{
    // Drawn at 24 by 24 to match the icon size the constructor gives each confirm button.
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

TitlesDialog::TitlesDialog(const GraphPair &graphs, const QString &programTitle,
                           DialogService &dialogs, QWidget *parent)
    : WorkingDialog(QSize(679, 270), parent), ui(std::make_unique<Ui::TitlesDialog>()),
      m_graphs(graphs), m_dialogs(dialogs)
{
    setWindowTitle(programTitle + QStringLiteral(": Edit Graph Titles and Axis Labels"));
    setObjectName(QStringLiteral("TitlesDialog"));
    ui->setupUi(panel());
    giveDialogService(*panel(), dialogs);
    heading()->setObjectName(QStringLiteral("pname"));
    heading()->setText(QStringLiteral("Graph and Axis Titles"));

    // Listed in Row order so that controls(row) finds the right row.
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
    // Design colours per row, in the same order; the reset takes its colours from kResetDefaults
    // instead.
    const QColor designColors[] = {bgrColor(0x00800000), bgrColor(0x00FF0000),
                                   bgrColor(0x00FF0000)};
    QFont editFont(QStringLiteral("Arial"), 10);
    editFont.setBold(true);
    for (int i = 0; i < m_rows.size(); ++i) {
        const Controls &r = m_rows[i];
        r.edit->setPreviewFont(editFont);
        // The edits start in bold 10 point Arial and the window's text colour, whatever the row's
        // style controls show, until a style control is applied to the preview.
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

    connect(panel(), &GradientPanel::pressed, this, [this] { moveWithMouse(); });
    for (Row row : {Row::Title, Row::XAxis, Row::YAxis})
        connectRow(row);
}

TitlesDialog::~TitlesDialog() = default;

void TitlesDialog::connectRow(Row row)
{
    const Controls &r = controls(row);
    // Builds a guarded slot that calls the given member handler for this row.
    const auto run = [this, row](void (TitlesDialog::*handler)(Row)) {
        return guarded(m_dialogs, [this, handler, row] { (this->*handler)(row); });
    };
    // textChanged, not textEdited: a text written by a run marks the row pending too.
    connect(r.edit, &QLineEdit::textChanged, this, run(&TitlesDialog::markPending));
    connect(r.confirm, &QToolButton::clicked, this, run(&TitlesDialog::confirmText));
    connect(r.style.font, &FontNameBox::fontNameChanged, this, run(&TitlesDialog::applyFontName));
    connect(r.style.size, &FontSizeBox::fontSizeChanged, this, run(&TitlesDialog::applyFontSize));
    connect(r.style.color, &ColorPicker::colorSelected, this, run(&TitlesDialog::applyColor));
    // Bold and italic share applyStyle, which reads both toggles, so a click on either sets the
    // whole style.
    connect(r.style.bold, &StyleToggle::clicked, this, run(&TitlesDialog::applyStyle));
    connect(r.style.italic, &StyleToggle::clicked, this, run(&TitlesDialog::applyStyle));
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

// Runs on every text change, a run's or the reset's included; the graphs keep their old title
// until confirmText.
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
    // The scatterplot comes first, then the cut-score graph, as with the style changes.
    Chart *charts[] = {&m_graphs.scatterplot, &m_graphs.cutScoreGraph};
    switch (row) {
    case Row::Title:
        m_titles.graphTitle = text;
        for (Chart *chart : charts)
            chart->setTitleText(m_titles.graphTitle);
        break;
    case Row::XAxis:
        m_titles.xAxisTitle = text;
        for (Chart *chart : charts)
            chart->setAxisTitle(Qt::Horizontal, m_titles.xAxisTitle);
        break;
    case Row::YAxis:
        m_titles.yAxisTitle = text;
        for (Chart *chart : charts)
            chart->setAxisTitle(Qt::Vertical, m_titles.yAxisTitle);
        break;
    }
    // Cleared only after both charts have the text.
    markConfirmed(row);
}

void TitlesDialog::showRunTitles(const marlox::GraphTitles &titles)
{
    // m_titles takes the run's titles at once, but the graphs are not written here; each setText
    // that changes a text marks its row pending, Y before X.
    m_titles = titles;
    edit(Row::Title)->setText(titles.graphTitle);
    edit(Row::YAxis)->setText(titles.yAxisTitle);
    edit(Row::XAxis)->setText(titles.xAxisTitle);
}

void TitlesDialog::resetToDefaults()
{
    // Texts come first: each setText that changes the text marks its row pending before any style
    // is reset.
    for (int i = 0; i < m_rows.size(); ++i)
        m_rows[i].edit->setText(QString::fromLatin1(kResetDefaults[i].text));
    // Every row gets kResetSize (11) and bold; e.g. the X row becomes Arial Unicode MS at 11.
    for (int i = 0; i < m_rows.size(); ++i)
        resetRow(m_graphs, m_rows[i].style, m_rows[i].edit,
                 QString::fromLatin1(kResetDefaults[i].font), kResetSize,
                 bgrColor(kResetDefaults[i].color));
}

void TitlesDialog::showEvent(QShowEvent *event)
{
    WorkingDialog::showEvent(event);
    // Only shows the program itself starts reset the rows, not spontaneous ones that the window
    // system sends.
    if (!event->spontaneous())
        runGuarded(m_dialogs, [this] { prepareForShowing(); });
}

void TitlesDialog::prepareForShowing()
{
    // Only the toggles' states change here; the fonts of the previews and the graphs are not
    // touched.
    for (const Controls &r : m_rows) {
        r.style.bold->setChecked(true);
        r.style.italic->setChecked(false);
    }
    // Hides every confirm button and clears every pending tint, including rows that a run's text
    // marked pending.
    for (Row row : {Row::Title, Row::XAxis, Row::YAxis})
        markConfirmed(row);
}

void TitlesDialog::moveWithMouse()
{
    dragWindow(this);
}

void TitlesDialog::applyFontName(Row row)
{
    applyRowFontName(m_graphs, controls(row).style, controls(row).edit);
}

void TitlesDialog::applyFontSize(Row row)
{
    applyRowFontSize(m_graphs, controls(row).style, controls(row).edit);
}

void TitlesDialog::applyColor(Row row)
{
    applyRowColor(m_graphs, controls(row).style, controls(row).edit);
    // After a colour is picked, focus moves to the panel.
    panel()->setFocus();
}

void TitlesDialog::applyStyle(Row row)
{
    applyRowStyle(m_graphs, controls(row).style, controls(row).edit);
}
