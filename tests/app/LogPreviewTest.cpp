#include "Installation.h"

#include "app/AppContext.h"
#include "app/ButtonTable.h"
#include "app/MainWindow.h"
#include "app/WindowRegistry.h"
#include "sicom/ErrorLog.h"
#include "sicom/RecordingObserver.h"
#include "sicom/RunState.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// "Log de Erros" of the main window: the message when the last generation left no log, the
// print preview of the log report when it did.
TEST(LogPreviewTest, LogButtonShowsTheMessageOrThePreview)
{
    QTemporaryDir dataDir;
    qputenv("SICOM_DATA_DIR", dataDir.path().toUtf8());
    const Installation installation(clientFixture());
    RecordingObserver interaction;
    AppContext context(Settings(installation.iniPath()), installation.programDir(), interaction,
                       QStringLiteral("logpreview-test"));
    MainWindow window(context, WindowRegistry::standard());
    QPushButton *button = window.button(ButtonTable::kLogErros);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());

    button->click();
    ASSERT_EQ(interaction.messages.size(), 1);
    EXPECT_EQ(interaction.messages.first().text, QStringLiteral("Não há registros para Imprimir!!!"));

    // A log with one entry opens the preview (closed here as soon as it shows).
    RunState state;
    RecordingObserver observer;
    ErrorLog log(state, observer, QDir(dataDir.path()).filePath(ErrorLog::fileName()));
    log.startRun();
    state.Arq = QStringLiteral("ORGAO.TXT");
    log.Log(state.Arq, QStringLiteral("Código do Órgão"), QStringLiteral("Código duplicado."),
            QStringLiteral("Cadastros > Entidades"), 2);
    log.save();

    bool previewShown = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&previewShown] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *preview = qobject_cast<QPrintPreviewDialog *>(widget);
            if (preview && preview->isVisible()) {
                previewShown = true;
                preview->reject();
            }
        }
    });
    closer.start(50);
    button->click();
    closer.stop();
    EXPECT_TRUE(previewShown);
    EXPECT_EQ(interaction.messages.size(), 1);
    qunsetenv("SICOM_DATA_DIR");
}

} // namespace
