// The three setup grids of the main window as the "Compute" command sees them: it reads the
// settings from their Specified column and writes the run's figures into their Actual
// column. SetupPage designs them and handles their check boxes.
#pragma once

class StringGrid;

struct SetupGrids
{
    StringGrid &settings; // sgrid: correlation, sample size, plot points, iterations
    StringGrid &x;        // xgrid: mean, standard deviation, minimum and maximum of X
    StringGrid &y;        // ygrid: the same of Y
};
