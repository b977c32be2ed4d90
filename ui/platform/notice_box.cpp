/*
 * Builds, places and animates the transient notices. NoticeBox copies its defaults into each new
 * Notice, places it and starts it. The Notice sizes itself from its text and font. One
 * QVariantAnimation drives the opacity it paints with up, a timer waits the fade plus the display
 * time, and a second fade down ends in close(), which deletes it through WA_DeleteOnClose. The box
 * holds QPointers, so closed notices turn null and are dropped at the next showNotice.
 */
#include "ui/platform/notice_box.h"

#include "ui/platform/bgr_color.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>
#include <QVariantAnimation>
#include <algorithm>

namespace {
constexpr int kFadeMs = 150;
} // namespace

// QMargins takes left, top, right, bottom: 6 pixels at the sides and 19 above and below.
NoticeSettings::NoticeSettings()
    : textColor(bgrColor(0x000000)), gradientFrom(bgrColor(0xFFFFFF)),
      gradientTo(bgrColor(0xE1D8FE)), borderColor(bgrColor(0x000000)), margins(6, 19, 6, 19)
{
    // The second family stands in where the first is not installed.
    font.setFamilies({QStringLiteral("Calibri"), QStringLiteral("Carlito")});
    font.setPixelSize(15);
    font.setBold(true);
}

// A frameless, always-on-top tooltip window with no parent, so it never takes the focus from the
// window the user works in.
Notice::Notice(const QString &text, const NoticeSettings &settings)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus),
      m_text(text), m_settings(settings)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    // The close() at the end of fadeOut therefore destroys the notice, which is what nulls the
    // box's QPointer to it.
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::NoFocus);
    // The size adds the margins and 2 pixels for the border line on each side: a text 100 pixels
    // wide with the default margins gives 100 + 6 + 6 + 2 = 114.
    const QFontMetrics metrics(m_settings.font);
    const QMargins &m = m_settings.margins;
    // The text keeps its leading and trailing blanks, so they widen the notice.
    setFixedSize(metrics.horizontalAdvance(m_text) + m.left() + m.right() + 2,
                 metrics.height() + m.top() + m.bottom() + 2);
}

int Notice::displayTimeMs() const
{
    // The larger of the two durations; with both at 600 by default, 600 ms.
    return std::max(m_settings.minDurationMs, m_settings.maxDurationMs);
}

void Notice::start()
{
    show();
    // With the default 230 the notice fades in to about 0.9 opacity.
    fadeTo(m_settings.opacity / 255.0, kFadeMs);
    // The timer fires 150 + 600 = 750 ms after show, once the fade-in is done and the display time
    // has passed. With this notice as its context, the timer is dropped if the notice is deleted
    // first.
    QTimer::singleShot(kFadeMs + displayTimeMs(), this, &Notice::fadeOut);
}

void Notice::fadeTo(qreal opacity, int durationMs)
{
    // The animation is created on the first fade and reused for every later one, parented to the
    // notice.
    if (!m_fade) {
        m_fade = new QVariantAnimation(this);
        connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
            m_opacity = value.toReal();
            update();
        });
    }
    m_fade->stop();
    // Stopping and starting from the current opacity lets a new fade continue from where an
    // interrupted one stood, without a jump.
    m_fade->setStartValue(m_opacity);
    m_fade->setEndValue(opacity);
    m_fade->setDuration(durationMs);
    m_fade->start();
}

void Notice::fadeOut()
{
    fadeTo(0.0, kFadeMs);
    // close is connected only here, so the earlier fade-in's end never closes the notice.
    connect(m_fade, &QVariantAnimation::finished, this, &QWidget::close);
}

void Notice::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The fades are drawn here rather than through the window's opacity, which not every
    // platform supports.
    painter.setOpacity(m_opacity);
    // The half-pixel inset puts the one-pixel border line on whole pixels, inside the widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    gradient.setColorAt(0, m_settings.gradientFrom);
    gradient.setColorAt(1, m_settings.gradientTo);
    QPainterPath outline;
    outline.addRoundedRect(box, m_settings.cornerRadius, m_settings.cornerRadius);
    painter.fillPath(outline, gradient);
    painter.setPen(m_settings.borderColor);
    painter.drawPath(outline);
    painter.setFont(m_settings.font);
    painter.setPen(m_settings.textColor);
    painter.drawText(rect().marginsRemoved(m_settings.margins), Qt::AlignCenter, m_text);
}

NoticeBox::NoticeBox(QObject *parent) : QObject(parent) {}

// delete on a null pointer does nothing, so notices that closed themselves already are skipped.
NoticeBox::~NoticeBox()
{
    // Notices are top-level windows of their own; none outlives its box.
    for (const QPointer<Notice> &notice : std::as_const(m_notices))
        delete notice.data();
}

QList<Notice *> NoticeBox::visibleNotices() const
{
    QList<Notice *> shown;
    for (const QPointer<Notice> &notice : m_notices) {
        // Closed notices are null; hidden ones are left out.
        if (notice && notice->isVisible())
            shown << notice.data();
    }
    return shown;
}

Notice *NoticeBox::showNotice(const QString &text)
{
    // Drops the entries of notices that have already closed and been deleted.
    m_notices.removeIf([](const QPointer<Notice> &notice) { return notice.isNull(); });
    auto *notice = new Notice(text, m_defaults);
    const QList<Notice *> shown = visibleNotices();
    if (!shown.isEmpty()) {
        const QRect last = shown.last()->geometry();
        // QRect::bottom is top + height - 1, so +2 leaves one free pixel: a notice at y 100 that
        // is 40 high ends at 139, and the next one starts at 141.
        notice->move(last.left(), last.bottom() + 2);
    } else if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // Centred on the primary screen; without a screen the notice keeps its default position.
        notice->move(area.center() - QPoint(notice->width() / 2, notice->height() / 2));
    }
    m_notices << notice;
    notice->start();
    return notice;
}
