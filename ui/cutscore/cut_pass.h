// The one pass over the sample that sums the subsets above the cuts, for the cut-score pages. A
// sample of fewer cases than the threshold is summed at once: its pass takes a small part of the
// window's event interval. A larger one is summed on a worker thread while the window goes on
// answering, with the run's controls held (all but those the pages keep on), so that no command
// changes or frees the sample under the worker, and a close waits for the pass. Either way it is
// the same pass, so the sums are the same to the last bit.
#pragma once

#include "core/cutscore/cut_consequences.h"

#include <QList>
#include <QObject>
#include <functional>
#include <memory>
#include <thread>

class QWidget;
class RunActivity;
class RunLock;

class CutPass : public QObject
{
    Q_OBJECT

public:
    // A pass takes about 2 ms per million cases on a desktop processor, so one below this stays
    // well inside the window's event interval of 15 ms; summed at once it also keeps the window
    // from repainting twice (held controls, then results), which costs more than such a pass.
    static constexpr int kWorkerFromCases = 2'000'000;

    using Done = std::function<void(const marlox::SumsOfSubsets &)>;

    explicit CutPass(QObject *parent = nullptr);
    // Waits for a pass that still runs; its sums are dropped.
    ~CutPass() override;

    // Without an activity to hold, every pass runs at once. keptOn: the controls that stay on
    // while a pass runs on the worker (and the controls that hold them).
    void holdDuringPasses(RunActivity &activity, QList<QWidget *> keptOn);
    // Samples of at least this many cases are summed on the worker.
    void setWorkerFromCases(int cases) { m_workerFromCases = cases; }
    // Runs at the start of every pass, on the thread that sums it: tests count the passes with it
    // or keep one running. Set it while no pass runs.
    void setPassStarting(std::function<void()> hook) { m_passStarting = std::move(hook); }

    bool isRunning() const { return m_running; }
    // Sums the subsets for the inputs and hands the sums to done on the window's thread: before
    // it returns for a small sample, once the worker is done for a large one. done may start the
    // next pass; the controls stay held until a done starts none. Not while a pass runs. The
    // inputs' arrays must stay as they are until done runs.
    void start(const marlox::CutInputs &inputs, Done done);

private:
    void finish();

    RunActivity *m_activity = nullptr;
    QList<QWidget *> m_keptOn;
    int m_workerFromCases = kWorkerFromCases;
    std::function<void()> m_passStarting;
    bool m_running = false;
    Done m_done;
    marlox::SumsOfSubsets m_sums; // written by the worker, read once it has been joined
    std::unique_ptr<RunLock> m_hold;
    std::thread m_worker;
};
