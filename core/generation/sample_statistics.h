// The statistics of the accepted sample and the counters of the run that made it.
#pragma once

namespace marlox {

struct SampleStatistics
{
    // Running sums of the current sample.
    // sv1, sv1sq, sv2, sv2sq, sxy
    double sumX = 0.0, sumXSquared = 0.0, sumY = 0.0, sumYSquared = 0.0, sumXY = 0.0;
    double caseCount = 0.0;          // xn
    double meanX = 0.0, meanY = 0.0; // meanv1, meanv2
    double sdX = 0.0, sdY = 0.0;     // N - 1 in the denominator (sdv1, sdv2)
    // numerator and squared denominator of the correlation
    double correlationNumerator = 0.0, denominatorSquared = 0.0; // r1, r2
    double correlation = 0.0; // Pearson correlation, 0 when undefined; not clamped (r_comp)
    double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0; // minvalx, maxvalx, minvaly, maxvaly
    int samplesSinceQuestion = 0;                          // samples since the last question (nit)
    int samplesInRun = 0;                                  // samples made in this run (cnit)
};

} // namespace marlox
