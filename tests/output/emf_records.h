// Reading the records of an enhanced metafile, for tests that look at what our writer wrote.
#pragma once

#include <QByteArray>
#include <QList>
#include <QtEndian>

struct Record
{
    quint32 type;
    QByteArray bytes;
};

inline quint32 u32(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}
inline qint32 i32(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<qint32>(b.constData() + at);
}
inline quint16 u16(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

// Splits an enhanced metafile into records; fails unless the sizes chain to an EOF record that
// ends the file exactly.
inline QList<Record> emfRecords(const QByteArray &file)
{
    QList<Record> records;
    qsizetype at = 0;
    while (at + 8 <= file.size()) {
        const quint32 size = u32(file, at + 4);
        if (size < 8 || size % 4 != 0 || at + size > file.size())
            return {};
        records.append({u32(file, at), file.mid(at, size)});
        at += size;
        if (records.last().type == 14)
            break;
    }
    return at == file.size() ? records : QList<Record>();
}
