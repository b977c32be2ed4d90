// Every window of the program, created once in the program's order and reachable through its
// global reference until the set is destroyed. The main window comes first: the others read it
// while they are created.
#pragma once

#include <memory>

class TForm1;
class TForm5;
class TForm7;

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
    std::unique_ptr<TForm5> m_form5;
    std::unique_ptr<TForm7> m_form7;
};
