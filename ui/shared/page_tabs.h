// The tabs of the main window's four pages: which are offered to the user. Every page that shows
// or hides a tab goes through here, so the pages need not know the tab widget.
#pragma once

class QTabWidget;
class QWidget;

class PageTabs
{
public:
    enum class Page { Setup, Scatterplot, Consequences, CutScoreGraph };

    PageTabs(QTabWidget &pager, QWidget &setup, QWidget &scatterplot, QWidget &consequences,
             QWidget &cutScoreGraph);

    void setShown(Page page, bool shown);
    bool isShown(Page page) const;
    // Hides the tabs of the result pages: every page but the setup page.
    void hideResultPages();

private:
    int indexOf(Page page) const;

    QTabWidget &m_pager;
    QWidget *m_pages[4];
};
