/*
 * Holds a long command's grip on the main window for the lifetime of one RunLock. The constructor
 * raises the window's running flag, clears any pending focus target, disables a fixed list of
 * controls and puts its own pump on the window. The destructor undoes each of these steps, then
 * clears the running flag.
 */
#include "ui/app/run_lock.h"

#include "ui/app/main_window.h"
#include "ui/cutscore/comparison_panel.h"
#include "ui/platform/progress_indicator.h"
#include "ui_main_window.h"

#include <utility>

RunLock::RunLock(MainWindow &window) : m_window(window)
{
    m_window.m_running = true;
    m_window.m_focusAfterRun = nullptr;
    const Ui::MainWindow &ui = *m_window.ui;
    for (QWidget *control :
         {static_cast<QWidget *>(ui.Compute), static_cast<QWidget *>(ui.PageMenu),
          static_cast<QWidget *>(ui.sgrid), static_cast<QWidget *>(ui.xgrid),
          static_cast<QWidget *>(ui.ygrid), static_cast<QWidget *>(ui.cutToolbar),
          static_cast<QWidget *>(ui.cutToolbar2), m_window.m_comparison->autofillButton()}) {
        // WA_ForceDisabled is set only when the control itself was disabled, not merely its
        // parent, so the destructor's setEnabled(!wasDisabled) keeps a control that was already
        // off still off.
        m_held.push_back({control, control->testAttribute(Qt::WA_ForceDisabled)});
        control->setEnabled(false);
    }
    m_pump.setBeforeProcessing([this] { m_window.ui->prog->repaintNow(); });
    m_window.m_pump = &m_pump;
}

RunLock::~RunLock()
{
    m_window.ui->prog->setEnabled(false);
    m_window.ui->prog->setVisible(false);
    for (auto held = m_held.rbegin(); held != m_held.rend(); ++held)
        held->control->setEnabled(!held->wasDisabled);
    if (m_window.m_focusAfterRun)
        m_window.m_focusAfterRun->setFocus();
    m_window.m_focusAfterRun = nullptr;
    m_window.m_lastRunLongestEventGap = m_pump.longestGap();
    m_window.m_pump = nullptr;
    m_window.m_running = false;
    // A close asked for meanwhile completes once the command has let go of the window.
    if (std::exchange(m_window.m_closeAfterRun, false))
        QMetaObject::invokeMethod(&m_window, &QWidget::close, Qt::QueuedConnection);
}
