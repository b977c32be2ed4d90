// The one pass over the sample that sums the subsets above the cuts, for the cut-score pages.
#pragma once

#include "core/cutscore/cut_consequences.h"

#include <QObject>
#include <functional>

class CutPass : public QObject
{
    Q_OBJECT

public:
    using Done = std::function<void(const marlox::SumsOfSubsets &)>;

    explicit CutPass(QObject *parent = nullptr);

    // Runs at the start of every pass: tests count the passes with it.
    void setPassStarting(std::function<void()> hook) { m_passStarting = std::move(hook); }

    bool isRunning() const { return false; }
    // Sums the subsets for the inputs and hands the sums to done.
    void start(const marlox::CutInputs &inputs, Done done);

private:
    std::function<void()> m_passStarting;
};
