#include "app/program_windows.h"

#include "app/Marlox_Unit1.h"
#include "app/Marlox_Unit5_About.h"
#include "cutscore/Marlox_Unit7_Norm.h"

ProgramWindows::ProgramWindows()
{
    m_form1 = std::make_unique<TForm1>();
    Form1 = m_form1.get();
    m_form5 = std::make_unique<TForm5>(m_form1.get());
    Form5 = m_form5.get();
    m_form7 = std::make_unique<TForm7>(m_form1.get());
    Form7 = m_form7.get();
}

ProgramWindows::~ProgramWindows()
{
    Form7 = nullptr;
    m_form7.reset();
    Form5 = nullptr;
    m_form5.reset();
    Form1 = nullptr;
    m_form1.reset();
}
