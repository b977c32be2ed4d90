// The titles dialog: text, font, size, colour and bold/italic of the main title and the two axis
// titles of both graphs. Each row's edit box previews the row's font. Styles take effect at once
// on the box and both graphs (the scatterplot first); a changed text waits for the row's confirm
// button, the box staying light green meanwhile. "Compute" writes the edit texts, which marks a
// row pending like typing would.
#pragma once

#include "ui/graphs/styled_element.h"
#include "ui/platform/working_dialog.h"

#include <QList>
#include <memory>

namespace Ui {
class TitlesDialog;
}
class PreviewEdit;
class QToolButton;

class TitlesDialog : public WorkingDialog
{
    Q_OBJECT

public:
    enum class Row { Title, XAxis, YAxis };

    explicit TitlesDialog(QWidget *parent = nullptr);
    ~TitlesDialog() override;

    // A row's controls, for the run, the reset and tests.
    PreviewEdit *edit(Row row) const;
    QToolButton *confirmButton(Row row) const;
    const FontRow &styleControls(Row row) const;

    // The main window's reset: default texts in the boxes (not on the graphs), and default font,
    // size, colour and a bold style applied to the boxes and both graphs.
    void resetToDefaults();

public slots:
    void FormActivate();
    void panel1MouseDown();

    void Edit1Change();
    void Edit2Change();
    void Edit3Change();
    void confirm_titleClick();
    void confirm_XaxisClick();
    void Confirm_YaxisClick();
    void MainFontChange();
    void xfontChange();
    void yfontChange();
    void msizeChange();
    void xsizeChange();
    void ysizeChange();
    void mcolorSelectColor();
    void xcolorSelectColor();
    void ycolorSelectColor();
    void mboldClick();
    void xboldClick();
    void yboldClick();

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
    void connectRow(Row row, void (TitlesDialog::*textHandler)(), void (TitlesDialog::*confirmHandler)(),
                    void (TitlesDialog::*fontHandler)(), void (TitlesDialog::*sizeHandler)(),
                    void (TitlesDialog::*colorHandler)(), void (TitlesDialog::*styleHandler)());
    void markPending(Row row);
    void markConfirmed(Row row);
    void confirmText(Row row);

    std::unique_ptr<Ui::TitlesDialog> ui;
    QList<Controls> m_rows;
};

// The titles dialog, created once at start after the lines dialog.
extern TitlesDialog *Form2;
