/*
 * A scope guard that marks the main window running and turns off Compute and the page menu until
 * it is destroyed.
 */
#include "app/run_lock.h"

#include "app/Marlox_Unit1.h"
#include "platform/progress_indicator.h"
#include "ui_Marlox_Unit1.h"

RunLock::RunLock(TForm1 &window) : m_window(window)
{
    m_window.m_running = true;
    m_window.ui->Compute->setEnabled(false);
    m_window.ui->PageMenu->setEnabled(false);
    m_pump.setBeforeProcessing([this] { m_window.ui->prog->repaintNow(); });
    m_window.m_pump = &m_pump;
}

RunLock::~RunLock()
{
    m_window.ui->prog->setEnabled(false);
    m_window.ui->prog->setVisible(false);
    m_window.ui->PageMenu->setEnabled(true);
    m_window.ui->Compute->setEnabled(true);
    // The pump's longest gap is kept for the window before the window's pointer to this pump is
    // cleared.
    m_window.m_lastRunLongestEventGap = m_pump.longestGap();
    m_window.m_pump = nullptr;
    m_window.m_running = false;
}
