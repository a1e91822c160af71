/*
 * Turns caught exceptions and failed-save texts into reports from ErrorTranslation. Each report is
 * shown through Interaction, and then its action is carried out: nothing, reopening the connection
 * through the reconnect callback, or the quit callback. The technical text is logged first, so it
 * is kept even when no report is produced.
 */
#include "app/AppExceptionHandler.h"

#include "data/Interaction.h"

#include <QCoreApplication>
#include <QDebug>

AppExceptionHandler::AppExceptionHandler(Interaction &interaction)
    : m_interaction(interaction), m_quit([] { QCoreApplication::exit(1); })
{}

void AppExceptionHandler::handle(const std::exception_ptr &error)
{
    if (!error)
        return;
    qWarning().noquote() << "Erro não tratado:" << ErrorTranslation::logText(error);
    const std::optional<ErrorTranslation::Report> report =
        ErrorTranslation::appException(ErrorTranslation::fromException(error));
    if (report)
        show(*report);
}

bool AppExceptionHandler::guard(const std::function<bool()> &work)
{
    try {
        return work();
    } catch (...) {
        handle(std::current_exception());
        // The exception is consumed here: callers see only false, the same as when work returns
        // false itself.
        return false;
    }
}

bool AppExceptionHandler::Tratar_Erro(const QString &msg)
{
    qWarning().noquote() << "Erro ao gravar:" << msg;
    const QList<ErrorTranslation::Report> reports = ErrorTranslation::Tratar_Erro(msg, m_lookup);
    for (const ErrorTranslation::Report &report : reports)
        show(report);
    return true;
}

void AppExceptionHandler::show(const ErrorTranslation::Report &report)
{
    m_interaction.showMessage(report.text, report.title, report.kind);
    switch (report.action) {
    case ErrorTranslation::Action::None:
        break;
    case ErrorTranslation::Action::Reconnect:
        reconnect();
        break;
    case ErrorTranslation::Action::Quit:
        // Without a quit callback, the Quit action only shows its message.
        if (m_quit)
            m_quit();
        break;
    }
}

// The connection is reopened once; when that fails too, its error is shown without a further
// attempt.
void AppExceptionHandler::reconnect()
{
    // The flag stops a failed reopening, whose report again asks to reconnect, from recursing into
    // m_reconnect.
    if (m_reconnecting || !m_reconnect)
        return;
    m_reconnecting = true;
    try {
        m_reconnect();
    } catch (...) {
        handle(std::current_exception());
    }
    m_reconnecting = false;
}
