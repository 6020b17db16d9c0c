#pragma once

#include <QCoreApplication>
#include <QProcess>

// Runs one test function of this same test program in a child process, for
// what ends the process: the child sees `variable` set to `value`.
struct ChildRun
{
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exitCode = -1;
    QByteArray output;
};

inline ChildRun runInChild(const char *variable, const QString &value, const char *testFunction)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(variable), value);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(testFunction)});
    if (!child.waitForFinished(60000))
        return {};
    return {child.exitStatus(), child.exitCode(), child.readAllStandardOutput()};
}
