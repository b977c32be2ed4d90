/*
 * Creates every window once, publishing each through its global pointer as soon as it exists, and
 * destroys them in reverse order.
 */
#include "app/program_windows.h"

#include "app/Marlox_Unit1.h"
#include "app/Marlox_Unit5_About.h"
#include "cutscore/Marlox_Unit7_Norm.h"
#include "graphs/Marlox_Unit2.h"
#include "graphs/Marlox_Unit3.h"
#include "graphs/Marlox_Unit4.h"
#include "graphs/style_dialogs_link.h"

ProgramWindows::ProgramWindows()
{
    m_form1 = std::make_unique<TForm1>();
    Form1 = m_form1.get();
    m_form4 = std::make_unique<TForm4>(m_form1.get());
    Form4 = m_form4.get();
    m_form2 = std::make_unique<TForm2>(m_form1.get());
    Form2 = m_form2.get();
    m_form3 = std::make_unique<TForm3>(m_form1.get());
    Form3 = m_form3.get();
    // The link holds references to forms 2, 3 and 4, so it can only be built once all three exist.
    m_styleLink = std::make_unique<StyleDialogsLink>(*m_form2, *m_form3, *m_form4);
    m_form1->setStyleDialogLink(m_styleLink.get());
    m_form5 = std::make_unique<TForm5>(m_form1.get());
    Form5 = m_form5.get();
    m_form7 = std::make_unique<TForm7>(m_form1.get());
    Form7 = m_form7.get();
}

ProgramWindows::~ProgramWindows()
{
    // Each global is cleared before its window is destroyed, so no global is left pointing at a
    // freed window.
    Form7 = nullptr;
    m_form7.reset();
    Form5 = nullptr;
    m_form5.reset();
    // The main window lets go of the link before the link dies, and the link dies before the forms
    // it refers to.
    m_form1->setStyleDialogLink(nullptr);
    m_styleLink.reset();
    Form3 = nullptr;
    m_form3.reset();
    Form2 = nullptr;
    m_form2.reset();
    Form4 = nullptr;
    m_form4.reset();
    Form1 = nullptr;
    m_form1.reset();
}
