// Choosing an entry of a drop-down menu as a user does: a click on the tool button that drops
// the menu, then, once the menu is up (it runs its own event loop), a click on the entry's
// rectangle. A disabled or missing entry closes the menu again and fails the test.
#pragma once

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>

inline void chooseMenuEntry(QToolButton *button, QAction *entry)
{
    QVERIFY(button && entry && button->menu());
    QMenu *menu = button->menu();
    bool chosen = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!menu->isVisible())
            return;
        poll.stop();
        const QRect rect = menu->actionGeometry(entry);
        if (!entry->isEnabled() || !rect.isValid()) {
            menu->close();
            return;
        }
        chosen = true;
        QTest::mouseClick(menu, Qt::LeftButton, {}, rect.center());
    });
    poll.start();
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    poll.stop();
    QVERIFY2(chosen, qPrintable(entry->objectName() + QStringLiteral(" could not be chosen")));
}
