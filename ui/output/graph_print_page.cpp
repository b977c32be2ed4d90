#include "ui/output/graph_print_page.h"

#include "ui/platform/chart.h"
#include "ui/platform/dialog_service.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

QMarginsF GraphPrintPage::margins() const
{
    return m_chart.printMargins();
}

void GraphPrintPage::setMargins(const QMarginsF &percent)
{
    m_chart.setPrintMargins(percent);
}

void GraphPrintPage::setDetail(int detail)
{
    m_detail = std::clamp(detail, -kDetailSteps, kDetailSteps);
}

QSizeF GraphPrintPage::paperSize(const QPrinter &printer)
{
    return printer.pageLayout().fullRect(QPageLayout::Point).size() * (kUnitsPerInch / 72.0);
}

QRectF GraphPrintPage::marginBox(const QSizeF &paper) const
{
    const QMarginsF percent = margins();
    const double w = paper.width() / 100.0;
    const double h = paper.height() / 100.0;
    return QRectF(QPointF(0, 0), paper)
        .adjusted(percent.left() * w, percent.top() * h, -percent.right() * w,
                  -percent.bottom() * h);
}

QRectF GraphPrintPage::graphRect(const QSizeF &paper) const
{
    const QRectF box = marginBox(paper);
    if (!m_chart.printProportional() || m_chart.size().isEmpty())
        return box;
    const QSizeF fitted = QSizeF(m_chart.size()).scaled(box.size(), Qt::KeepAspectRatio);
    return QRectF(box.center() - QPointF(fitted.width(), fitted.height()) / 2, fitted);
}

double GraphPrintPage::layoutScale() const
{
    return std::pow(2.0, static_cast<double>(m_detail) / kDetailSteps);
}

void GraphPrintPage::paint(QPainter &painter, const QSizeF &paper) const
{
    const QRectF target = graphRect(paper);
    if (target.isEmpty())
        return;
    // More detail lays the graph out on a larger canvas and shrinks it into the same rectangle:
    // text, symbols and lines come out smaller and finer.
    const double scale = layoutScale();
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(1.0 / scale, 1.0 / scale);
    m_chart.render(&painter, QRectF(0, 0, target.width() * scale, target.height() * scale),
                   m_panel ? Chart::Panel::Drawn : Chart::Panel::Omitted);
    painter.restore();
}

void GraphPrintPage::print(DialogService &dialogs) const
{
    // The printer works in page units while it prints: a picture of the graph replayed at a
    // finer resolution would scale its text a second time. It prints on the whole paper, as the
    // margins are measured, not inside its own page margins. Its settings come back after.
    QPrinter &printer = dialogs.printer();
    struct SettingsKept
    {
        QPrinter &printer;
        int resolution;
        bool fullPage;
        ~SettingsKept()
        {
            printer.setResolution(resolution);
            printer.setFullPage(fullPage);
        }
    } kept{printer, printer.resolution(), printer.fullPage()};
    printer.setResolution(kUnitsPerInch);
    printer.setFullPage(true);
    dialogs.print([&](QPainter &painter) { paint(painter, paperSize(printer)); });
}
