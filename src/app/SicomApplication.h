#pragma once

#include <QApplication>
#include <QIcon>
#include <QTranslator>

class AppExceptionHandler;

// The program's application object: an error escaping from an event handler or a slot reaches
// the error handler, which shows it, and the program goes on running.
class SicomApplication : public QApplication
{
    Q_OBJECT
public:
    SicomApplication(int &argc, char **argv);

    void setExceptionHandler(AppExceptionHandler *handler) { m_handler = handler; }

    bool notify(QObject *receiver, QEvent *event) override;

    // Brazilian Portuguese for Qt's own texts (dialog buttons, context menus, print and folder
    // dialogs) and for the locale the widgets use (dates in calendars, decimal comma). True when
    // Qt's translation was found (package qt6-translations-l10n); the program runs either way.
    bool installPortuguese();
    // The program's icon, from its resources.
    static QIcon programIcon();

private:
    AppExceptionHandler *m_handler = nullptr;
    QTranslator m_qtTranslator;
    QTranslator m_qtBaseTranslator;
};
