// The statistics of the accepted sample and the counters of the run that made it.
#pragma once

namespace marlox {

struct SampleStatistics
{
    // Running sums of the current sample.
    double sv1 = 0.0, sv1sq = 0.0, sv2 = 0.0, sv2sq = 0.0, sxy = 0.0;
    double xn = 0.0;
    double meanv1 = 0.0, meanv2 = 0.0;
    double sdv1 = 0.0, sdv2 = 0.0; // N - 1 in the denominator
    double r1 = 0.0, r2 = 0.0;     // numerator and squared denominator of the correlation
    double r_comp = 0.0;           // Pearson correlation, 0 when undefined; not clamped
    double minvalx = 0.0, maxvalx = 0.0, minvaly = 0.0, maxvaly = 0.0;
    int nit = 0;  // samples since the last question
    int cnit = 0; // samples made in this run
};

} // namespace marlox
