// The grids that the output commands print and copy, by what they hold. Their object names:
// sgrid (the correlation setup), xgrid and ygrid (the X and Y axis setups), rgrid (the
// regression coefficients), agrid (the cut-score consequences), bgrid (the two-test comparison).
#pragma once

class StringGrid;

struct OutputGrids
{
    StringGrid *setup;
    StringGrid *xAxis;
    StringGrid *yAxis;
    StringGrid *regression;
    StringGrid *consequences;
    StringGrid *comparison;
};
