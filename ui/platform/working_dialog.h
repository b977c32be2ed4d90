// The frame that the program's working dialogs share (the calculator and the three style
// dialogs): a borderless, sky-blue window in Calibri, filled by one gradient panel that carries a
// heading at the top left and a close glyph at the top right. The dialog centres itself on its
// owner (the main window) each time it is shown.
//
// A dialog loads its own design onto panel() (its .ui's root widget is the panel, so the design
// names it), names and words the heading, and binds the panel's press to its own handler, which
// calls dragWindow so that the user can drag the window by its panel.
#pragma once

#include <QDialog>

class GradientPanel;
class QLabel;
class QToolButton;

class WorkingDialog : public QDialog
{
    Q_OBJECT

public:
    WorkingDialog(const QSize &clientSize, QWidget *parent = nullptr);
    ~WorkingDialog() override;

    GradientPanel *panel() const { return m_panel; }
    QLabel *heading() const { return m_heading; }
    QToolButton *closeGlyph() const { return m_closeGlyph; }

    // Hands the mouse to the window system, which moves form's window with it until release.
    static void dragWindow(QWidget *form);

public slots:
    // The close glyph: closes the dialog, which ends a modal showing.
    void closeFromGlyph();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    GradientPanel *m_panel;
    QLabel *m_heading;
    QToolButton *m_closeGlyph;
};
