/*
 * Builds the module's main window: an MDI area for child windows, a left dock with the group bar
 * from ButtonTable and an exit button, and a status bar with a clock. Each button opens its window
 * through the factory registered under its window id, in the way its table entry names.
 * runStartupChecks() connects, fills in the context's year and client, shows them and applies the
 * year, schema and tool checks; a false result tells the caller the module was refused. sair()
 * closes open children one at a time before asking to end, and closeEvent accepts only once every
 * child has closed.
 */
#include "app/MainWindow.h"

#include "Version.h"
#include "app/AppContext.h"
#include "app/ButtonTable.h"
#include "app/GroupBar.h"
#include "app/ScrollingLabel.h"
#include "app/TerminationSignals.h"
#include "common/SicomError.h"
#include "data/ErrorTranslation.h"
#include "data/Interaction.h"
#include "sicom/DataRepairs.h"
#include "sicom/StartupChecks.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDesktopServices>
#include <QDialog>
#include <QDockWidget>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

// A dynamic property on each MDI sub-window that holds the window id it was opened for, used to
// find an open window again.
const char kWindowIdProperty[] = "sicomWindowId";
const QString kAttention = QStringLiteral("Atenção");

QString notAvailableTip()
{
    return QStringLiteral("Janela ainda não disponível nesta versão do módulo.");
}

} // namespace

MainWindow::MainWindow(AppContext &context, WindowRegistry registry, QWidget *parent)
    : QMainWindow(parent), m_context(context), m_registry(std::move(registry)),
      m_urlOpener([](const QUrl &url) {
          // The default opener reports whether the desktop accepted the URL. The launch runs
          // inside TerminationSignals::withSignalsUnblocked, and the result leaves the callback by
          // reference.
          bool opened = false;
          TerminationSignals::withSignalsUnblocked(
              [&] { opened = QDesktopServices::openUrl(url); });
          return opened;
      })
{
    setObjectName(QStringLiteral("TFrmPrincipalMS8_Sicom"));
    // The caption names the program's build when its file is found.
    const QFileInfo program(QCoreApplication::applicationFilePath());
    if (program.exists())
        setWindowTitle(QStringLiteral("KOVI 8.0 - MÓDULO TCE/MS (SICOM) - Atualizado dia ") +
                       program.lastModified().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) +
                       QStringLiteral(" - Versão : ") + QStringLiteral(SICOM_VERSION));
    else
        setWindowTitle(QStringLiteral("SICOM - 2015"));

    m_mdi = new QMdiArea(this);
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setBackground(QColor(0x2f, 0x4f, 0x6f));
    setCentralWidget(m_mdi);
    // The year banner is a child of the MDI viewport, kept behind the sub-windows by lower(); it
    // stays empty until showInstallation().
    m_bannerYear = new QLabel(m_mdi->viewport());
    m_bannerYear->setObjectName(QStringLiteral("bannerYear"));
    m_bannerYear->setStyleSheet(
        QStringLiteral("color: rgba(255, 255, 255, 150); font-size: 28pt; font-weight: bold;"));
    m_bannerYear->move(24, 16);
    m_bannerYear->lower();

    buildGroupBar();
    buildStatusBar();
    // The size when not maximised: never larger than the screen (1024x768 included).
    QSize normal(1100, 720);
    // Example: an available area of 1024x768 scaled by 0.95 gives 973x730, so the normal size
    // becomes 973x720.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        normal = normal.boundedTo(screen->availableGeometry().size() * 0.95);
    resize(normal);
}

void MainWindow::buildGroupBar()
{
    auto *panel = new QWidget(this);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);

    auto *title = new QWidget(panel);
    auto *titleLayout = new QHBoxLayout(title);
    titleLayout->setContentsMargins(4, 2, 4, 2);
    auto *name = new QLabel(QStringLiteral("SICOM - TCE/MS"), title);
    QFont big = name->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    name->setFont(big);
    m_titleYear = new QLabel(title);
    m_titleYear->setObjectName(QStringLiteral("titleYear"));
    m_titleYear->setFont(big);
    titleLayout->addWidget(name);
    titleLayout->addWidget(m_titleYear);
    titleLayout->addStretch(1);
    layout->addWidget(title);

    m_groupBar = new GroupBar;
    // Maps each group title to its bar index. A button whose group is not in groups() gets index 0
    // from value() and lands in the first group.
    QHash<QString, int> groups;
    for (const QString &group : ButtonTable::groups())
        groups.insert(group, m_groupBar->addGroup(group));
    for (const ButtonTable::Button &entry : ButtonTable::buttons()) {
        QPushButton *button = m_groupBar->addButton(groups.value(entry.group), entry.caption);
        button->setObjectName(entry.windowId);
        // Browser buttons need no factory. Every other button is enabled only when its window id
        // is registered, and the disabled ones carry a tool tip saying so.
        const bool available =
            entry.mode == ButtonTable::OpenMode::Browser || m_registry.contains(entry.windowId);
        button->setEnabled(available);
        if (!available)
            button->setToolTip(notAvailableTip());
        const QString id = entry.windowId;
        connect(button, &QPushButton::clicked, this, [this, id] { openWindow(id); });
        m_buttons.insert(entry.windowId, button);
    }
    auto *scroll = new QScrollArea(panel);
    scroll->setWidget(m_groupBar);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(scroll, 1);

    m_exitButton = new QPushButton(QStringLiteral("Sair"), panel);
    m_exitButton->setObjectName(QStringLiteral("BtnSair"));
    connect(m_exitButton, &QPushButton::clicked, this, &MainWindow::sair);
    layout->addWidget(m_exitButton);

    // The minimum width is the bar's preferred width plus room for margins, so captions are not
    // cut off while the horizontal scroll bar stays off.
    panel->setMinimumWidth(m_groupBar->sizeHint().width() + 24);
    auto *dock = new QDockWidget(this);
    dock->setObjectName(QStringLiteral("groupBarDock"));
    // The dock cannot be moved, floated or closed, and an empty widget in place of its title bar
    // hides the title.
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dock->setTitleBarWidget(new QWidget(dock));
    dock->setWidget(panel);
    addDockWidget(Qt::LeftDockWidgetArea, dock);
}

void MainWindow::buildStatusBar()
{
    m_court = new ScrollingLabel(
        QStringLiteral("Tribunal de Contas do Estado do Mato Grosso Do Sul"), this);
    m_date = new QLabel(this);
    m_time = new QLabel(this);
    m_year = new QLabel(this);
    m_client = new QLabel(this);
    m_version = new QLabel(QStringLiteral("Vrs. ") + QStringLiteral(SICOM_VERSION), this);
    m_version->setContentsMargins(0, 0, 8, 0);
    // The scrolling court name takes the stretchable left part; the permanent widgets sit on the
    // right in the order they are added.
    statusBar()->addWidget(m_court, 2);
    statusBar()->addPermanentWidget(m_date);
    statusBar()->addPermanentWidget(m_time);
    statusBar()->addPermanentWidget(m_year);
    statusBar()->addPermanentWidget(m_client);
    statusBar()->addPermanentWidget(m_version);
    // Filled once before the timer starts, so the date and time show from the first paint and then
    // update every second.
    updateClock();
    m_clock.setInterval(1000);
    connect(&m_clock, &QTimer::timeout, this, &MainWindow::updateClock);
    m_clock.start();
}

void MainWindow::updateClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    m_date->setText(now.toString(QStringLiteral("dd/MM/yyyy")));
    m_time->setText(now.toString(QStringLiteral("hh:mm:ss")));
}

QStringList MainWindow::statusTexts() const
{
    return {m_court->fullText().trimmed(),
            m_date->text(),
            m_time->text(),
            m_year->text(),
            m_client->text(),
            m_version->text()};
}

QStringList MainWindow::yearTexts() const
{
    return {m_titleYear->text(), m_bannerYear->text()};
}

// Returns false only when a check refuses the installation. Connection and reading errors are
// reported but still return true, leaving the window open.
bool MainWindow::runStartupChecks()
{
    Interaction &interaction = m_context.interaction();
    try {
        m_context.connect();
    } catch (const SicomError &e) {
        qWarning().noquote() << "Conexão:" << e.message() << e.detail();
        interaction.showMessage(
            QStringLiteral("Não foi possível efetuar a conexão com a base de dados"), kAttention,
            Interaction::MessageKind::Error);
        return true; // the window stays; later queries report their own errors
    }
    try {
        const QSqlDatabase db = m_context.database();
        const StartupChecks::ClientRecord client = StartupChecks::readClient(db);
        m_context.anoAtu = client.year;
        m_context.clientName = client.name;
        // The year is checked before showInstallation(), so a refused year never appears in the
        // captions.
        if (const auto refused = StartupChecks::checkYear(m_context.anoAtu)) {
            interaction.showMessage(*refused, kAttention, Interaction::MessageKind::Warning);
            return false;
        }
        showInstallation();
        const QString schema = StartupChecks::readSchemaNumber(db);
        if (const auto refused = StartupChecks::checkSchema(m_context.anoAtu, schema)) {
            interaction.showMessage(*refused, kAttention, Interaction::MessageKind::Warning);
            return false;
        }
    } catch (...) {
        // Errors while reading go through the application handler, which may reconnect or quit
        // according to its report's action.
        m_context.errors().handle(std::current_exception());
        return true;
    }
    std::optional<QString> toolRefused;
    try {
        // The tool check runs only after the year and schema checks have passed; an exception from
        // it counts as no refusal.
        toolRefused = StartupChecks::checkTool(m_context.anoAtu, m_context.toolFolders());
    } catch (...) {
        toolRefused.reset(); // errors of the tool check are ignored
    }
    if (toolRefused) {
        interaction.showMessage(*toolRefused, kAttention, Interaction::MessageKind::Warning);
        return false;
    }
    return true;
}

void MainWindow::showInstallation()
{
    // Example: year 2015 gives the title "- 2015 " and the banner "TCE/MS - SICOM - 2015 ".
    const QString yearText = QStringLiteral("- ") + m_context.anoAtu + QLatin1Char(' ');
    m_titleYear->setText(yearText);
    m_bannerYear->setText(QStringLiteral("TCE/MS - SICOM ") + yearText);
    // The banner is not in a layout, so it must be resized to its new text by hand.
    m_bannerYear->adjustSize();
    m_year->setText(m_context.anoAtu);
    m_client->setText(m_context.clientName);
    // Once the year is known, only the registers group stays open; the others collapse.
    for (int i = 0; i < m_groupBar->groupCount(); ++i)
        m_groupBar->setExpanded(i, m_groupBar->groupTitle(i) == ButtonTable::kGroupRegisters);
}

void MainWindow::openWindow(const QString &windowId)
{
    const ButtonTable::Button *entry = ButtonTable::find(windowId);
    if (!entry)
        return;
    // The analyser is handled before the factory lookup because browser buttons have no window
    // factory.
    if (entry->mode == ButtonTable::OpenMode::Browser) {
        openAnalyser();
        return;
    }
    const WindowRegistry::Factory factory = m_registry.factory(windowId);
    if (!factory)
        return;
    // Repairs run on every click of such a button, even when its MDI window is already open and is
    // only brought forward.
    if (entry->repairsFirst)
        DataRepairs::AplicaUpdate(m_context.database(), m_context.interaction());

    switch (entry->mode) {
    case ButtonTable::OpenMode::MdiChildReplacingCurrent:
        // The current child is closed unless it is this same window; then the one-per-button
        // search below runs as it does for a plain MDI child.
        if (QMdiSubWindow *current = m_mdi->currentSubWindow())
            if (current->property(kWindowIdProperty).toString() != windowId)
                current->close();
        [[fallthrough]];
    case ButtonTable::OpenMode::MdiChild: {
        // One window per button: a second click brings the open one forward.
        const QList<QMdiSubWindow *> open = m_mdi->subWindowList();
        for (QMdiSubWindow *sub : open) {
            if (sub->property(kWindowIdProperty).toString() == windowId) {
                m_mdi->setActiveSubWindow(sub);
                sub->showMaximized();
                return;
            }
        }
        QWidget *window = factory(m_context, this);
        if (!window)
            return;
        // Both the widget and its sub-window are deleted when closed, so reopening always builds a
        // fresh window.
        window->setAttribute(Qt::WA_DeleteOnClose);
        QMdiSubWindow *sub = m_mdi->addSubWindow(window);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setProperty(kWindowIdProperty, windowId);
        sub->showMaximized();
        break;
    }
    case ButtonTable::OpenMode::Modal: {
        QWidget *window = factory(m_context, this);
        if (!window)
            return;
        if (auto *dialog = qobject_cast<QDialog *>(window)) {
            // The QPointer turns null if the dialog deletes itself during exec(), and the delete
            // afterwards then does nothing.
            QPointer<QDialog> guard(dialog);
            dialog->exec();
            delete guard.data();
        } else {
            // Other widgets become top-level windows that block the whole application. show()
            // returns at once, and the widget deletes itself when closed.
            window->setWindowFlag(Qt::Window);
            window->setWindowModality(Qt::ApplicationModal);
            window->setAttribute(Qt::WA_DeleteOnClose);
            window->show();
        }
        break;
    }
    case ButtonTable::OpenMode::Action: {
        // Action windows are top-level but not modal; a null result from the factory opens
        // nothing.
        QWidget *window = factory(m_context, this);
        if (window) {
            window->setWindowFlag(Qt::Window);
            window->setAttribute(Qt::WA_DeleteOnClose);
            window->show();
        }
        break;
    }
    case ButtonTable::OpenMode::Browser:
        break;
    }
}

void MainWindow::openAnalyser()
{
    const QString address = m_context.analyserAddress();
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // The address comes from the settings file: only a web page is opened, never a local file
    // or a program.
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        m_context.interaction().showMessage(
            QStringLiteral("O endereço do Analisador Web configurado não é um endereço de "
                           "internet válido (http ou https):\r") +
                address,
            kAttention, Interaction::MessageKind::Warning);
        return;
    }
    // When the opener returns false because the desktop did not accept the URL, the address is
    // reported as QUrl parsed it.
    if (!m_urlOpener(url))
        m_context.interaction().showMessage(
            QStringLiteral("Não foi possível abrir o navegador de internet no endereço:\r") +
                url.toString(),
            kAttention, Interaction::MessageKind::Warning);
}

void MainWindow::sair()
{
    // One child closes per click: the active one when it is visible, otherwise the first visible
    // one in the list. Only when no child is visible is the person asked whether to end the
    // module.
    QMdiSubWindow *child = m_mdi->activeSubWindow();
    if (!child || !child->isVisible()) {
        child = nullptr;
        const QList<QMdiSubWindow *> open = m_mdi->subWindowList();
        for (QMdiSubWindow *sub : open)
            if (sub->isVisible()) {
                child = sub;
                break;
            }
    }
    if (child) {
        child->close();
        return;
    }
    Interaction::Question question;
    question.text = QStringLiteral("Deseja Finalizar o Módulo SICOM?");
    question.title = kAttention;
    // The question defaults to No.
    question.defaultYes = false;
    if (m_context.interaction().ask(question))
        close();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    m_mdi->closeAllSubWindows();
    // A sub-window still listed after closeAllSubWindows() keeps the main window open, because the
    // close event is ignored.
    if (!m_mdi->subWindowList().isEmpty()) {
        event->ignore();
        return;
    }
    event->accept();
}
