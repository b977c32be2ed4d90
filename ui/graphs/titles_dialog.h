// The titles dialog: text, font, size, colour and bold/italic of the main title and the two axis
// titles of both graphs. Each row's edit box previews the row's font. Styles take effect at once
// on the box and both graphs (the scatterplot first); a changed text waits for the row's confirm
// button, the box staying light green meanwhile. "Compute" writes the edit texts, which marks a
// row pending like typing would. A confirmed text becomes the run's title as well.
//
// The controls by object name, per row (main title, X axis title, Y axis title): the edits Edit1,
// Edit2, Edit3; the confirm buttons confirm_title, confirm_Xaxis, Confirm_Yaxis; the font, size,
// colour, bold and italic controls MainFont, msize, mcolor, mbold, mitalic, then xfont, xsize,
// xcolor, xbold, xitalic and yfont, ysize, ycolor, ybold, yitalic. The panel's heading is pname.
#pragma once

#include "core/generation/run_titles.h"
#include "ui/graphs/graph_design.h"
#include "ui/graphs/styled_element.h"
#include "ui/platform/working_dialog.h"

#include <QList>
#include <memory>

namespace Ui {
class TitlesDialog;
}
class DialogService;
class PreviewEdit;
class QToolButton;

class TitlesDialog : public WorkingDialog
{
    Q_OBJECT

public:
    enum class Row { Title, XAxis, YAxis };

    // Its caption begins with programTitle.
    TitlesDialog(const GraphPair &graphs, const QString &programTitle, DialogService &dialogs,
                 QWidget *parent = nullptr);
    ~TitlesDialog() override;

    // The titles as last confirmed here or written by a run.
    const marlox::GraphTitles &titles() const { return m_titles; }
    // A run's titles: they become the titles and go into the edits, main title first, then the
    // Y axis, then the X axis.
    void showRunTitles(const marlox::GraphTitles &titles);

    // A row's controls, for the run, the reset and tests.
    PreviewEdit *edit(Row row) const;
    QToolButton *confirmButton(Row row) const;
    const FontRow &styleControls(Row row) const;

    // The main window's reset: default texts in the boxes (not on the graphs), and default font,
    // size, colour and a bold style applied to the boxes and both graphs.
    void resetToDefaults();

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Controls
    {
        PreviewEdit *edit;
        QToolButton *confirm;
        FontRow style;
    };
    const Controls &controls(Row row) const;
    void connectRow(Row row);
    // Each showing: Bold down and Italic up in every row, and every row confirmed.
    void prepareForShowing();
    void moveWithMouse();
    void markPending(Row row);
    void markConfirmed(Row row);
    void confirmText(Row row);
    void applyFontName(Row row);
    void applyFontSize(Row row);
    void applyColor(Row row);
    void applyStyle(Row row);

    std::unique_ptr<Ui::TitlesDialog> ui;
    GraphPair m_graphs;
    marlox::GraphTitles m_titles;
    DialogService &m_dialogs;
    QList<Controls> m_rows;
};

// The titles dialog, created once at start after the lines dialog.
