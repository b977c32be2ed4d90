// The graph tools' three buttons that open the style dialogs.
#include "app/Marlox_Unit1.h"
#include "graphs/Marlox_Unit2.h"
#include "graphs/Marlox_Unit3.h"
#include "graphs/Marlox_Unit4.h"
#include "platform/dialog_service.h"

void TForm1::editgraphtextClick()
{
    dialogService().showModal(*Form2);
}

void TForm1::EditgraphlabelsClick()
{
    dialogService().showModal(*Form3);
}

void TForm1::editgraphlinesClick()
{
    dialogService().showModal(*Form4);
}
