// The notices on screen, as a user finds them: each is a window of its own, and a later one
// stands below the earlier ones still shown, so top to bottom is oldest first.
#pragma once

#include "ui/platform/notice_box.h"

#include <QApplication>
#include <QList>
#include <algorithm>

inline QList<Notice *> shownNotices()
{
    QList<Notice *> shown;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *notice = qobject_cast<Notice *>(window);
        if (notice && notice->isVisible())
            shown << notice;
    }
    std::stable_sort(shown.begin(), shown.end(),
                     [](const Notice *a, const Notice *b) { return a->y() < b->y(); });
    return shown;
}
