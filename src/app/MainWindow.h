#pragma once

#include "app/WindowRegistry.h"

#include <QHash>
#include <QMainWindow>
#include <QTimer>
#include <QUrl>

#include <functional>

class AppContext;
class GroupBar;
class QLabel;
class QMdiArea;
class QPushButton;
class ScrollingLabel;

// The main window: an MDI frame with the module's buttons in four groups, the installation in
// its status bar, and the start-up checks of the database.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    MainWindow(AppContext &context, WindowRegistry registry, QWidget *parent = nullptr);

    // Opens the connection and checks the database's year, its schema and the auxiliary-tables
    // tool, showing the installation when they pass. False when the program must end (the
    // message has been shown). Without a connection one message is shown and the window stays.
    bool runStartupChecks();

    // What a click on a button does.
    void openWindow(const QString &windowId);
    // "Sair": closes the open child window or, when there is none, asks to end the module.
    void sair();

    // Opens addresses in the browser (QDesktopServices by default).
    void setUrlOpener(std::function<bool(const QUrl &)> opener) { m_urlOpener = std::move(opener); }

    QPushButton *button(const QString &windowId) const { return m_buttons.value(windowId); }
    QPushButton *exitButton() const { return m_exitButton; }
    GroupBar *groupBar() const { return m_groupBar; }
    QMdiArea *mdiArea() const { return m_mdi; }
    // Texts of the status bar panes: court, date, time, year, client, version.
    QStringList statusTexts() const;
    // Texts of the two year labels.
    QStringList yearTexts() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildGroupBar();
    void buildStatusBar();
    void showInstallation();
    void openAnalyser();
    void updateClock();

    AppContext &m_context;
    WindowRegistry m_registry;
    std::function<bool(const QUrl &)> m_urlOpener;
    QMdiArea *m_mdi = nullptr;
    GroupBar *m_groupBar = nullptr;
    QHash<QString, QPushButton *> m_buttons;
    QPushButton *m_exitButton = nullptr;
    QLabel *m_titleYear = nullptr;
    QLabel *m_bannerYear = nullptr;
    ScrollingLabel *m_court = nullptr;
    QLabel *m_date = nullptr;
    QLabel *m_time = nullptr;
    QLabel *m_year = nullptr;
    QLabel *m_client = nullptr;
    QLabel *m_version = nullptr;
    QTimer m_clock;
};
