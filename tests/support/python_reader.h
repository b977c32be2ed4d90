// Reading a saved file with a real reader that Debian has: a Python script on /usr/bin/python3
// (the interpreter that sees Debian's python3-openpyxl and python3-xlrd) gets the file name as its
// argument and prints JSON.
#pragma once

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QTest>

// The JSON object the script printed; {"error": true} when it printed none; an empty object, with
// the running test failed, when the module is not installed (Debian's package of module "m" is
// python3-m).
inline QJsonObject readWithPython(const QString &module, const QString &script, const QString &file)
{
    const QString python = QStringLiteral("/usr/bin/python3");
    QProcess probe;
    probe.start(python, {QStringLiteral("-c"), QStringLiteral("import ") + module});
    // Without the interpreter the probe never runs, which the module's package mends too.
    if (!probe.waitForFinished(-1) || probe.exitStatus() != QProcess::NormalExit ||
        probe.exitCode() != 0) {
        const QString message =
            python + QStringLiteral(" cannot import ") + module +
            QStringLiteral(": install the Debian package python3-") + module +
            QStringLiteral(" (bash scripts/install-deps.sh --tests installs every reader)");
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
        return {};
    }
    QProcess run;
    run.start(python, {QStringLiteral("-c"), script, file});
    run.waitForFinished(-1);
    const QJsonDocument doc = QJsonDocument::fromJson(run.readAllStandardOutput());
    if (!doc.isObject())
        qWarning() << run.readAllStandardError();
    return doc.object().isEmpty() ? QJsonObject{{QStringLiteral("error"), true}} : doc.object();
}
