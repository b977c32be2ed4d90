/*
 * Maps each Page to its widget, stored in enum order, and finds the tab by asking the tab widget
 * for that widget's current index, so the index stays correct when tabs move.
 */
#include "ui/shared/page_tabs.h"

#include <QTabWidget>

PageTabs::PageTabs(QTabWidget &pager, QWidget &setup, QWidget &scatterplot, QWidget &consequences,
                   QWidget &cutScoreGraph)
    : m_pager(pager), m_pages{&setup, &scatterplot, &consequences, &cutScoreGraph}
{}

void PageTabs::setShown(Page page, bool shown)
{
    // The pager lays itself out again at every call, even one that changes nothing.
    const int index = indexOf(page);
    // Skips calls that change nothing, which would otherwise re-lay out the pager.
    if (m_pager.isTabVisible(index) != shown)
        m_pager.setTabVisible(index, shown);
}

bool PageTabs::isShown(Page page) const
{
    return m_pager.isTabVisible(indexOf(page));
}

void PageTabs::hideResultPages()
{
    for (Page page : {Page::Scatterplot, Page::Consequences, Page::CutScoreGraph})
        setShown(page, false);
}

int PageTabs::indexOf(Page page) const
{
    // This is -1 when the page's widget is not in the pager.
    return m_pager.indexOf(m_pages[static_cast<int>(page)]);
}
