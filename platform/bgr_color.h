// The program states its colours as 24-bit 0x00BBGGRR values: blue in the high byte, red in the
// low one. This turns such a value into a QColor (QtGui; for widget code only).
#pragma once

#include <QColor>

inline QColor bgrColor(quint32 bgr)
{
    return QColor(int(bgr & 0xFFu), int((bgr >> 8) & 0xFFu), int((bgr >> 16) & 0xFFu));
}
