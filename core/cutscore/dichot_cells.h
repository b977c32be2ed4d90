// The 2 x 2 cell frequencies shown beside the consequences grid once both cuts are set:
// A above both cuts, B above the X cut only, C above the Y cut only, D above neither.
#pragma once

#include <QString>
#include <optional>

namespace marlox {

// The plain integer texts of A = Round(casesAboveXY), B = Round(casesAboveX - casesAboveXY) and
// C = Round(casesAboveY - casesAboveXY), for the edit boxes Edit1 to Edit3.
struct DichotCells
{
    QString A, B, C;
};
DichotCells dichotABC(double casesAboveX, double casesAboveY, double casesAboveXY);

// D = Round(N - casesAboveY - B) for Edit4, with B the integer read back from the text of its edit
// box, so that A + B + C + D = N. Absent when that text is not an integer.
std::optional<QString> dichotDText(int N, double casesAboveY, const QString &bText);

} // namespace marlox
