/*
 * Maps each styled text element to the Chart getter and setter for its font and its colour, and
 * builds on that mapping the changes the titles and axes dialogs make. A font change reads the
 * element's whole font from a chart, alters one property and writes the font back, first on the
 * scatterplot and then on the cut-score graph, so each chart keeps its other font properties. The
 * apply functions update the row's preview box first when there is one, then both graphs, always
 * taking the value from the row's control. resetRow chains them for the main window's reset.
 */
#include "ui/graphs/styled_element.h"

#include "ui/graphs/graph_design.h"
#include "ui/platform/chart.h"
#include "ui/platform/color_picker.h"
#include "ui/platform/font_name_box.h"
#include "ui/platform/font_size_box.h"
#include "ui/platform/preview_edit.h"
#include "ui/platform/style_toggle.h"

QFont elementFont(const Chart &chart, StyledElement element)
{
    // X elements use Qt::Horizontal and Y elements use Qt::Vertical; a value outside the enum gets
    // a default QFont.
    switch (element) {
    case StyledElement::Title:
        return chart.titleFont();
    case StyledElement::XAxisTitle:
        return chart.axisTitleFont(Qt::Horizontal);
    case StyledElement::YAxisTitle:
        return chart.axisTitleFont(Qt::Vertical);
    case StyledElement::XTickLabels:
        return chart.axisLabelFont(Qt::Horizontal);
    case StyledElement::YTickLabels:
        return chart.axisLabelFont(Qt::Vertical);
    case StyledElement::Legend:
        return chart.legendFont();
    }
    return {};
}

void setElementFont(Chart &chart, StyledElement element, const QFont &font)
{
    switch (element) {
    case StyledElement::Title:
        chart.setTitleFont(font);
        break;
    case StyledElement::XAxisTitle:
        chart.setAxisTitleFont(Qt::Horizontal, font);
        break;
    case StyledElement::YAxisTitle:
        chart.setAxisTitleFont(Qt::Vertical, font);
        break;
    case StyledElement::XTickLabels:
        chart.setAxisLabelFont(Qt::Horizontal, font);
        break;
    case StyledElement::YTickLabels:
        chart.setAxisLabelFont(Qt::Vertical, font);
        break;
    case StyledElement::Legend:
        chart.setLegendFont(font);
        break;
    }
}

QColor elementColor(const Chart &chart, StyledElement element)
{
    // Uses the same mapping as elementFont; a value outside the enum gets an invalid QColor.
    switch (element) {
    case StyledElement::Title:
        return chart.titleColor();
    case StyledElement::XAxisTitle:
        return chart.axisTitleColor(Qt::Horizontal);
    case StyledElement::YAxisTitle:
        return chart.axisTitleColor(Qt::Vertical);
    case StyledElement::XTickLabels:
        return chart.axisLabelColor(Qt::Horizontal);
    case StyledElement::YTickLabels:
        return chart.axisLabelColor(Qt::Vertical);
    case StyledElement::Legend:
        return chart.legendTextColor();
    }
    return {};
}

void setElementColor(Chart &chart, StyledElement element, const QColor &color)
{
    switch (element) {
    case StyledElement::Title:
        chart.setTitleColor(color);
        break;
    case StyledElement::XAxisTitle:
        chart.setAxisTitleColor(Qt::Horizontal, color);
        break;
    case StyledElement::YAxisTitle:
        chart.setAxisTitleColor(Qt::Vertical, color);
        break;
    case StyledElement::XTickLabels:
        chart.setAxisLabelColor(Qt::Horizontal, color);
        break;
    case StyledElement::YTickLabels:
        chart.setAxisLabelColor(Qt::Vertical, color);
        break;
    case StyledElement::Legend:
        chart.setLegendTextColor(color);
        break;
    }
}

void setFontStyle(QFont &font, bool bold, bool italic)
{
    // Both flags are always written, so a font that was bold and italic becomes plain when both
    // are false.
    font.setBold(bold);
    font.setItalic(italic);
}

void changeElementFontOnGraphs(const GraphPair &graphs, StyledElement element,
                               const std::function<void(QFont &)> &change)
{
    // Each chart keeps everything change does not alter; e.g. changing the size to 14 leaves a
    // bold Arial title bold Arial on both charts.
    for (Chart *chart : {&graphs.scatterplot, &graphs.cutScoreGraph}) {
        QFont font = elementFont(*chart, element);
        change(font);
        setElementFont(*chart, element, font);
    }
}

void setElementColorOnGraphs(const GraphPair &graphs, StyledElement element,
                             const std::function<QColor()> &color)
{
    for (Chart *chart : {&graphs.scatterplot, &graphs.cutScoreGraph})
        setElementColor(*chart, element, color());
}

void applyRowFontName(const GraphPair &graphs, const FontRow &row, PreviewEdit *preview)
{
    // A null preview is skipped; the graphs change either way.
    if (preview) {
        QFont font = preview->previewFont();
        font.setFamily(row.font->fontName());
        preview->setPreviewFont(font);
    }
    changeElementFontOnGraphs(graphs, row.element,
                              [&row](QFont &font) { font.setFamily(row.font->fontName()); });
}

void applyRowFontSize(const GraphPair &graphs, const FontRow &row, PreviewEdit *preview)
{
    // A size box emptied while typing holds no size yet: nothing to apply.
    if (row.size->fontSize() <= 0)
        return;
    if (preview) {
        QFont font = preview->previewFont();
        font.setPointSize(row.size->fontSize());
        preview->setPreviewFont(font);
    }
    changeElementFontOnGraphs(graphs, row.element,
                              [&row](QFont &font) { font.setPointSize(row.size->fontSize()); });
}

void applyRowColor(const GraphPair &graphs, const FontRow &row, PreviewEdit *preview)
{
    if (preview)
        preview->setTextColor(row.color->color());
    setElementColorOnGraphs(graphs, row.element, [&row] { return row.color->color(); });
}

void applyRowStyle(const GraphPair &graphs, const FontRow &row, PreviewEdit *preview)
{
    // The toggles' isDown state is read once, so the preview and both graphs get the same style.
    const bool bold = row.bold->isDown();
    const bool italic = row.italic->isDown();
    if (preview) {
        QFont font = preview->previewFont();
        setFontStyle(font, bold, italic);
        preview->setPreviewFont(font);
    }
    changeElementFontOnGraphs(graphs, row.element,
                              [bold, italic](QFont &font) { setFontStyle(font, bold, italic); });
}

void resetRow(const GraphPair &graphs, const FontRow &row, PreviewEdit *preview,
              const QString &fontName, int points, const QColor &color)
{
    // Selecting runs the selector's own handler only when the shown text changes; applying here
    // as well makes the reset complete either way.
    row.font->setFontName(fontName);
    // Each apply reads back from its control the value just selected, so the selection must come
    // first.
    applyRowFontName(graphs, row, preview);
    row.size->setFontSize(points);
    applyRowFontSize(graphs, row, preview);
    row.color->setColor(color);
    applyRowColor(graphs, row, preview);
    // Every reset row ends with Bold down and Italic up; applyRowStyle then reads those states
    // back.
    row.bold->setChecked(true);
    row.italic->setChecked(false);
    applyRowStyle(graphs, row, preview);
}
