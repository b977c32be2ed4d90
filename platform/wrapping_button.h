// A push button whose caption wraps onto several lines to fit its width, for the long captions
// of the narrow command bar.
#pragma once

#include <QPushButton>

class WrappingButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
