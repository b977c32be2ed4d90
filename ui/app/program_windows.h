// The program's composition: every window, created once in the program's order and wired to the
// others it works with. This is the only place that knows all of them; tests reach a window
// through its accessor here. The main window comes first: the others are built on its graphs and
// run state.
#pragma once

#include "core/kernel/seed_source.h"

#include <memory>

class MainWindow;
class TitlesDialog;
class AxesDialog;
class LinesDialog;
class AboutWindow;
class CutScoreCalculator;
class DialogService;
class StyleDialogs;

class ProgramWindows
{
public:
    // Every window shows its modal and external steps through dialogs, which outlives them.
    explicit ProgramWindows(DialogService &dialogs,
                            marlox::SeedSource seeds = marlox::clockSeeds());
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows &) = delete;
    ProgramWindows &operator=(const ProgramWindows &) = delete;

    MainWindow &mainWindow() const { return *m_main; }
    TitlesDialog &titlesDialog() const { return *m_titles; }
    AxesDialog &axesDialog() const { return *m_axes; }
    LinesDialog &linesDialog() const { return *m_lines; }
    AboutWindow &aboutWindow() const { return *m_about; }
    CutScoreCalculator &calculator() const { return *m_calculator; }

private:
    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<LinesDialog> m_lines;
    std::unique_ptr<TitlesDialog> m_titles;
    std::unique_ptr<AxesDialog> m_axes;
    std::unique_ptr<StyleDialogs> m_styleDialogs;
    std::unique_ptr<AboutWindow> m_about;
    std::unique_ptr<CutScoreCalculator> m_calculator;
};
