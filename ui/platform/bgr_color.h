// The program states its colours as 24-bit 0x00BBGGRR values: blue in the high byte, red in the
// low one. These turn such a value into a QColor and back (QtGui; for widget code only).
#pragma once

#include <QColor>
#include <cstdint>

// The colour of a 0x00BBGGRR value; the top byte is ignored.
inline QColor bgrColor(std::uint32_t bgr)
{
    return QColor(static_cast<int>(bgr & 0xFFu), static_cast<int>((bgr >> 8) & 0xFFu),
                  static_cast<int>((bgr >> 16) & 0xFFu));
}

// The 0x00BBGGRR value of a colour.
inline std::uint32_t bgrFromColor(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return static_cast<std::uint32_t>(rgb.red()) | static_cast<std::uint32_t>(rgb.green()) << 8 |
           static_cast<std::uint32_t>(rgb.blue()) << 16;
}

// Crimson marks a value outside its allowed range, wherever the program shows one.
inline constexpr std::uint32_t kOutOfRangeBgr = 0x4B15F7;

inline QColor outOfRangeCrimson()
{
    return bgrColor(kOutOfRangeBgr);
}
