#pragma once

#include "sicom/ErrorLog.h"
#include "sicom/GenerationSettings.h"
#include "sicom/PreChecks.h"
#include "sicom/RunObserver.h"
#include "sicom/RunSequence.h"
#include "sicom/RunState.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class AppContext;
class BalanceErrorsModel;
class ErrorLogModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;
class QTreeWidget;

// The generation window "Gerador de Arquivos Texto (SICOM) 2015": the choice of the submission
// (planning files or the monthly files of one entity and month), the output folder and options,
// the file checklist, and the run itself with its progress, file list, error log and SQL trace.
//
// The window is the run's RunObserver: the engine reports progress, files, log counters and SQL
// through it, and its messages and questions go to the program's Interaction (message boxes).
// "Confirmar" runs the checks of PreChecks and, when they pass, hands over to the run hook.
class TFrmGeraSicom : public QWidget, public RunObserver
{
    Q_OBJECT
public:
    // Tabs of the window, by position.
    enum Tab {
        TabArquivosGerados, // the file list of the run (first tab)
        TabEscolhaArquivos, // "Escolha os Arquivos": the checklist
        TabErrosSaldos,     // "Erros dos Saldos" (hidden until a balance check finds one)
        TabLogErros,        // "Log de Erros" (hidden until the log is shown)
        TabSqlArquivo,      // "SQL do Arquivo" (hidden; Ctrl+F10)
        TabSolucoes,        // "Soluções": help text
    };

    // The generation proper, after the checks of "Confirmar" have passed: the run values are in
    // runState(), the checklist and the zipping choice copied into it, the warnings of the
    // checks in errorLog(). It runs on the user-interface thread; "Fechar" meanwhile only sets
    // RunState::stopRequested and the window closes once the hook returns.
    using RunHook = std::function<void(TFrmGeraSicom &window)>;
    // Asks for the output folder; returns the folder chosen or an empty text.
    using FolderChooser = std::function<QString(QWidget *parent, const QString &current)>;

    // Opens the window for the program (the button "Gerar TXT"): without the court's organ list
    // of the municipality (TIPO_ORGAO.XML) in the year's folder it shows the warning and returns
    // nullptr; otherwise the window is prepared (FormShow) and returned.
    static TFrmGeraSicom *open(AppContext &context, QWidget *parent = nullptr);

    explicit TFrmGeraSicom(AppContext &context, QWidget *parent = nullptr);
    ~TFrmGeraSicom() override;

    // Fills the lists and reads TCEMSPARAM.INI into the controls. Throws SicomError on a
    // database failure.
    void FormShow();

    void setRunHook(RunHook hook) { m_runHook = std::move(hook); }
    // What "Fechar" calls, once confirmed, to stop a run at its next file boundary
    // (RunSequence::requestStop); set by the run hook while it runs. Without one the stop flag
    // of runState() is set.
    void setStopHandler(std::function<void()> stop) { m_stopHandler = std::move(stop); }
    // Shows how a run ended: where the archive (or the text files) went, and the files of the
    // list that were packed into the archive and removed from the folder.
    void showRunResult(const RunSequence::Result &result);
    // The latest run's result (no value before the first run).
    const std::optional<RunSequence::Result> &lastRunResult() const { return m_lastRun; }
    // The question "Fechar" asks during a run.
    static QString interromperPergunta() { return QStringLiteral("Interromper a geração?"); }
    void setFolderChooser(FolderChooser chooser) { m_folderChooser = std::move(chooser); }
    // The data adjustments made before the configuration checks (empty: FazAjustes).
    void setDataAdjustments(PreChecks::DataAdjustments adjustments)
    {
        m_dataAdjustments = std::move(adjustments);
    }

    // The controls' state as the checks and the settings file take it.
    GenerationSettings currentSettings() const;
    PreChecks::Inputs currentInputs() const;
    QList<RunState::ChecklistEntry> checklistEntries() const;

    AppContext &context() { return m_context; }
    RunState &runState() { return m_state; }
    ErrorLog &errorLog() { return m_log; }
    QString pastaD() const;
    QString pastaTD() const;
    // Outcome of the latest "Confirmar" checks.
    const PreChecks::Result &lastChecks() const { return m_lastChecks; }
    bool isRunning() const { return m_running; }

    // Shows a tab (hidden ones included) and makes it the current one when `activate`.
    void showTab(Tab tab, bool activate = true);
    void hideTab(Tab tab);
    bool isTabShown(Tab tab) const;
    // The log grid refreshed from errorLog(), on its first entry; the "Log de Erros" tab shown
    // and activated.
    void showLog();
    // The rows of the balance table that do not balance in the "Erros dos Saldos" grid, on its
    // first row; the tab shown and activated.
    void showBalanceErrors(const QList<DataPacketRow> &rows);

    // ---- Input handlers (the window's events call them) -----------------------------------
    void ComboTipoChange();
    void ComboTipoENTChange();
    void Habilita_MesReferencia();
    void PreencheEscolheArq();
    void CheckBoxTXTClick();
    void ComboMesExit();
    void CheckOrgaoClick();
    void CheckDetalhamentoClick();
    void SbClick();
    void BtnConfirmaClick();
    void BtnFecharClick();
    // Ctrl+F10 and Ctrl+F11.
    void toggleSqlTab();
    void toggleHiddenEdit();

    // ---- RunObserver ------------------------------------------------------------------------
    void setTotalProgressRange(int steps) override;
    void advanceTotalProgress() override;
    void setPartialProgressRange(int steps) override;
    void advancePartialProgress() override;
    void resetProgress() override;
    void setCurrentFileLabel(const QString &text) override;
    void setCurrentRecordLabel(const QString &text) override;
    void clearFileList() override;
    int addFileRow(const FileListRow &row) override;
    void completeFileRow(int index, const FileListRow &row) override;
    void clearSqlTrace() override;
    void appendSqlTrace(const QString &text) override;
    void setErrorCountLabel(const QString &text) override;
    void setDuplicateCountLabel(const QString &text) override;
    void showMessage(const QString &text, const QString &title, MessageKind kind) override;
    bool ask(const Question &question) override;
    void processEvents() override;

    // ---- Controls, by the names the window has always given them ----------------------------
    QComboBox *comboTipo() const { return m_comboTipo; }
    QComboBox *comboTipoEnt() const { return m_comboTipoEnt; }
    QComboBox *comboMes() const { return m_comboMes; }
    QComboBox *comboDescrExtra() const { return m_comboDescrExtra; }
    QLineEdit *edtLocal() const { return m_edtLocal; }
    QLineEdit *edtOrgao() const { return m_edtOrgao; }
    QLineEdit *edtUnidade() const { return m_edtUnidade; }
    QLineEdit *hiddenEdit() const { return m_edtOculto; }
    QCheckBox *checkOrgao() const { return m_checkOrgao; }
    QCheckBox *checkZipar() const { return m_checkZipar; }
    QCheckBox *checkDotacao2012() const { return m_checkDotacao2012; }
    QCheckBox *checkFazReg93() const { return m_checkFazReg93; }
    QCheckBox *checkGerarLicitacao() const { return m_checkGerarLicitacao; }
    QCheckBox *checkGerarPlanoConta() const { return m_checkGerarPlanoConta; }
    QCheckBox *checkFornecedorContrato() const { return m_checkFornecedorContrato; }
    QCheckBox *checkCnpjCpf() const { return m_checkCnpjCpf; }
    QCheckBox *checkGerarUoc() const { return m_checkGerarUoc; }
    QCheckBox *checkDetalhamento() const { return m_checkDetalhamento; }
    QCheckBox *checkBoxTxt() const { return m_checkBoxTxt; }
    QListWidget *checkTxt() const { return m_checkTxt; }
    QLabel *diaryLabel() const { return m_lblDiario; }
    QLabel *currentFileLabel() const { return m_lblArquivo; }
    QLabel *currentRecordLabel() const { return m_lblRegistro; }
    QLabel *errorCountLabel() const { return m_lblErros; }
    QLabel *duplicateCountLabel() const { return m_lblDuplicados; }
    // Where the latest run put its archive or files.
    QLabel *outputLabel() const { return m_lblSaida; }
    QProgressBar *totalProgress() const { return m_progressTotal; }
    QProgressBar *partialProgress() const { return m_progressParcial; }
    QTreeWidget *lstArqs() const { return m_lstArqs; }
    QTableView *logGrid() const { return m_gridLog; }
    QPlainTextEdit *logMemo() const { return m_memoLog; }
    QTableView *balanceErrorsGrid() const { return m_gridSaldos; }
    QPlainTextEdit *sqlTrace() const { return m_memoSql; }
    QPlainTextEdit *solutionsText() const { return m_memoSolucoes; }
    QTabWidget *pageControl() const { return m_pages; }
    QPushButton *btnConfirma() const { return m_btnConfirma; }
    QPushButton *btnFechar() const { return m_btnFechar; }

    // Columns of the file list.
    enum FileColumn { ColArquivo, ColTipo, ColLinhas, ColData, ColTamanho, ColStatus, ColSituacao };
    // Role of a file-list row's first cell holding its FileListRow::Icon value.
    static constexpr int IconRole = Qt::UserRole + 1;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    QWidget *buildParameters();
    QWidget *buildProgress();
    QWidget *buildFileListTab();
    QWidget *buildChecklistTab();
    QWidget *buildLogTab();
    void readSettings();
    void confirm();
    void reactTo(const PreChecks::Result &result);
    void copyLogCellToMemo();
    void paintFileRow(int index, const FileListRow &row);
    void closeWindow();
    bool confirmStop();
    QString outputText() const;

    AppContext &m_context;
    RunState m_state;
    ErrorLog m_log;
    PreChecks::Result m_lastChecks;
    PreChecks::DataAdjustments m_dataAdjustments;
    RunHook m_runHook;
    std::function<void()> m_stopHandler;
    std::optional<RunSequence::Result> m_lastRun;
    FolderChooser m_folderChooser;
    bool m_running = false;
    bool m_closeAfterRun = false;

    QComboBox *m_comboTipo = nullptr;
    QComboBox *m_comboTipoEnt = nullptr;
    QComboBox *m_comboMes = nullptr;
    QComboBox *m_comboDescrExtra = nullptr;
    QLineEdit *m_edtLocal = nullptr;
    QToolButton *m_sbLocal = nullptr;
    QLineEdit *m_edtOrgao = nullptr;
    QLineEdit *m_edtUnidade = nullptr;
    QLabel *m_lblOrgao = nullptr;
    QLabel *m_lblUnidade = nullptr;
    QLineEdit *m_edtOculto = nullptr;
    QCheckBox *m_checkOrgao = nullptr;
    QCheckBox *m_checkZipar = nullptr;
    QCheckBox *m_checkDotacao2012 = nullptr;
    QCheckBox *m_checkFazReg93 = nullptr;
    QCheckBox *m_checkGerarLicitacao = nullptr;
    QCheckBox *m_checkGerarPlanoConta = nullptr;
    QCheckBox *m_checkFornecedorContrato = nullptr;
    QCheckBox *m_checkCnpjCpf = nullptr;
    QCheckBox *m_checkGerarUoc = nullptr;
    QCheckBox *m_checkDetalhamento = nullptr;
    QCheckBox *m_checkBoxTxt = nullptr;
    QListWidget *m_checkTxt = nullptr;
    QLabel *m_lblDiario = nullptr;
    QLabel *m_lblArquivo = nullptr;
    QLabel *m_lblRegistro = nullptr;
    QLabel *m_lblErros = nullptr;
    QLabel *m_lblDuplicados = nullptr;
    QLabel *m_lblSaida = nullptr;
    QProgressBar *m_progressTotal = nullptr;
    QProgressBar *m_progressParcial = nullptr;
    QTreeWidget *m_lstArqs = nullptr;
    QTableView *m_gridLog = nullptr;
    ErrorLogModel *m_logModel = nullptr;
    QPlainTextEdit *m_memoLog = nullptr;
    QTableView *m_gridSaldos = nullptr;
    BalanceErrorsModel *m_saldosModel = nullptr;
    QPlainTextEdit *m_memoSql = nullptr;
    QPlainTextEdit *m_memoSolucoes = nullptr;
    QTabWidget *m_pages = nullptr;
    QPushButton *m_btnConfirma = nullptr;
    QPushButton *m_btnFechar = nullptr;
};
