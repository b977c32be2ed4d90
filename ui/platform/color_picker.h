// A drop-down colour palette with a "More Colors..." entry. Picking a colour emits
// colorSelected(); setting the colour from code emits nothing. The forms build pickers, so the
// owner hands each one the dialog service once (giveDialogService) before "More Colors..." can be
// used; a picker without one stops the program with a message instead of ignoring the entry.
#pragma once

#include <QColor>
#include <QToolButton>

class DialogService;

class ColorPicker : public QToolButton
{
    Q_OBJECT

public:
    explicit ColorPicker(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    // The service that shows the "More Colors..." dialog; it must outlive the picker.
    void setDialogService(DialogService &dialogs) { m_dialogs = &dialogs; }
    // Picks a colour as the user would: sets it and emits colorSelected.
    void selectColor(const QColor &color);

signals:
    void colorSelected(const QColor &color);

private:
    void buildPalette();
    void showSwatch();

    QColor m_color = Qt::black;
    DialogService *m_dialogs = nullptr;
};

// Hands dialogs to every colour picker inside form.
void giveDialogService(QWidget &form, DialogService &dialogs);
