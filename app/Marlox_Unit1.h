// The main window: the setup, results and cut-score pages, both graphs and the state that the
// other windows share. Its handlers live beside the subsystem they serve.
#pragma once

#include <QMainWindow>
#include <memory>

namespace Ui {
class TForm1;
}

class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The main window caption.
    QString formtitle;

private:
    std::unique_ptr<Ui::TForm1> ui;
};

// The one main window of the program, created first by the program body.
extern TForm1 *Form1;
