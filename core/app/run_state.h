// The plain state of the main window that several commands and windows share. Members carry the
// names the rest of the program uses for them.
#pragma once

#include "core/cutscore/cut_subset.h"

#include <QString>
#include <optional>

// How each axis title is written: with the sample's descriptive statistics or without.
struct AxisTitleMode
{
    bool Xdiagnostic = false;
    bool Ydiagnostic = false;
};

// Number of axis increments and the increments a run computed.
struct AxisIncrements
{
    int nincs = 10;
    double xinc = 0.0;
    double yinc = 0.0;
};

// Titles shared with the titles dialog.
struct GraphTitles
{
    QString GraphTitle;
    QString XaxisTitle;
    QString Yaxistitle;
};

// Whether a cut is set on each axis, and what the last cut regressions found.
struct CutState
{
    // Statistics of the subsets above the X cut, the Y cut and both (absent: too few cases).
    std::optional<marlox::SubsetStatistics> aboveX, aboveY, aboveXY;
    bool xcutchanged = false;
    bool ycutchanged = false;
    double n_aboveX = 0.0;
    double n_aboveY = 0.0;
    double n_aboveXY = 0.0;
    double aboveXt1 = 0.0; // observed share above the X cut
    double aboveXt2 = 0.0; // expected share above the X cut
};

// Folders and captions.
struct MainWindowPaths
{
    QString basedir;     // working folder at start; the help page lies below it
    QString outpath;     // folder offered by every save dialog
    QString lastdirpath; // folder of the remembered-folder file
    QString formtitle;   // the main window caption
    QString help_file;
};
