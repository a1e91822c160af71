// sicom-ms: the desktop program of the SICOM module.

#include "Version.h"
#include "app/AppContext.h"
#include "app/MainWindow.h"
#include "app/MessageBoxInteraction.h"
#include "app/SicomApplication.h"
#include "app/TerminationSignals.h"
#include "app/WindowRegistry.h"
#include "app/WindowUtils.h"
#include "common/SicomError.h"
#include "data/ErrorTranslation.h"
#include "data/Settings.h"

#include <QCommandLineParser>
#include <QDebug>
#include <QTimer>

#include <memory>

// Starts the program. Termination signals are blocked before any thread exists, Qt's Portuguese
// texts are installed (with a warning when missing), and --ini goes with the program folder to
// Settings::locate. The context and main window are built inside a try, so any failure there is
// logged, shown in a message box and returns 1. Afterwards the context's error handler takes the
// application's exceptions, and its quit action closes the window with code 1. Startup checks run
// from a zero-delay timer once the event loop runs, and a refusal makes the result 1. The window
// is destroyed before the context it refers to.
int main(int argc, char **argv)
{
    TerminationSignals::blockAll(); // before any thread starts
    SicomApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("sicom-ms"));
    QApplication::setApplicationVersion(QStringLiteral(SICOM_VERSION));
    // The desktop entry resources/sicom-ms.desktop names the program's window class.
    QGuiApplication::setDesktopFileName(QStringLiteral("sicom-ms"));
    if (!app.installPortuguese())
        qWarning().noquote() << "Traduções do Qt em português não encontradas "
                                "(pacote qt6-translations-l10n): textos do Qt em inglês.";

    QCommandLineParser parser;
    parser.setApplicationDescription(WindowUtils::kApplicationTitle);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({QStringLiteral("ini"),
                      QStringLiteral("Arquivo de configuração KOVI.INI a usar (padrão: "
                                     "$SICOM_INI ou kovi.ini na pasta do programa)."),
                      QStringLiteral("arquivo")});
    parser.process(app);

    MessageBoxInteraction interaction;
    std::unique_ptr<AppContext> context;
    std::unique_ptr<MainWindow> window;
    try {
        context =
            std::make_unique<AppContext>(Settings::locate(parser.value(QStringLiteral("ini")),
                                                          QCoreApplication::applicationDirPath()),
                                         QCoreApplication::applicationDirPath(), interaction);
        app.setExceptionHandler(&context->errors());
        window = std::make_unique<MainWindow>(*context, WindowRegistry::standard());
        interaction.setParentWidget(window.get());
        context->errors().setQuit([&window] {
            window->close();
            QCoreApplication::exit(1);
        });
    } catch (...) {
        qCritical().noquote() << ErrorTranslation::logText(std::current_exception());
        interaction.showMessage(QStringLiteral("O módulo não pôde ser iniciado:\r") +
                                    ErrorTranslation::logText(std::current_exception()),
                                QStringLiteral("Erro"), Interaction::MessageKind::Error);
        return 1;
    }

    window->showMaximized();
    TerminationSignals::install([&window] {
        window->close();
        QCoreApplication::quit();
    });
    // The checks run once the window is on screen; a refused database ends the program.
    bool refused = false;
    QTimer::singleShot(0, window.get(), [&] {
        if (!window->runStartupChecks()) {
            refused = true;
            window->close();
            QCoreApplication::exit(1);
        }
    });
    const int code = app.exec();
    app.setExceptionHandler(nullptr);
    window.reset();
    context.reset();
    return refused ? 1 : code;
}
