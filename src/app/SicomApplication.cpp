#include "app/SicomApplication.h"

#include "app/AppExceptionHandler.h"

SicomApplication::SicomApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool SicomApplication::notify(QObject *receiver, QEvent *event)
{
    if (!m_handler)
        return QApplication::notify(receiver, event);
    return m_handler->guard([&] { return QApplication::notify(receiver, event); });
}
