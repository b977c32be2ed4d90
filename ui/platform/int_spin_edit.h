// An integer spin edit. Its change signal reports the user's changes only (spin buttons or
// typing); a value set from code is clamped into the range and runs nothing.
#pragma once

#include <QSpinBox>

class IntSpinEdit : public QSpinBox
{
    Q_OBJECT

public:
    explicit IntSpinEdit(QWidget *parent = nullptr);

    void setValueFromCode(int value);

signals:
    void changedByUser();

private:
    bool m_fromCode = false;
};
