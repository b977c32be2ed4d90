/*
 * Tells the user's changes from code's with a flag raised around setValue, whose valueChanged
 * signal runs synchronously inside it.
 */
#include "ui/platform/int_spin_edit.h"

IntSpinEdit::IntSpinEdit(QWidget *parent) : QSpinBox(parent)
{
    connect(this, &QSpinBox::valueChanged, this, [this] {
        if (!m_fromCode)
            emit changedByUser();
    });
}

void IntSpinEdit::setValueFromCode(int value)
{
    m_fromCode = true;
    setValue(value);
    m_fromCode = false;
}
