#include "Version.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("sicom-ms"));
    QApplication::setApplicationVersion(QStringLiteral(SICOM_VERSION));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("SICOM-MS %1").arg(QStringLiteral(SICOM_VERSION)));
    window.show();
    return app.exec();
}
