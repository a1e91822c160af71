#pragma once

#include <QApplication>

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

private:
    AppExceptionHandler *m_handler = nullptr;
};
