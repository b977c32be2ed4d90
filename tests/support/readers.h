// The Debian programs that read the program's files back in the tests. A missing reader fails
// the test that needs it and names the package that brings it: a skipped check would leave the
// suite green with that check gone. scripts/install-deps.sh --tests installs every one.
#pragma once

#include <QStandardPaths>
#include <QString>
#include <QTest>

// The reader's path; empty, with the running test failed, when the reader is not installed.
inline QString requireReader(const QString &program, const QString &package)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        const QString message =
            program + QStringLiteral(" is missing: install the Debian package ") + package +
            QStringLiteral(" (bash scripts/install-deps.sh --tests installs every reader)");
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    }
    return path;
}
