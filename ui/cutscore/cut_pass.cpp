#include "ui/cutscore/cut_pass.h"

using namespace marlox;

CutPass::CutPass(QObject *parent) : QObject(parent) {}

void CutPass::start(const CutInputs &inputs, Done done)
{
    if (m_passStarting)
        m_passStarting();
    done(sumsOfSubsets(inputs));
}
