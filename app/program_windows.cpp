#include "app/program_windows.h"

#include "app/Marlox_Unit1.h"
#include "app/Marlox_Unit5_About.h"

ProgramWindows::ProgramWindows()
{
    m_form1 = std::make_unique<TForm1>();
    Form1 = m_form1.get();
    m_form5 = std::make_unique<TForm5>(m_form1.get());
    Form5 = m_form5.get();
}

ProgramWindows::~ProgramWindows()
{
    Form5 = nullptr;
    m_form5.reset();
    Form1 = nullptr;
    m_form1.reset();
}
