#include "ui/cutscore/cut_pass.h"

#include "ui/shared/run_activity.h"
#include "ui/shared/run_lock.h"

#include <QScopeGuard>
#include <utility>

using namespace marlox;

CutPass::CutPass(QObject *parent) : QObject(parent) {}

CutPass::~CutPass()
{
    // The worker's call of finish() is dropped with this object's posted events.
    if (m_worker.joinable())
        m_worker.join();
}

void CutPass::holdDuringPasses(RunActivity &activity, QList<QWidget *> keptOn)
{
    m_activity = &activity;
    m_keptOn = std::move(keptOn);
}

void CutPass::start(const CutInputs &inputs, Done done)
{
    Q_ASSERT(!m_running);
    // While a command of the window runs, its lock is the one that holds the controls: the pass
    // runs at once then too.
    const bool onWorker =
        m_activity && inputs.N >= m_workerFromCases && (m_hold || !m_activity->isRunning());
    if (!onWorker) {
        if (m_passStarting)
            m_passStarting();
        done(sumsOfSubsets(inputs));
        return;
    }
    if (!m_hold)
        m_hold = std::make_unique<RunLock>(*m_activity, m_keptOn);
    m_running = true;
    m_done = std::move(done);
    m_worker = std::thread([this, inputs] {
        if (m_passStarting)
            m_passStarting();
        m_sums = sumsOfSubsets(inputs);
        QMetaObject::invokeMethod(this, &CutPass::finish, Qt::QueuedConnection);
    });
}

void CutPass::finish()
{
    m_worker.join();
    m_running = false;
    // The controls come back, and a close asked for meanwhile completes, once no pass follows.
    const auto release = qScopeGuard([this] {
        if (!m_running)
            m_hold.reset();
    });
    // A copy: done may start the next pass, whose worker writes m_sums.
    const SumsOfSubsets sums = m_sums;
    const Done done = std::exchange(m_done, nullptr);
    done(sums);
}
