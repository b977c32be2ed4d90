// Texts fitted to the room a chart or grid gives them, so that nothing the program writes is cut
// off: long titles break onto more lines, a caption too wide for its cell gets a smaller font.
#pragma once

#include <QFont>
#include <QPaintDevice>
#include <QString>

// The text with line breaks where it would run wider than room (in the font's pixels). Breaks
// go between blank-separated parts, after a comma where that keeps every line inside the room;
// a word wider than the room alone is broken between its characters. Line breaks already in
// the text stay, and a text that fits comes back as it was.
QString wrappedToWidth(const QString &text, const QFont &font, double room);

// The font, or a smaller one of the same family, in which the single-line text is no wider than
// room (measured on device, the screen when null): the largest size that fits, down to a last
// legible size.
QFont fontFittingWidth(const QFont &font, const QString &text, double room,
                       const QPaintDevice *device = nullptr);
