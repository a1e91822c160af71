/*
 * Checks the main window against a temporary Installation: its button groups and captions, which
 * buttons are enabled, how registered windows open (modal dialogs versus maximised MDI children),
 * the "Sair" exit sequence, the "Analisador Web" address check and whether captions fit. Each test
 * builds a Window, which owns the recording observer, the AppContext built on the installation's
 * settings and program folder, and the MainWindow on top of it. The WindowRegistry passed in
 * decides which buttons have a window behind them. Questions and messages go to the
 * RecordingObserver, and its answers list supplies the replies.
 */
#include "Installation.h"

#include "app/AppContext.h"
#include "app/ButtonTable.h"
#include "app/GroupBar.h"
#include "app/MainWindow.h"
#include "sicom/RecordingObserver.h"

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// A modal window that closes itself as soon as it is shown.
class SelfClosingDialog : public QDialog
{
public:
    using QDialog::QDialog;
    // Read after the dialog has finished, so the test can tell how the main window showed it.
    bool shownModal = false;
    // Records modality, then queues accept on a zero timer so the close runs once the event loop
    // takes over; for a modal dialog that is its own loop, so the blocking call returns.
    void showEvent(QShowEvent *event) override
    {
        QDialog::showEvent(event);
        shownModal = isModal();
        QTimer::singleShot(0, this, &QDialog::accept);
    }
};

// Members are built in declaration order: interaction exists before context takes it by reference,
// and context exists before window is built on it. Reordering the fields would hand unbuilt
// objects to the constructors.
struct Window
{
    // The registry is moved into MainWindow; with the default empty one, ButtonsOfTheTable shows
    // that only the Analisador Web button is enabled, since it needs no registered window.
    explicit Window(const Installation &installation, WindowRegistry registry = {})
        : context(Settings(installation.iniPath()), installation.programDir(), interaction,
                  QStringLiteral("mainwindow-test")),
          window(context, std::move(registry))
    {}
    RecordingObserver interaction;
    AppContext context;
    MainWindow window;
};

} // namespace

// Every button of the table is in its group with its caption, in order; buttons whose window is
// not built are disabled with a tooltip saying so, and a registered window enables its button.
TEST(MainWindowTest, ButtonsOfTheTable)
{
    const Installation installation(clientFixture());
    WindowRegistry registry;
    // The factory returns nullptr, so registering the id is what enables the button; this test
    // never opens the window.
    registry.add(QStringLiteral("TFrmPcasp"), [](AppContext &, QWidget *) { return nullptr; });
    Window w(installation, registry);
    GroupBar *bar = w.window.groupBar();
    ASSERT_EQ(bar->groupCount(), 4);
    EXPECT_EQ(bar->groupTitle(0), QStringLiteral("SICOM"));
    EXPECT_EQ(bar->groupTitle(1), QStringLiteral("Configurações"));
    EXPECT_EQ(bar->groupTitle(2), QStringLiteral("Cadastros"));
    EXPECT_EQ(bar->groupTitle(3), QStringLiteral("Relatórios"));
    // 26 entries across the 4 groups; the loop checks each one, so changing the table means
    // changing this count.
    EXPECT_EQ(ButtonTable::buttons().size(), 26);
    QStringList captions;
    for (const ButtonTable::Button &entry : ButtonTable::buttons()) {
        QPushButton *button = w.window.button(entry.windowId);
        ASSERT_NE(button, nullptr) << entry.windowId.toStdString();
        captions << button->text();
        // Only the registered TFrmPcasp and the Analisador Web button should be enabled; every
        // other entry must carry the unavailability tooltip.
        const bool expected = entry.windowId == QLatin1String("TFrmPcasp") ||
                              entry.windowId == ButtonTable::kAnalisadorWeb;
        EXPECT_EQ(button->isEnabled(), expected) << entry.windowId.toStdString();
        if (!expected) {
            EXPECT_EQ(button->toolTip(),
                      QStringLiteral("Janela ainda não disponível nesta versão do módulo."));
        }
    }
    EXPECT_EQ(captions.first(), QStringLiteral("Gerar TXT"));
    EXPECT_TRUE(captions.contains(QStringLiteral("Categ. Econ de Restos a Pagar")));
    EXPECT_EQ(captions.last(), QStringLiteral("Impressão dos Anexos"));
    EXPECT_EQ(w.window.exitButton()->text(), QStringLiteral("Sair"));
}

// Modal windows block until closed; MDI children open maximised inside the main window, and
// "Entidades" closes the current child first. "Sair" closes an open child before it asks to end
// the module (default answer No).
TEST(MainWindowTest, OpeningWindowsAndExit)
{
    const Installation installation(clientFixture());
    // Written before runStartupChecks, which must return true for this installation.
    installation.writeToolVersion(QStringLiteral("8.0.0.157"));
    WindowRegistry registry;
    bool modal = false;
    // finished copies shownModal into the captured flag, so modal records how the main window
    // showed this dialog.
    registry.add(QStringLiteral("TFrmCadResponsavel"), [&modal](AppContext &, QWidget *parent) {
        auto *dialog = new SelfClosingDialog(parent);
        QObject::connect(dialog, &QDialog::finished,
                         [&modal, dialog] { modal = dialog->shownModal; });
        return dialog;
    });
    // Plain widgets named after their id, so the MDI children can be told apart by objectName
    // after the clicks.
    for (const char *id : {"TFrmAnexos", "TFrmEntidade", "TFrmConfigFonteRecurso"})
        registry.add(QLatin1String(id), [id](AppContext &, QWidget *) {
            auto *widget = new QWidget;
            widget->setObjectName(QLatin1String(id));
            return widget;
        });
    Window w(installation, registry);
    ASSERT_TRUE(w.window.runStartupChecks());
    w.window.show();
    QMdiArea *mdi = w.window.mdiArea();

    // A modal dialog does not become an MDI child, so the list stays empty.
    w.window.button(QStringLiteral("TFrmCadResponsavel"))->click();
    EXPECT_TRUE(modal);
    EXPECT_TRUE(mdi->subWindowList().isEmpty());

    w.window.button(QStringLiteral("TFrmAnexos"))->click();
    ASSERT_EQ(mdi->subWindowList().size(), 1);
    EXPECT_TRUE(mdi->subWindowList().first()->isMaximized());
    // This becomes the second and current child; clicking TFrmEntidade next closes it before
    // adding its own child, which leaves TFrmAnexos and TFrmEntidade.
    w.window.button(QStringLiteral("TFrmConfigFonteRecurso"))->click();
    EXPECT_EQ(mdi->subWindowList().size(), 2);
    w.window.button(QStringLiteral("TFrmEntidade"))->click();
    // Lets the pending close of the current child take effect before the list is read.
    QApplication::processEvents();
    QStringList open;
    for (QMdiSubWindow *sub : mdi->subWindowList())
        open << sub->widget()->objectName();
    EXPECT_EQ(open, (QStringList{QStringLiteral("TFrmAnexos"), QStringLiteral("TFrmEntidade")}))
        << "the current child was closed";

    // "Sair" closes the children one by one, then asks; "No" keeps the module open.
    w.window.sair();
    // With two children open, each call closes one and asks nothing.
    w.window.sair();
    QApplication::processEvents();
    EXPECT_TRUE(mdi->subWindowList().isEmpty());
    EXPECT_TRUE(w.interaction.questions.isEmpty());
    // With no children left, the call asks its question; the window must stay visible, as with a
    // No answer.
    w.window.sair();
    ASSERT_EQ(w.interaction.questions.size(), 1);
    EXPECT_EQ(w.interaction.questions.at(0).text,
              QStringLiteral("Deseja Finalizar o Módulo SICOM?"));
    EXPECT_EQ(w.interaction.questions.at(0).title, QStringLiteral("Atenção"));
    EXPECT_FALSE(w.interaction.questions.at(0).defaultYes);
    EXPECT_TRUE(w.window.isVisible());
    // Queues a Yes for the next question, so the fourth call hides the main window.
    w.interaction.answers = {true};
    w.window.sair();
    EXPECT_FALSE(w.window.isVisible());
}

// "Analisador Web" opens the configured address (or the court's page by default) and refuses
// an address that is not a web page.
TEST(MainWindowTest, AnalisadorWeb)
{
    // Each case adds its setting line to the installation's extra settings; an empty setting keeps
    // the default address. A null opened means the address must be refused, with no URL opened and
    // exactly one message.
    const struct
    {
        const char *setting;
        const char *opened; // nullptr: refused
    } cases[] = {
        {"", "http://www.tce.ms.gov.br/saepc/"},
        {"Endereco_Analisador=https://analisador.example.org/saepc?x=1\r\n",
         "https://analisador.example.org/saepc?x=1"},
        {"Endereco_Analisador=file:///usr/bin/xterm\r\n", nullptr},
        {"Endereco_Analisador=/usr/bin/xterm\r\n", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.setting);
        // A fresh installation for each case, because the setting is written into the settings
        // file when it is built.
        const Installation installation(clientFixture(), QString::fromLatin1(c.setting));
        Window w(installation);
        QList<QUrl> opened;
        // Replaces the real opener, so no browser starts; the lambda records each URL and reports
        // success.
        w.window.setUrlOpener([&opened](const QUrl &url) {
            opened << url;
            return true;
        });
        w.window.button(ButtonTable::kAnalisadorWeb)->click();
        if (c.opened) {
            ASSERT_EQ(opened.size(), 1);
            EXPECT_EQ(opened.first().toString(), QLatin1String(c.opened));
            EXPECT_TRUE(w.interaction.messages.isEmpty());
        } else {
            EXPECT_TRUE(opened.isEmpty());
            ASSERT_EQ(w.interaction.messages.size(), 1);
        }
    }
}

// Every group and button is legible: all groups open, no caption is cut. With
// SICOM_SCREENSHOT set, the window is also saved to that PNG file.
TEST(MainWindowTest, CaptionsFit)
{
    Installation installation(clientFixture());
    installation.writeToolVersion(QStringLiteral("8.0.0.157"));
    Window w(installation);
    ASSERT_TRUE(w.window.runStartupChecks());
    GroupBar *bar = w.window.groupBar();
    // All groups are expanded so every button is laid out and can be checked for visibility.
    for (int i = 0; i < bar->groupCount(); ++i)
        bar->setExpanded(i, true);
    // A fixed window size makes the width checks reproducible.
    w.window.resize(1200, 900);
    w.window.show();
    QApplication::processEvents();
    for (const ButtonTable::Button &entry : ButtonTable::buttons()) {
        QPushButton *button = w.window.button(entry.windowId);
        EXPECT_TRUE(button->isVisible()) << entry.caption.toStdString();
        // The pixel width of the whole caption; if it is larger than the contents rect, the text
        // is cut.
        const int needed = button->fontMetrics().horizontalAdvance(button->text());
        EXPECT_LE(needed, button->contentsRect().width()) << entry.caption.toStdString();
    }
    for (int i = 0; i < bar->groupCount(); ++i) {
        QToolButton *header = bar->header(i);
        EXPECT_LE(header->fontMetrics().horizontalAdvance(header->text()),
                  header->contentsRect().width());
    }
    // The screenshot is taken only when the variable names a file.
    const QString shot = qEnvironmentVariable("SICOM_SCREENSHOT");
    if (!shot.isEmpty()) {
        QApplication::processEvents();
        EXPECT_TRUE(w.window.grab().save(shot));
    }
}
