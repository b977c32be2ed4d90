// Chooses an entry of a tool button's drop-down menu as a user does: a click on the button, then a
// click on the entry in the menu that pops up. The menu runs its own event loop, so the second
// click comes from a timer inside it.
#pragma once

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>

inline void chooseMenuEntry(QToolButton *button, QAction *entry)
{
    QVERIFY(button && button->menu() && entry);
    QVERIFY2(entry->isEnabled(), qPrintable(entry->objectName()));
    QMenu *menu = button->menu();
    QTimer::singleShot(0, menu, [menu, entry] {
        QTRY_VERIFY(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    });
    QTest::mouseClick(button, Qt::LeftButton);
}
