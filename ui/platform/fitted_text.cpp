#include "ui/platform/fitted_text.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace {

constexpr double kSmallestPoints = 4.0;

double widthOf(const QFontMetricsF &metrics, const QString &text)
{
    return metrics.boundingRect(QRectF(), Qt::TextDontClip, text).width();
}

// The parts of a line and the blanks that separate them: parts[i] is followed by gaps[i].
struct Parts
{
    QStringList parts;
    QStringList gaps;
};

// Splits at runs of blanks; with afterCommaOnly, only at runs that follow a comma.
Parts splitAtBlanks(const QString &line, bool afterCommaOnly)
{
    static const QRegularExpression blanks(QStringLiteral(" +"));
    Parts result;
    qsizetype start = 0;
    QRegularExpressionMatchIterator it = blanks.globalMatch(line);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const qsizetype at = match.capturedStart();
        if (at == 0 || (afterCommaOnly && line.at(at - 1) != u','))
            continue;
        result.parts.append(line.mid(start, at - start));
        result.gaps.append(match.captured());
        start = match.capturedEnd();
    }
    result.parts.append(line.mid(start));
    result.gaps.append(QString());
    return result;
}

// Breaks a word wider than room between its characters.
QStringList brokenWord(const QString &word, const QFontMetricsF &metrics, double room)
{
    QStringList lines;
    QString line;
    for (const QChar c : word) {
        if (!line.isEmpty() && widthOf(metrics, line + c) > room) {
            lines.append(line);
            line.clear();
        }
        line += c;
    }
    lines.append(line);
    return lines;
}

// Fills lines greedily with the parts, each line as long as the room allows.
QStringList filledLines(const Parts &split, const QFontMetricsF &metrics, double room)
{
    QStringList lines;
    QString line;
    QString gap;
    for (qsizetype i = 0; i < split.parts.size(); ++i) {
        const QString &part = split.parts[i];
        if (line.isEmpty())
            line = part;
        else if (widthOf(metrics, line + gap + part) <= room)
            line += gap + part;
        else {
            lines.append(line);
            line = part;
        }
        gap = split.gaps[i];
    }
    lines.append(line);
    return lines;
}

QStringList wrappedLine(const QString &line, const QFontMetricsF &metrics, double room)
{
    if (widthOf(metrics, line) <= room)
        return {line};
    // Statistics written as "name = value, name = value" read best broken after their commas.
    const Parts clauses = splitAtBlanks(line, true);
    bool clausesFit = true;
    for (const QString &clause : clauses.parts)
        clausesFit = clausesFit && widthOf(metrics, clause) <= room;
    if (clausesFit)
        return filledLines(clauses, metrics, room);
    QStringList lines;
    for (const QString &filled : filledLines(splitAtBlanks(line, false), metrics, room)) {
        if (widthOf(metrics, filled) <= room)
            lines.append(filled);
        else
            lines.append(brokenWord(filled, metrics, room));
    }
    return lines;
}

} // namespace

QString wrappedToWidth(const QString &text, const QFont &font, double room)
{
    if (text.isEmpty() || !(room > 0.0))
        return text;
    const QFontMetricsF metrics(font);
    QStringList lines;
    for (const QString &line : text.split(u'\n'))
        lines.append(wrappedLine(line, metrics, room));
    return lines.join(u'\n');
}

QFont fontFittingWidth(const QFont &font, const QString &text, double room,
                       const QPaintDevice *device)
{
    const auto metrics = [device](const QFont &f) {
        return device ? QFontMetricsF(f, device) : QFontMetricsF(f);
    };
    QFont fitted = font;
    double width = widthOf(metrics(fitted), text);
    if (width <= room || text.isEmpty())
        return fitted;
    // Text widths grow nearly in proportion to the size: a first guess, then steps down.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
    double size = std::max(kSmallestPoints, points * room / width);
    for (;;) {
        fitted.setPointSizeF(size);
        width = widthOf(metrics(fitted), text);
        if (width <= room || size <= kSmallestPoints)
            return fitted;
        size = std::max(kSmallestPoints, size - 0.25);
    }
}
