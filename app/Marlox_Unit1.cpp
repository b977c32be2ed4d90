/*
 * Builds the main window from its designer form; the caption is read only after setupUi, so
 * formtitle holds the form's own title.
 */
#include "app/Marlox_Unit1.h"

#include "ui_Marlox_Unit1.h"

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *parent) : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    formtitle = windowTitle();
}

TForm1::~TForm1() = default;
