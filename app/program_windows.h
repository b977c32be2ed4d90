// Every window of the program, created once in the program's order and reachable through its
// global reference until the set is destroyed. The main window comes first: the others read it
// while they are created.
#pragma once

#include <memory>

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm7;
class StyleDialogsLink;

class ProgramWindows
{
public:
    ProgramWindows();
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows &) = delete;
    ProgramWindows &operator=(const ProgramWindows &) = delete;

    TForm1 &mainWindow() const { return *m_form1; }

private:
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TForm4> m_form4;
    std::unique_ptr<TForm2> m_form2;
    std::unique_ptr<TForm3> m_form3;
    std::unique_ptr<StyleDialogsLink> m_styleLink;
    std::unique_ptr<TForm5> m_form5;
    std::unique_ptr<TForm7> m_form7;
};
