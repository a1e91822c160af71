/*
 * Starts the command-line program through QProcess, waits up to two minutes and returns its exit
 * code and both output streams decoded as UTF-8.
 */
#include "CliRunner.h"

#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

QString cliPath()
{
    return QStringLiteral(SICOM_CLI_PATH);
}

CliRun runCli(const QStringList &arguments, const QProcessEnvironment &environment)
{
    CliRun result;
    if (!QFileInfo(cliPath()).isExecutable()) {
        ADD_FAILURE() << "sicom-ms-cli não encontrado: " << cliPath().toStdString();
        return result;
    }
    // Display and SICOM_INI variables are dropped so the child opens no window; caller values are
    // inserted afterwards and override inherited ones.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("SICOM_INI"));
    for (const QString &key : environment.keys())
        env.insert(key, environment.value(key));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(cliPath(), arguments);
    // On timeout the process is killed and reaped, and the result keeps exitCode -1 with empty
    // output.
    if (!process.waitForFinished(120000)) {
        ADD_FAILURE() << "sicom-ms-cli não terminou: " << arguments.join(u' ').toStdString();
        process.kill();
        process.waitForFinished();
        return result;
    }
    // A crashed run reports -2.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}
