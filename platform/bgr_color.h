// Colours in the program are written as 0x00BBGGRR values (blue in the high byte).
#pragma once

#include <QColor>

inline QColor bgrColor(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}
