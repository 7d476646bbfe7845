// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

// Runs the built namemender-cli (NAMEMENDER_CLI) and keeps what it said.
struct CliRun
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;

    QJsonObject json() const
    {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(out, &error);
        if (error.error != QJsonParseError::NoError || !document.isObject())
            qFatal("not one JSON object: %s", out.constData());
        return document.object();
    }
};

// language, when given, is the user's language for that run: LANG, with LC_ALL out of the way,
// and NAMEMENDER_LANGUAGE, which macOS needs.
inline CliRun runCli(const QStringList& arguments, const QString& language = QString())
{
    QProcess process;
    if (!language.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("LC_ALL"));
        environment.insert(QStringLiteral("LANG"), language);
        environment.insert(QStringLiteral("NAMEMENDER_LANGUAGE"), language);
        process.setProcessEnvironment(environment);
    }
    process.start(QStringLiteral(NAMEMENDER_CLI), arguments);
    if (!process.waitForFinished(60000))
        qFatal("namemender-cli did not finish");
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}
