// The small splash panel shown while the main window is built. It closes when the main window is
// first shown or when its time-out has passed once messages are processed, whichever is first.
#pragma once

#include <QWidget>

class SplashPanel : public QWidget
{
    Q_OBJECT

public:
    explicit SplashPanel(QWidget *parent = nullptr);

    // Shows the panel centred on the screen and starts the time-out.
    void showSplash(int timeoutMilliseconds = 200);

protected:
    void paintEvent(QPaintEvent *event) override;
};
