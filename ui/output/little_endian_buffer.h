// Little-endian byte writing for the metafile records, which are plain arrays of 16- and 32-bit
// fields.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QRect>
#include <cstdint>
#include <cstring>

class LittleEndianBuffer
{
public:
    void put16(int value)
    {
        // The cast keeps only the low 16 bits, so -1 is written as FF FF and 0x1234 as 34 12.
        const auto v = static_cast<std::uint16_t>(value);
        m_bytes.append(static_cast<char>(v & 0xFF));
        m_bytes.append(static_cast<char>(v >> 8));
    }
    void put32(std::int64_t value)
    {
        // Truncated to 32 bits, so a negative coordinate comes out in two's complement: -2 is
        // written FE FF FF FF.
        const auto v = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8)
            m_bytes.append(static_cast<char>((v >> shift) & 0xFF));
    }
    void putFloat(float value)
    {
        // The float's own bit pattern is copied unchanged and written as one 32-bit field.
        std::uint32_t bits;
        static_assert(sizeof bits == sizeof value);
        std::memcpy(&bits, &value, sizeof bits);
        put32(bits);
    }
    // A colour as 0x00BBGGRR.
    void putColor(const QColor &color)
    {
        // Alpha is dropped; red 0x12, green 0x34, blue 0x56 gives 0x00563412.
        put32(color.red() | (color.green() << 8) | (color.blue() << 16));
    }
    // Left, top, right, bottom (the order of the enhanced metafile's rectangles).
    void putRect32(const QRect &rect)
    {
        // QRect's right and bottom are inclusive (left plus width minus one).
        put32(rect.left());
        put32(rect.top());
        put32(rect.right());
        put32(rect.bottom());
    }
    void padTo4()
    {
        // Appends zero bytes up to the next multiple of four: a size of 6 becomes 8.
        while (m_bytes.size() % 4 != 0)
            m_bytes.append('\0');
    }
    void append(const QByteArray &bytes) { m_bytes.append(bytes); }
    void set32(qsizetype at, std::int64_t value)
    {
        // Overwrites four bytes already written, so at plus 3 must lie inside the buffer.
        const auto v = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i)
            m_bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    }
    void set16(qsizetype at, int value)
    {
        const auto v = static_cast<std::uint16_t>(value);
        m_bytes[at] = static_cast<char>(v & 0xFF);
        m_bytes[at + 1] = static_cast<char>(v >> 8);
    }
    qsizetype size() const { return m_bytes.size(); }
    const QByteArray &bytes() const { return m_bytes; }
    void clear() { m_bytes.clear(); }

private:
    QByteArray m_bytes;
};
