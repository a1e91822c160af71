/*
 * Sets the program icon, passes every event delivery through the exception handler's guard once a
 * handler is set, and installs the Brazilian Portuguese locale and Qt's translation catalogues.
 */
#include "app/SicomApplication.h"

#include "app/AppExceptionHandler.h"

#include <QLibraryInfo>
#include <QLocale>

SicomApplication::SicomApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setWindowIcon(programIcon());
}

bool SicomApplication::notify(QObject *receiver, QEvent *event)
{
    // Until setExceptionHandler is called, events are delivered without the guard.
    if (!m_handler)
        return QApplication::notify(receiver, event);
    return m_handler->guard([&] { return QApplication::notify(receiver, event); });
}

bool SicomApplication::installPortuguese()
{
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    QLocale::setDefault(brazil);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Only the qtbase catalogue decides the result; a missing qt catalogue is skipped without
    // notice.
    const bool base =
        m_qtBaseTranslator.load(brazil, QStringLiteral("qtbase"), QStringLiteral("_"), folder);
    if (base)
        installTranslator(&m_qtBaseTranslator);
    // The meta catalogue "qt" adds the texts of the other Qt modules when present.
    if (m_qtTranslator.load(brazil, QStringLiteral("qt"), QStringLiteral("_"), folder))
        installTranslator(&m_qtTranslator);
    return base;
}

QIcon SicomApplication::programIcon()
{
    QIcon icon;
    // One file per size lets Qt choose the closest image for title bars, task bars and larger
    // icons.
    for (int size : {16, 32, 48, 64, 256})
        icon.addFile(QStringLiteral(":/icons/sicom-ms-%1.png").arg(size), QSize(size, size));
    return icon;
}
