// The normal distribution functions behind every normal-theory expectation of the program:
// the standard normal Phi(x), the standard bivariate normal P(X < a, Y < b), and the inverse of
// Phi. Pure functions of their arguments, evaluated in double precision in a fixed order so that
// every machine gives the same digits.
#pragma once

namespace marlox {

// Callers pass this value for plus infinity: normalCdf(kPlusInfinity) is exactly 1.
inline constexpr double kPlusInfinity = 10.0;

// Phi(x) by Hart's double-precision algorithm (West's form); 0 below -37, 1 above 37.
double normalCdf(double x);

// P(X < a, Y < b) for standard normal X, Y with correlation r, by Drezner and Wesolowsky's first
// formula with five-point Gauss-Legendre quadrature. r is clamped into [-1, 1] first, so a sample
// correlation pushed a rounding step past +-1 is accepted.
double bivariateNormalCdf(double a, double b, double r);

// The z with Phi(z) = p, by Acklam's rational approximation without refinement.
// Returns minus infinity for p <= 0 and plus infinity for p >= 1 (and NaN for NaN).
double inverseNormalCdf(double p);

} // namespace marlox
