/*
 * Wraps a button group in a titled group box and stacks its radio buttons vertically. The buttons'
 * ids are their positions in the list, so `itemIndex` and `setItemIndex` talk in list positions,
 * and the group's click signal becomes this widget's `clicked()`.
 */
#include "ui/platform/radio_group.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

RadioGroup::RadioGroup(QWidget *parent)
    : QGroupBox(parent), m_buttons(new QButtonGroup(this)), m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(6, 2, 6, 2);
    m_layout->setSpacing(0);
    // The group emits buttonClicked only for user clicks, after the button's checked state has
    // changed.
    connect(m_buttons, &QButtonGroup::buttonClicked, this, [this] { emit clicked(); });
}

void RadioGroup::setItems(const QStringList &items)
{
    // Old buttons are removed from the group before being deleted, and the new ones start
    // unchecked.
    for (QAbstractButton *button : m_buttons->buttons()) {
        m_buttons->removeButton(button);
        delete button;
    }
    for (int index = 0; index < items.size(); ++index) {
        auto *button = new QRadioButton(items[index], this);
        m_buttons->addButton(button, index);
        m_layout->addWidget(button);
    }
}

QStringList RadioGroup::items() const
{
    QStringList texts;
    for (QAbstractButton *button : m_buttons->buttons())
        texts << button->text();
    return texts;
}

int RadioGroup::itemIndex() const
{
    // Gives -1 when no button is checked, for example right after setItems.
    return m_buttons->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    const QSignalBlocker blocker(m_buttons);
    // An index with no button changes nothing and keeps the previous selection.
    if (QAbstractButton *button = m_buttons->button(index))
        button->setChecked(true);
}
