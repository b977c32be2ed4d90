// The transient notice box: short confirmations that fade in, stay for their display time, fade
// out and remove themselves, without taking the keyboard focus. Each notice copies the box's
// default settings when it is created, so a command may change the defaults for one notice
// and put them back while that notice keeps its own copy.
#pragma once

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QWidget>

class QVariantAnimation;

struct NoticeSettings
{
    NoticeSettings();

    QFont font;
    QColor textColor;
    QColor gradientFrom; // top of the vertical gradient
    QColor gradientTo;   // bottom
    QColor borderColor;
    int cornerRadius = 5; // a corner ellipse of 10 by 10 pixels
    int opacity = 230;    // of 255, when fully shown
    QMargins margins;
    int minDurationMs = 600;
    int maxDurationMs = 600;
};

class Notice : public QWidget
{
    Q_OBJECT

public:
    Notice(const QString &text, const NoticeSettings &settings);

    QString text() const { return m_text; }
    const NoticeSettings &settings() const { return m_settings; }
    // The time it stays fully shown, between its fades.
    int displayTimeMs() const;

    void start();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void fadeTo(qreal opacity, int durationMs);
    void fadeOut();

    QString m_text;
    NoticeSettings m_settings;
    QVariantAnimation *m_fade = nullptr;
    qreal m_opacity = 0.0;
};

class NoticeBox : public QObject
{
    Q_OBJECT

public:
    explicit NoticeBox(QObject *parent = nullptr);
    ~NoticeBox() override;

    NoticeSettings &defaults() { return m_defaults; }
    const NoticeSettings &defaults() const { return m_defaults; }

    // Creates a notice from the current defaults and shows it: centred on the screen, or
    // directly below the last notice still shown, with its left edge and one pixel between.
    Notice *showNotice(const QString &text);
    // The notices still on screen, oldest first.
    QList<Notice *> visibleNotices() const;

private:
    NoticeSettings m_defaults;
    QList<QPointer<Notice>> m_notices;
};
