// Every window of the program, created once in the program's order and reachable through its
// global reference until the set is destroyed. The main window comes first: the others read it
// while they are created.
#pragma once

#include <memory>

class MainWindow;
class TitlesDialog;
class AxesDialog;
class LinesDialog;
class AboutWindow;
class CutScoreCalculator;
class StyleDialogsAdapter;

class ProgramWindows
{
public:
    ProgramWindows();
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows &) = delete;
    ProgramWindows &operator=(const ProgramWindows &) = delete;

    MainWindow &mainWindow() const { return *m_form1; }

private:
    std::unique_ptr<MainWindow> m_form1;
    std::unique_ptr<LinesDialog> m_form4;
    std::unique_ptr<TitlesDialog> m_form2;
    std::unique_ptr<AxesDialog> m_form3;
    std::unique_ptr<StyleDialogsAdapter> m_styleLink;
    std::unique_ptr<AboutWindow> m_form5;
    std::unique_ptr<CutScoreCalculator> m_form7;
};
