// The text elements of a graph that the titles and axes dialogs restyle, and the one way both
// dialogs change them: each change goes to the scatterplot first, then to the cut-score graph.
#pragma once

#include <QColor>
#include <QFont>
#include <functional>

class Chart;
class ColorPicker;
class FontNameBox;
class FontSizeBox;
class PreviewEdit;
class StyleToggle;
struct GraphPair;

enum class StyledElement { Title, XAxisTitle, YAxisTitle, XTickLabels, YTickLabels, Legend };

QFont elementFont(const Chart &chart, StyledElement element);
void setElementFont(Chart &chart, StyledElement element, const QFont &font);
QColor elementColor(const Chart &chart, StyledElement element);
void setElementColor(Chart &chart, StyledElement element, const QColor &color);

// The whole style a pair of bold and italic toggles stands for: it replaces the font's style.
void setFontStyle(QFont &font, bool bold, bool italic);

// Changes the element's font on the scatterplot, then on the cut-score graph (each read back and
// written whole).
void changeElementFontOnGraphs(const GraphPair &graphs, StyledElement element,
                               const std::function<void(QFont &)> &change);
void setElementColorOnGraphs(const GraphPair &graphs, StyledElement element,
                             const std::function<QColor()> &color);

// One row of style controls in the titles or axes dialog and the element it styles.
struct FontRow
{
    FontNameBox *font;
    FontSizeBox *size;
    ColorPicker *color;
    StyleToggle *bold;
    StyleToggle *italic;
    StyledElement element;
};

// A row's selector or toggles applied to the preview box (when the row has one), then to both
// graphs.
void applyRowFontName(const GraphPair &graphs, const FontRow &row, PreviewEdit *preview);
void applyRowFontSize(const GraphPair &graphs, const FontRow &row, PreviewEdit *preview);
void applyRowColor(const GraphPair &graphs, const FontRow &row, PreviewEdit *preview);
void applyRowStyle(const GraphPair &graphs, const FontRow &row, PreviewEdit *preview);
// The main window's reset of a row: selects the font, size and colour and applies each, then
// puts Bold down and Italic up and applies that style.
void resetRow(const GraphPair &graphs, const FontRow &row, PreviewEdit *preview,
              const QString &fontName, int points, const QColor &color);
