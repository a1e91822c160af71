/*
 * The SICOM generation window holds the run parameters, progress labels and bars, and tabs for the
 * produced files, the file checklist, balance errors, the error log, an SQL trace and fixed help.
 * open() refuses when organ types are undefined. Otherwise FormShow() fills the entities and
 * restores the saved settings through the same handlers a person triggers. "Confirmar" runs
 * PreChecks on currentInputs(), reacts to the reason the checks stopped, and when ready copies the
 * checklist and zip choice into m_state and calls m_runHook. During a run the window takes the
 * run's progress, file rows, SQL trace, questions and messages. m_running and m_closeAfterRun turn
 * "Fechar" and closing into a stop request, carried out after the hook returns.
 */
#include "app/generation/TFrmGeraSicom.h"

#include "app/AppContext.h"
#include "app/GridColumns.h"
#include "app/WindowUtils.h"
#include "app/generation/BalanceErrorsModel.h"
#include "app/generation/ErrorLogModel.h"
#include "app/generation/GenerationHelpText.h"
#include "app/generation/StatusIcons.h"
#include "common/FileNames.h"
#include "data/Settings.h"
#include "sicom/GenerationChoices.h"
#include "sicom/GenerationMessages.h"
#include "sicom/ReferenceMonths.h"
#include "sicom/RunSequenceMessages.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTextCursor>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

namespace M = GenerationMessages;

namespace {

// Background of a file row with errors. A row with warnings takes the palette's button brush, and
// any other row has no background.
const QColor kErrorRowColour(255, 230, 230);

QString windowTitleText()
{
    return QStringLiteral("Gerador de Arquivos Texto (SICOM) 2015");
}

QLabel *captionFor(const QString &text, QWidget *buddy)
{
    // The caption's '&' letter moves the focus to its buddy control.
    auto *label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

QCheckBox *checkBox(const QString &objectName, const QString &text, bool checked)
{
    auto *box = new QCheckBox(text);
    box->setObjectName(objectName);
    box->setChecked(checked);
    return box;
}

} // namespace

// ---- Construction ---------------------------------------------------------------------------

TFrmGeraSicom *TFrmGeraSicom::open(AppContext &context, QWidget *parent)
{
    // The organ-type check comes before any window is built. When it refuses, nothing is created
    // and the caller gets nullptr.
    const QString folder = context.settings().CaminhoDB(QStringLiteral("D"));
    if (!GenerationChoices::organTypesDefined(folder, context.interaction()))
        return nullptr;
    // Held in a unique_ptr until FormShow returns, so the window is freed if FormShow throws.
    // After release(), `parent` owns it or, without a parent, the caller does.
    auto window = std::make_unique<TFrmGeraSicom>(context, parent);
    window->FormShow();
    return window.release();
}

TFrmGeraSicom::TFrmGeraSicom(AppContext &context, QWidget *parent)
    : QWidget(parent), m_context(context),
      m_log(m_state, *this, QDir(Settings::userDataDir()).filePath(ErrorLog::fileName()),
            context.settings().CaminhoDB(QStringLiteral("TD")))
{
    setObjectName(QStringLiteral("FrmGeraSicom"));
    setWindowTitle(windowTitleText());
    // The chooser is kept in a member, and SbClick always goes through it. An empty chooser makes
    // SbClick do nothing.
    m_folderChooser = [](QWidget *owner, const QString &current) {
        return QFileDialog::getExistingDirectory(
            owner, QStringLiteral("Local onde o arquivo será gerado"), current);
    };
    buildControls();
}

TFrmGeraSicom::~TFrmGeraSicom() = default;

QString TFrmGeraSicom::pastaD() const
{
    return m_context.settings().CaminhoDB(QStringLiteral("D"));
}

QString TFrmGeraSicom::pastaTD() const
{
    return m_context.settings().CaminhoDB(QStringLiteral("TD"));
}

void TFrmGeraSicom::buildControls()
{
    // Everything but the buttons scrolls when the window is smaller than its contents (a
    // 1024x768 screen): "Confirmar" and "Fechar" stay in reach at the bottom.
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    // buildParameters must run first: it creates m_edtOculto, m_btnConfirma and m_btnFechar, which
    // the button row below takes over.
    layout->addWidget(buildParameters());
    layout->addWidget(buildProgress());

    m_pages = new QTabWidget;
    m_pages->setObjectName(QStringLiteral("PageControl"));
    m_pages->addTab(buildFileListTab(), QStringLiteral("Arquivos Gerados"));
    m_pages->addTab(buildChecklistTab(), QStringLiteral("Escolha os Arquivos"));

    m_gridSaldos = new QTableView;
    m_gridSaldos->setObjectName(QStringLiteral("GridSaldos"));
    m_gridSaldos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_gridSaldos->setItemDelegate(new GridColumns::CellDelegate(m_gridSaldos));
    m_saldosModel = new BalanceErrorsModel(this);
    m_gridSaldos->setModel(m_saldosModel);
    m_gridSaldos->setSelectionBehavior(QAbstractItemView::SelectRows);
    WindowUtils::installGridSorting(m_gridSaldos);
    GridColumns::install(m_gridSaldos);
    m_pages->addTab(m_gridSaldos, QStringLiteral("Erros dos Saldos"));

    m_pages->addTab(buildLogTab(), QStringLiteral("Log de Erros"));

    m_memoSql = new QPlainTextEdit;
    m_memoSql->setObjectName(QStringLiteral("MemoSQL"));
    m_memoSql->setReadOnly(true); // Ctrl+A selects all of it, as in any read-only text box
    m_memoSql->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_memoSql->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_pages->addTab(m_memoSql, QStringLiteral("SQL do Arquivo"));

    m_memoSolucoes = new QPlainTextEdit(GenerationHelpText::solucoes());
    m_memoSolucoes->setObjectName(QStringLiteral("MemoSolucoes"));
    m_memoSolucoes->setReadOnly(true);
    m_pages->addTab(m_memoSolucoes, QStringLiteral("Soluções"));
    // Keeps the tabs usable when the scroll area is short.
    m_pages->setMinimumHeight(180);
    layout->addWidget(m_pages, 1);

    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("ScrollGeracao"));
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll, 1);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(9, 0, 9, 9);
    // The hidden edit box sits in the button row, invisible until Ctrl+F11.
    buttons->addWidget(m_edtOculto);
    buttons->addStretch(1);
    buttons->addWidget(m_btnConfirma);
    buttons->addWidget(m_btnFechar);
    outer->addLayout(buttons);

    // Ctrl+F10: the SQL trace tab; Ctrl+F11: the hidden edit box.
    auto *sqlKey = new QAction(this);
    sqlKey->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F10));
    // The shortcuts fire only while the focus is inside this window, so another open window's keys
    // are not caught.
    sqlKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(sqlKey, &QAction::triggered, this, &TFrmGeraSicom::toggleSqlTab);
    addAction(sqlKey);
    auto *editKey = new QAction(this);
    editKey->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F11));
    editKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(editKey, &QAction::triggered, this, &TFrmGeraSicom::toggleHiddenEdit);
    addAction(editKey);
}

QWidget *TFrmGeraSicom::buildParameters()
{
    auto *box = new QGroupBox;
    auto *grid = new QGridLayout(box);

    m_comboTipo = new QComboBox;
    m_comboTipo->setObjectName(QStringLiteral("ComboTipo"));
    m_comboTipo->addItems(GenerationSettings::runTypeTexts());
    grid->addWidget(captionFor(QStringLiteral("&Tipo de Geração"), m_comboTipo), 0, 0);
    grid->addWidget(m_comboTipo, 0, 1, 1, 3);

    m_comboTipoEnt = new QComboBox;
    m_comboTipoEnt->setObjectName(QStringLiteral("ComboTipoENT"));
    m_comboTipoEnt->setMinimumContentsLength(40);
    grid->addWidget(captionFor(QStringLiteral("Tipo de &Entidade"), m_comboTipoEnt), 1, 0);
    grid->addWidget(m_comboTipoEnt, 1, 1, 1, 3);

    m_comboMes = new QComboBox;
    m_comboMes->setObjectName(QStringLiteral("ComboMes"));
    m_comboMes->setMinimumContentsLength(30);
    // Handled in eventFilter: losing the focus runs ComboMesExit.
    m_comboMes->installEventFilter(this); // ComboMesExit when the list loses the focus
    m_lblDiario = new QLabel;
    m_lblDiario->setObjectName(QStringLiteral("LblDiario"));
    grid->addWidget(captionFor(QStringLiteral("&Mês de Referência"), m_comboMes), 2, 0);
    grid->addWidget(m_comboMes, 2, 1);
    grid->addWidget(m_lblDiario, 2, 2, 1, 2);

    m_edtLocal = new QLineEdit;
    m_edtLocal->setObjectName(QStringLiteral("EdtLocal"));
    m_sbLocal = new QToolButton;
    m_sbLocal->setObjectName(QStringLiteral("SbLocal"));
    m_sbLocal->setText(QStringLiteral("..."));
    m_sbLocal->setToolTip(QStringLiteral("Escolher a pasta"));
    auto *local = new QHBoxLayout;
    local->addWidget(m_edtLocal, 1);
    local->addWidget(m_sbLocal);
    grid->addWidget(captionFor(QStringLiteral("&Local onde o arquivo será gerado"), m_edtLocal), 3,
                    0);
    grid->addLayout(local, 3, 1, 1, 3);

    m_checkOrgao = checkBox(QStringLiteral("CheckOrgao"),
                            QStringLiteral("Informar Orgão/Unid. Manual"), false);
    m_checkOrgao->setVisible(false);
    m_edtOrgao = new QLineEdit;
    m_edtOrgao->setObjectName(QStringLiteral("EdtOrgao"));
    // Organ and unit codes take at most two characters each.
    m_edtOrgao->setMaxLength(2);
    m_edtUnidade = new QLineEdit;
    m_edtUnidade->setObjectName(QStringLiteral("EdtUnidade"));
    m_edtUnidade->setMaxLength(2);
    m_lblOrgao = captionFor(QStringLiteral("Cód. Orgão"), m_edtOrgao);
    m_lblUnidade = captionFor(QStringLiteral("Cód. Unidade"), m_edtUnidade);
    auto *organ = new QHBoxLayout;
    organ->addWidget(m_checkOrgao);
    organ->addWidget(m_lblOrgao);
    organ->addWidget(m_edtOrgao);
    organ->addWidget(m_lblUnidade);
    organ->addWidget(m_edtUnidade);
    organ->addStretch(1);
    grid->addLayout(organ, 4, 0, 1, 4);
    for (QWidget *w : {static_cast<QWidget *>(m_lblOrgao), static_cast<QWidget *>(m_edtOrgao),
                       static_cast<QWidget *>(m_lblUnidade), static_cast<QWidget *>(m_edtUnidade)})
        w->setVisible(false); // shown only when the organ and unit are typed by hand

    m_comboDescrExtra = new QComboBox;
    m_comboDescrExtra->setObjectName(QStringLiteral("ComboDescrExtra"));
    m_comboDescrExtra->addItems(GenerationSettings::extraDescriptionTexts());
    // Third entry by default; readSettings replaces it with the saved index, or -1 when the saved
    // value is out of range.
    m_comboDescrExtra->setCurrentIndex(2);
    grid->addWidget(captionFor(QStringLiteral("&Descrição das Fichas Extras"), m_comboDescrExtra),
                    5, 0);
    grid->addWidget(m_comboDescrExtra, 5, 1);

    m_checkZipar =
        checkBox(QStringLiteral("CheckZipar"), QStringLiteral("Zipar Arquivos Gerados?"), true);
    m_checkDotacao2012 = checkBox(QStringLiteral("CheckDotacao2012"),
                                  QStringLiteral("Preservar Dotação Antiga"), false);
    m_checkFazReg93 =
        checkBox(QStringLiteral("CheckFazReg93"),
                 QStringLiteral("Faz Registro 93 da AOC (Marcar somente p/ Prefeitura)"), false);
    m_checkGerarLicitacao =
        checkBox(QStringLiteral("CheckGerarLicitacao"),
                 QStringLiteral("Gerar Arquivos da Licitação ( Novo 2014 )"), false);
    m_checkGerarPlanoConta = checkBox(QStringLiteral("CheckGerarPlanoConta"),
                                      QStringLiteral("Gerar Arquivos do Plano de Contas"), true);
    m_checkFornecedorContrato =
        checkBox(QStringLiteral("CheckFornecedorContrato"),
                 QStringLiteral("Validar Códigos dos Fornecedores no Contrato"), true);
    m_checkCnpjCpf = checkBox(QStringLiteral("CheckCnpjCpf"),
                              QStringLiteral("Validar CNPJ/CPF dos Fornecedores"), true);
    m_checkGerarUoc = checkBox(QStringLiteral("CheckGerarUoc"),
                               QStringLiteral("Gerar UOC sem constar no Planejamento"), false);
    m_checkDetalhamento = checkBox(
        QStringLiteral("CheckDetalhamento"),
        QStringLiteral("Adaptar movimentação bancária para Detalhamento por Fonte de Recurso"),
        false);
    // Two columns with the short captions on the left, the long one on a line of its own: the
    // options fit a 1024-pixel screen without sideways scrolling.
    const QList<QCheckBox *> left{m_checkZipar, m_checkDotacao2012, m_checkGerarLicitacao,
                                  m_checkGerarPlanoConta};
    const QList<QCheckBox *> right{m_checkFazReg93, m_checkFornecedorContrato, m_checkCnpjCpf,
                                   m_checkGerarUoc};
    auto *optionGrid = new QGridLayout;
    optionGrid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < left.size(); ++i) {
        optionGrid->addWidget(left.at(i), i, 0);
        optionGrid->addWidget(right.at(i), i, 1);
    }
    // The long caption goes in row left.size(), spanning both columns, and column 2 stretches to
    // push the options left. The loop pairs the lists by index, so `right` must have at least as
    // many boxes as `left`.
    optionGrid->addWidget(m_checkDetalhamento, int(left.size()), 0, 1, 2);
    optionGrid->setColumnStretch(2, 1);
    grid->addLayout(optionGrid, 6, 0, 1, 4);

    m_edtOculto = new QLineEdit;
    m_edtOculto->setObjectName(QStringLiteral("EdtOculto"));
    m_edtOculto->setMaximumWidth(120);
    m_edtOculto->setVisible(false);

    m_btnConfirma = new QPushButton(QStringLiteral("&Confirmar"));
    m_btnConfirma->setObjectName(QStringLiteral("BtnConfirma"));
    m_btnFechar = new QPushButton(QStringLiteral("&Fechar"));
    m_btnFechar->setObjectName(QStringLiteral("BtnFechar"));
    grid->setColumnStretch(3, 1);

    // Changes made by the person; the window itself sets the lists without these handlers
    // running, and calls them where the preparation of the window needs them.
    connect(m_comboTipo, &QComboBox::activated, this, [this] { ComboTipoChange(); });
    connect(m_comboTipoEnt, &QComboBox::activated, this, [this] { ComboTipoENTChange(); });
    connect(m_checkOrgao, &QCheckBox::clicked, this, [this] { CheckOrgaoClick(); });
    connect(m_checkDetalhamento, &QCheckBox::clicked, this, [this] { CheckDetalhamentoClick(); });
    connect(m_sbLocal, &QToolButton::clicked, this, [this] { SbClick(); });
    connect(m_btnConfirma, &QPushButton::clicked, this, [this] { BtnConfirmaClick(); });
    connect(m_btnFechar, &QPushButton::clicked, this, [this] { BtnFecharClick(); });
    return box;
}

QWidget *TFrmGeraSicom::buildProgress()
{
    auto *panel = new QWidget;
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    m_lblArquivo = new QLabel;
    m_lblArquivo->setObjectName(QStringLiteral("LblArquivo"));
    m_lblRegistro = new QLabel;
    m_lblRegistro->setObjectName(QStringLiteral("LblRegistro"));
    m_progressTotal = new QProgressBar;
    m_progressTotal->setObjectName(QStringLiteral("ProgressTotal"));
    // A 0-1 range with value 0 shows an empty bar. A 0-0 range would show a busy indicator
    // instead.
    m_progressTotal->setRange(0, 1);
    m_progressTotal->setValue(0);
    m_progressParcial = new QProgressBar;
    m_progressParcial->setObjectName(QStringLiteral("ProgressParcial"));
    m_progressParcial->setRange(0, 1);
    m_progressParcial->setValue(0);
    m_lblErros = new QLabel;
    m_lblErros->setObjectName(QStringLiteral("LblErros"));
    m_lblDuplicados = new QLabel;
    m_lblDuplicados->setObjectName(QStringLiteral("LblDuplicados"));
    grid->addWidget(m_lblArquivo, 0, 0);
    grid->addWidget(m_lblErros, 0, 1);
    grid->addWidget(m_progressTotal, 1, 0, 1, 2);
    grid->addWidget(m_lblRegistro, 2, 0);
    grid->addWidget(m_lblDuplicados, 2, 1);
    grid->addWidget(m_progressParcial, 3, 0, 1, 2);
    m_lblSaida = new QLabel;
    m_lblSaida->setObjectName(QStringLiteral("LblSaida"));
    // The output path can be selected and copied with the mouse.
    m_lblSaida->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_lblSaida->setWordWrap(true);
    grid->addWidget(m_lblSaida, 4, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    return panel;
}

QWidget *TFrmGeraSicom::buildFileListTab()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    m_lstArqs = new QTreeWidget;
    m_lstArqs->setObjectName(QStringLiteral("lstArqs"));
    m_lstArqs->setRootIsDecorated(false);
    m_lstArqs->setUniformRowHeights(true);
    m_lstArqs->setHeaderLabels({QStringLiteral("Arquivo"), QStringLiteral("Tipo de Arquivo"),
                                QStringLiteral("Linhas"), QStringLiteral("Data"),
                                QStringLiteral("Tamanho"), QStringLiteral("Status"),
                                QStringLiteral("Situação")});
    m_lstArqs->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_lstArqs->header()->setStretchLastSection(true);
    layout->addWidget(m_lstArqs, 1);

    // Legend of the status icons.
    auto *legend = new QHBoxLayout;
    // Walks the icon values from DadosIncorretos to ComAdvertencia, one picture and caption each,
    // so those values must be consecutive.
    for (int icon = FileListRow::DadosIncorretos; icon <= FileListRow::ComAdvertencia; ++icon) {
        auto *picture = new QLabel;
        picture->setPixmap(StatusIcons::icon(icon).pixmap(16, 16));
        legend->addWidget(picture);
        legend->addWidget(new QLabel(StatusIcons::legend(icon)));
        legend->addSpacing(12);
    }
    legend->addStretch(1);
    layout->addLayout(legend);
    return page;
}

QWidget *TFrmGeraSicom::buildChecklistTab()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(
        new QLabel(QStringLiteral("Escolha os Arquivos a serem gerados. (Opcional)")));
    // Ticked by default. readSettings then runs CheckBoxTXTClick, which ticks every entry.
    m_checkBoxTxt =
        checkBox(QStringLiteral("CheckBoxTXT"), QStringLiteral("Marcar/Desmarcar Todos."), true);
    layout->addWidget(m_checkBoxTxt);
    m_checkTxt = new QListWidget;
    m_checkTxt->setObjectName(QStringLiteral("CheckTXT"));
    layout->addWidget(m_checkTxt, 1);
    layout->addWidget(new QLabel(QStringLiteral("  Mesmo marcando todos os Arquivos o sistema só "
                                                "irá gerar os que forem referentes ao Tipo "
                                                "escolhido.")));
    connect(m_checkBoxTxt, &QCheckBox::clicked, this, [this] { CheckBoxTXTClick(); });
    return page;
}

QWidget *TFrmGeraSicom::buildLogTab()
{
    auto *splitter = new QSplitter(Qt::Vertical);
    m_gridLog = new QTableView;
    m_gridLog->setObjectName(QStringLiteral("GridLog"));
    m_logModel = new ErrorLogModel(this);
    m_gridLog->setModel(m_logModel);
    m_gridLog->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_gridLog->setSelectionBehavior(QAbstractItemView::SelectItems);
    // One cell at a time, so the current cell is exactly what copyLogCellToMemo shows.
    m_gridLog->setSelectionMode(QAbstractItemView::SingleSelection);
    m_gridLog->setWordWrap(false);
    m_gridLog->setItemDelegate(new GridColumns::CellDelegate(m_gridLog));
    // Rows are the font height plus 6 pixels. With word wrap off, every row stays one line high.
    m_gridLog->verticalHeader()->setDefaultSectionSize(m_gridLog->fontMetrics().height() + 6);
    WindowUtils::installGridSorting(m_gridLog);
    // The description and the hint share what the short columns leave: no sideways scrolling
    // to read them (the whole text is in the cell's tool tip and in the memo below).
    GridColumns::install(m_gridLog, {{ErrorLogModel::Descricao, 3}, {ErrorLogModel::Resolver, 2}},
                         160, {ErrorLogModel::Data, ErrorLogModel::Hora});
    // Key release comes after arrow keys move the current cell, so the memo follows keyboard
    // navigation.
    m_gridLog->installEventFilter(this); // key release: the cell's text to the memo
    connect(m_gridLog, &QTableView::clicked, this, [this] { copyLogCellToMemo(); });
    splitter->addWidget(m_gridLog);

    m_memoLog = new QPlainTextEdit;
    m_memoLog->setObjectName(QStringLiteral("MemoLog"));
    m_memoLog->setReadOnly(true);
    splitter->addWidget(m_memoLog);
    // The grid gets four parts of the height for every one part the memo gets.
    splitter->setStretchFactor(0, 4);
    splitter->setStretchFactor(1, 1);
    return splitter;
}

// ---- Opening ----------------------------------------------------------------------------------

void TFrmGeraSicom::FormShow()
{
    // These three tabs stay hidden until a run, a check or Ctrl+F10 shows them.
    hideTab(TabErrosSaldos);
    hideTab(TabLogErros);
    hideTab(TabSqlArquivo);
    m_pages->setCurrentIndex(TabArquivosGerados);
    m_comboTipo->setCurrentIndex(int(RunType::SubAnnexII));

    m_comboTipoEnt->clear();
    for (const GenerationChoices::Entity &entity :
         GenerationChoices::entities(m_context.database()))
        m_comboTipoEnt->addItem(entity.text);

    // The entity list must be filled before readSettings, which accepts a saved entity index only
    // below the list's count.
    readSettings();
}

void TFrmGeraSicom::readSettings()
{
    const GenerationSettings s = GenerationSettings::load(pastaD());
    m_edtLocal->setText(s.caminho);
    // -1 when no run type was saved. ComboTipoChange then clears and disables the monthly
    // controls.
    m_comboTipo->setCurrentIndex(s.hasRunType() ? s.comboTipo : -1);
    // Called directly because setCurrentIndex does not emit activated. It rebuilds the month list
    // and checklist, and it selects the first entity, which is why the saved entity is applied
    // after it.
    ComboTipoChange();
    m_edtOrgao->setText(s.edtOrgao);
    m_edtUnidade->setText(s.edtUnidade);
    m_comboTipoEnt->setCurrentIndex(
        s.comboTipoEnt >= 0 && s.comboTipoEnt < m_comboTipoEnt->count() ? s.comboTipoEnt : -1);
    m_checkZipar->setChecked(s.checkZipar);
    m_checkDotacao2012->setChecked(s.checkDotacao);
    m_comboDescrExtra->setCurrentIndex(
        s.comboDescrExtra >= 0 && s.comboDescrExtra < m_comboDescrExtra->count() ? s.comboDescrExtra
                                                                                 : -1);
    m_checkFazReg93->setChecked(s.checkFazReg93);
    // Reloads the organ and unit codes from the database for the restored entity, so the saved
    // codes set above remain only when no entity is selected.
    ComboTipoENTChange();
    // As the window always did: the select-all box (ticked when the window opens) sets every
    // entry and "Zipar Arquivos Gerados?" once more.
    CheckBoxTXTClick();
}

// ---- Input handlers ---------------------------------------------------------------------------

void TFrmGeraSicom::ComboTipoChange()
{
    if (m_comboTipo->currentIndex() == int(RunType::SubAnnexII)) {
        m_comboTipoEnt->setEnabled(true);
        m_comboMes->setEnabled(true);
        // The entities stay in the list while the planning run is chosen (only unselected), so
        // that coming back to the monthly run offers them again.
        m_comboTipoEnt->setCurrentIndex(m_comboTipoEnt->count() > 0 ? 0 : -1);
        m_comboMes->setCurrentIndex(m_comboMes->count() > 0 ? 0 : -1);
        Habilita_MesReferencia();
        m_edtOrgao->setEnabled(true);
        m_edtUnidade->setEnabled(true);
        PreencheEscolheArq();
        // Fills the organ and unit codes for the chosen entity and reloads its months.
        ComboTipoENTChange();
        return;
    }
    // Any other run type, including no selection, clears and disables everything that belongs to
    // the monthly run.
    m_lblDiario->clear();
    m_comboTipoEnt->setCurrentIndex(-1);
    m_comboTipoEnt->setEnabled(false);
    m_comboMes->clear();
    m_comboMes->setEnabled(false);
    m_edtOrgao->clear();
    m_edtOrgao->setEnabled(false);
    m_edtUnidade->clear();
    m_edtUnidade->setEnabled(false);
    PreencheEscolheArq();
}

void TFrmGeraSicom::ComboTipoENTChange()
{
    // With no entity selected, m_state keeps its previous entity code.
    if (m_comboTipoEnt->currentIndex() < 0)
        return;
    // The entity code is kept in m_state, where the checks and the run read it.
    m_state.CodENTIDADE = GenerationChoices::entityCode(m_comboTipoEnt->currentText());
    const GenerationChoices::OrganUnit codes =
        GenerationChoices::organUnit(m_context.database(), m_state.CodENTIDADE);
    m_edtOrgao->setText(codes.orgao);
    m_edtUnidade->setText(codes.unidade);
    Habilita_MesReferencia();
}

void TFrmGeraSicom::Habilita_MesReferencia()
{
    const QString code = m_comboTipoEnt->currentIndex() >= 0
                             ? GenerationChoices::entityCode(m_comboTipoEnt->currentText())
                             : QString();
    const ReferenceMonths::MonthList months =
        ReferenceMonths::Habilita_MesReferencia(m_context.database(), code, *this);
    // When the entity is not found, the current month list stays and only its first entry is
    // selected.
    if (months.entityMissing) {
        m_comboMes->setCurrentIndex(m_comboMes->count() > 0 ? 0 : -1);
        return;
    }
    m_lblDiario->setText(months.diaryLabel);
    m_comboMes->clear();
    m_comboMes->addItems(months.entries);
    // An empty list leaves no month selected. Otherwise the month chosen by ReferenceMonths is
    // selected.
    m_comboMes->setCurrentIndex(months.entries.isEmpty() ? -1 : months.selected);
}

void TFrmGeraSicom::PreencheEscolheArq()
{
    // Any index other than Sub-Annex I, including -1, gets the Sub-Annex II checklist.
    const RunType type = m_comboTipo->currentIndex() == int(RunType::SubAnnexI)
                             ? RunType::SubAnnexI
                             : RunType::SubAnnexII;
    m_checkTxt->clear();
    // The entries start as the select-all box stands; a vetoed entry is disabled and unticked.
    for (const RunState::ChecklistEntry &entry :
         GenerationChoices::checklist(type, m_checkBoxTxt->isChecked())) {
        auto *item = new QListWidgetItem(entry.text, m_checkTxt);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        if (GenerationChoices::isVetoed(entry.text))
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
        item->setCheckState(entry.ticked ? Qt::Checked : Qt::Unchecked);
    }
}

void TFrmGeraSicom::CheckBoxTXTClick()
{
    const bool ticked = m_checkBoxTxt->isChecked();
    for (int i = 0; i < m_checkTxt->count(); ++i) {
        QListWidgetItem *item = m_checkTxt->item(i);
        // A vetoed entry is disabled and unticked whatever the select-all box says.
        if (GenerationChoices::isVetoed(item->text())) {
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
            item->setCheckState(Qt::Unchecked);
        } else {
            item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
        }
    }
    // "Zipar Arquivos Gerados?" follows the select-all box.
    m_checkZipar->setChecked(ticked);
}

void TFrmGeraSicom::ComboMesExit()
{
    // Only for the monthly run with a month chosen. Some months force the chart-of-accounts files
    // on, and nothing here ever turns the box off.
    if (m_comboTipo->currentIndex() == int(RunType::SubAnnexII) &&
        m_comboMes->currentIndex() >= 0 &&
        ReferenceMonths::ticksChartOfAccounts(m_comboMes->currentIndex()))
        m_checkGerarPlanoConta->setChecked(true);
}

void TFrmGeraSicom::CheckOrgaoClick()
{
    const bool manual = m_checkOrgao->isChecked();
    m_lblOrgao->setVisible(manual);
    m_edtOrgao->setVisible(manual);
    m_lblUnidade->setVisible(manual);
    m_edtUnidade->setVisible(manual);
}

void TFrmGeraSicom::CheckDetalhamentoClick()
{
    // The box keeps the state the click gave it whatever the answer.
    if (ask(M::confirmaDetalhamento()))
        m_btnConfirma->setEnabled(true);
}

void TFrmGeraSicom::SbClick()
{
    if (!m_folderChooser)
        return;
    QString folder = m_folderChooser(this, m_edtLocal->text());
    if (folder.isEmpty())
        return;
    // Example: a chooser result of "C:\out" becomes "C:/out/", with forward slashes and one
    // trailing slash.
    folder = QDir::fromNativeSeparators(folder);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    m_edtLocal->setText(folder);
}

void TFrmGeraSicom::toggleSqlTab()
{
    if (isTabShown(TabSqlArquivo)) {
        hideTab(TabSqlArquivo);
        // Hiding the current tab would leave no sensible page, so the first tab comes forward.
        m_pages->setCurrentIndex(TabArquivosGerados);
    } else {
        showTab(TabSqlArquivo);
    }
}

void TFrmGeraSicom::toggleHiddenEdit()
{
    m_edtOculto->setVisible(!m_edtOculto->isVisible());
}

// ---- Tabs and log -----------------------------------------------------------------------------

void TFrmGeraSicom::showTab(Tab tab, bool activate)
{
    // Tab values are used directly as page indexes, so they must follow the order in which
    // buildControls adds the tabs.
    m_pages->setTabVisible(tab, true);
    if (activate)
        m_pages->setCurrentIndex(tab);
}

void TFrmGeraSicom::hideTab(Tab tab)
{
    m_pages->setTabVisible(tab, false);
}

bool TFrmGeraSicom::isTabShown(Tab tab) const
{
    return m_pages->isTabVisible(tab);
}

void TFrmGeraSicom::showLog()
{
    // The grid gets a copy of the log's current entries. Later log changes show only after the
    // next call.
    m_logModel->setEntries(m_log.entries());
    m_memoLog->clear();
    showTab(TabLogErros);
    if (m_logModel->rowCount() > 0) {
        // The first row's description becomes the current cell and is copied to the memo at once.
        m_gridLog->setCurrentIndex(m_logModel->index(0, ErrorLogModel::Descricao));
        copyLogCellToMemo();
    }
}

void TFrmGeraSicom::showBalanceErrors(const QList<DataPacketRow> &rows)
{
    m_saldosModel->setRows(rows);
    showTab(TabErrosSaldos);
    if (m_saldosModel->rowCount() > 0)
        m_gridSaldos->setCurrentIndex(m_saldosModel->index(0, BalanceErrorsModel::Banco));
}

void TFrmGeraSicom::copyLogCellToMemo()
{
    const QModelIndex index = m_gridLog->currentIndex();
    if (!index.isValid())
        return;
    // FullTextRole gives text even for the icon-only status column.
    m_memoLog->setPlainText(index.data(ErrorLogModel::FullTextRole).toString());
}

bool TFrmGeraSicom::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_gridLog && event->type() == QEvent::KeyRelease)
        copyLogCellToMemo();
    else if (watched == m_comboMes && event->type() == QEvent::FocusOut)
        ComboMesExit();
    // Events are only watched, never consumed, so the grid and the combo box still handle them.
    return QWidget::eventFilter(watched, event);
}

// ---- The controls as settings -----------------------------------------------------------------

GenerationSettings TFrmGeraSicom::currentSettings() const
{
    GenerationSettings s;
    s.comboTipo = m_comboTipo->currentIndex();
    s.comboTipoEnt = m_comboTipoEnt->currentIndex();
    s.comboMes = m_comboMes->currentIndex();
    s.caminho = m_edtLocal->text();
    s.edtOrgao = m_edtOrgao->text();
    s.edtUnidade = m_edtUnidade->text();
    s.checkZipar = m_checkZipar->isChecked();
    s.checkDotacao = m_checkDotacao2012->isChecked();
    s.comboDescrExtra = m_comboDescrExtra->currentIndex();
    s.checkFazReg93 = m_checkFazReg93->isChecked();
    s.checkOrgao = m_checkOrgao->isChecked();
    s.checkGerarLicitacao = m_checkGerarLicitacao->isChecked();
    s.checkGerarPlanoConta = m_checkGerarPlanoConta->isChecked();
    s.checkFornecedorContrato = m_checkFornecedorContrato->isChecked();
    s.checkCnpjCpf = m_checkCnpjCpf->isChecked();
    s.checkGerarUoc = m_checkGerarUoc->isChecked();
    s.checkDetalhamento = m_checkDetalhamento->isChecked();
    // The hidden edit box's text travels with the settings as edit1.
    s.edit1 = m_edtOculto->text();
    return s;
}

PreChecks::Inputs TFrmGeraSicom::currentInputs() const
{
    PreChecks::Inputs inputs;
    inputs.settings = currentSettings();
    // No selection gives an empty text, never the text of a stale item.
    inputs.entityEntry =
        m_comboTipoEnt->currentIndex() >= 0 ? m_comboTipoEnt->currentText() : QString();
    inputs.monthEntry = m_comboMes->currentIndex() >= 0 ? m_comboMes->currentText() : QString();
    return inputs;
}

QList<RunState::ChecklistEntry> TFrmGeraSicom::checklistEntries() const
{
    QList<RunState::ChecklistEntry> entries;
    for (int i = 0; i < m_checkTxt->count(); ++i) {
        const QListWidgetItem *item = m_checkTxt->item(i);
        // Only a fully checked item counts as ticked. A vetoed item is unchecked and so is never
        // requested.
        entries.append({item->text(), item->checkState() == Qt::Checked});
    }
    return entries;
}

// ---- Confirmar and Fechar ---------------------------------------------------------------------

void TFrmGeraSicom::BtnConfirmaClick()
{
    // During a run, processEvents can deliver another click. This guard ignores it.
    if (m_running)
        return;
    // A failure of the database or of a file is shown by the program's error window and leaves
    // this window usable.
    m_context.errors().guard([this] {
        confirm();
        return true;
    });
    // Cleared again after guard, so a failure that ends confirm() early does not leave the window
    // believing a run is active.
    m_running = false;
    // A close requested during the run is carried out now that the run has returned.
    if (m_closeAfterRun) {
        m_closeAfterRun = false;
        closeWindow();
    }
}

void TFrmGeraSicom::confirm()
{
    // Leaving the month list by clicking the button may not have run ComboMesExit yet, so it runs
    // here before the inputs are read.
    ComboMesExit(); // the month list is left when the button takes the focus
    PreChecks checks({m_context.database(), pastaD(), pastaTD(), m_dataAdjustments}, m_state, m_log,
                     *this);
    // Kept so that the run, through lastChecks(), sees the result of these same checks.
    m_lastChecks = checks.Confirmar(currentInputs());
    reactTo(m_lastChecks);
    if (!m_lastChecks.ready())
        return;

    m_state.checklist = checklistEntries();
    m_state.zipProducedFiles = m_checkZipar->isChecked();
    // Clears a stop left over from an earlier run, so that stop cannot refuse this run's files.
    m_state.stopRequested = false;
    // The generation sequence (output folder, file routines, archive, end-of-run messages and
    // submission row) is provided by the run hook. Without one, the click ends here, after the
    // checks, with nothing written to the output folder.
    if (!m_runHook)
        return;
    m_lblSaida->clear();
    m_running = true;
    m_runHook(*this);
    m_running = false;
}

void TFrmGeraSicom::reactTo(const PreChecks::Result &result)
{
    using R = PreChecks::StopReason;
    // These reasons end the reaction before the tab and log refresh. A missing or nonexistent
    // output folder opens the folder chooser.
    switch (result.reason) {
    case R::NoRunType:
        m_comboTipo->setFocus();
        return;
    case R::NoOutputFolder:
    case R::OutputFolderMissing:
        SbClick();
        return;
    default:
        break;
    }
    // The settings were written and the counters reset: the run's first tab comes forward.
    m_pages->setCurrentIndex(TabArquivosGerados);
    m_logModel->setEntries(m_log.entries());
    switch (result.reason) {
    case R::MonthNotClosed:
        m_comboMes->setEnabled(true);
        m_comboMes->setFocus();
        break;
    case R::NoEntity:
        m_edtOrgao->clear();
        m_edtUnidade->clear();
        m_comboTipoEnt->setFocus();
        break;
    case R::NoOrganCode:
        // The code fields are hidden unless the organ and unit are typed by hand, and a hidden
        // field cannot take the focus.
        if (m_edtOrgao->isVisible())
            m_edtOrgao->setFocus();
        break;
    case R::NoUnitCode:
        if (m_edtUnidade->isVisible())
            m_edtUnidade->setFocus();
        break;
    case R::InvalidConfiguration:
        showLog();
        break;
    default:
        break;
    }
}

void TFrmGeraSicom::BtnFecharClick()
{
    // During a run, "Fechar" only asks to stop. The window closes after the run returns.
    if (m_running) {
        confirmStop();
        return;
    }
    closeWindow();
}

bool TFrmGeraSicom::confirmStop()
{
    // Already asked during this run: no second question, and the answer stays yes.
    if (m_closeAfterRun)
        return true; // already asked: the run stops at its next file
    Interaction::Question question;
    question.text = interromperPergunta();
    question.title = M::tituloAtencao();
    if (!ask(question))
        return false;
    // Every further file of the run is refused; the window closes when the run returns.
    if (m_stopHandler)
        m_stopHandler();
    else
        m_state.stopRequested = true;
    m_closeAfterRun = true;
    return true;
}

void TFrmGeraSicom::closeWindow()
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->close();
    else
        close();
}

void TFrmGeraSicom::closeEvent(QCloseEvent *event)
{
    if (m_running) {
        // The run works on this window's thread and objects: it is stopped, not torn down.
        confirmStop();
        // The close is refused now. If the stop was confirmed, BtnConfirmaClick closes the window
        // when the run returns.
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

// ---- RunObserver ------------------------------------------------------------------------------

void TFrmGeraSicom::setTotalProgressRange(int steps)
{
    // Example: zero steps give a 0-1 range, so the bar never gets an empty range, which would show
    // as busy.
    m_progressTotal->setRange(0, qMax(steps, 1));
    m_progressTotal->setValue(0);
}

void TFrmGeraSicom::advanceTotalProgress()
{
    // Stops at the maximum, so extra advances never push the bar past its range.
    if (m_progressTotal->value() < m_progressTotal->maximum())
        m_progressTotal->setValue(m_progressTotal->value() + 1);
}

void TFrmGeraSicom::setPartialProgressRange(int steps)
{
    m_progressParcial->setRange(0, qMax(steps, 1));
    m_progressParcial->setValue(0);
}

void TFrmGeraSicom::advancePartialProgress()
{
    if (m_progressParcial->value() < m_progressParcial->maximum())
        m_progressParcial->setValue(m_progressParcial->value() + 1);
}

void TFrmGeraSicom::resetProgress()
{
    m_progressTotal->setValue(0);
    m_progressParcial->setValue(0);
}

void TFrmGeraSicom::setCurrentFileLabel(const QString &text)
{
    m_lblArquivo->setText(text);
}

void TFrmGeraSicom::setCurrentRecordLabel(const QString &text)
{
    m_lblRegistro->setText(text);
}

void TFrmGeraSicom::clearFileList()
{
    m_lstArqs->clear();
}

int TFrmGeraSicom::addFileRow(const FileListRow &row)
{
    auto *item = new QTreeWidgetItem(m_lstArqs);
    // The row's index is returned so completeFileRow can repaint the same row later.
    const int index = m_lstArqs->indexOfTopLevelItem(item);
    paintFileRow(index, row);
    m_lstArqs->scrollToItem(item);
    return index;
}

void TFrmGeraSicom::completeFileRow(int index, const FileListRow &row)
{
    paintFileRow(index, row);
}

void TFrmGeraSicom::paintFileRow(int index, const FileListRow &row)
{
    QTreeWidgetItem *item = m_lstArqs->topLevelItem(index);
    // An index with no row is ignored.
    if (!item)
        return;
    item->setText(ColArquivo, row.caption);
    item->setText(ColTipo, row.type);
    item->setText(ColLinhas, row.lines);
    item->setText(ColData, row.date);
    item->setText(ColTamanho, row.size);
    item->setText(ColStatus, row.status);
    item->setIcon(ColArquivo, StatusIcons::icon(row.icon));
    // IconRole keeps the icon number beside the picture, so the row's state can be read back as a
    // value.
    item->setData(ColArquivo, IconRole, row.icon);
    item->setTextAlignment(ColLinhas, Qt::AlignRight | Qt::AlignVCenter);
    item->setTextAlignment(ColTamanho, Qt::AlignRight | Qt::AlignVCenter);
    // A default brush clears any colour an earlier paint of the row left. Errors take precedence
    // over warnings.
    QBrush background; // none: the list's own colour
    if (row.hasErrors())
        background = QBrush(kErrorRowColour);
    else if (row.hasWarnings())
        background = m_lstArqs->palette().brush(QPalette::Button);
    for (int column = 0; column < m_lstArqs->columnCount(); ++column)
        item->setBackground(column, background);
}

void TFrmGeraSicom::clearSqlTrace()
{
    m_memoSql->clear();
}

void TFrmGeraSicom::appendSqlTrace(const QString &text)
{
    // textCursor() returns a copy, so appending at the end leaves the person's cursor and
    // selection in the memo untouched. No line break is added.
    QTextCursor cursor = m_memoSql->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
}

void TFrmGeraSicom::setErrorCountLabel(const QString &text)
{
    m_lblErros->setText(text);
}

void TFrmGeraSicom::setDuplicateCountLabel(const QString &text)
{
    m_lblDuplicados->setText(text);
}

void TFrmGeraSicom::showMessage(const QString &text, const QString &title, MessageKind kind)
{
    // The end-of-run messages say where the run's output is.
    const bool endOfRun =
        m_running &&
        (text == RunSequenceMessages::arquivosGeradosComSucesso() ||
         text == RunSequenceMessages::sucessoComAdvertencias() ||
         text == RunSequenceMessages::arquivosComErro() ||
         text == RunSequenceMessages::saldosDivergentes());
    const QString output = endOfRun ? outputText() : QString();
    m_context.interaction().showMessage(
        output.isEmpty() ? text : text + QStringLiteral("\r\r") + output, title, kind);
}

QString TFrmGeraSicom::outputText() const
{
    // No output folder yet means there is no location to add.
    if (m_state.PathTXT.isEmpty())
        return QString();
    if (m_state.zipProducedFiles) {
        const QString archive =
            FileNames::find(m_state.PathTXT, m_state.ArqZIP + QStringLiteral(".zip"));
        if (archive.isEmpty())
            return QString(); // the archive step says what went wrong
        return QStringLiteral("Arquivo compactado: ") + QDir::toNativeSeparators(archive);
    }
    return QStringLiteral("Arquivos gravados na pasta: ") +
           QDir::toNativeSeparators(m_state.PathTXT);
}

void TFrmGeraSicom::showRunResult(const RunSequence::Result &result)
{
    m_lastRun = result;
    m_lblSaida->clear();
    // Only a finished run reports its output. Other outcomes leave the label empty.
    if (result.outcome != RunSequence::Outcome::Finished)
        return;
    if (result.archive == Archive::Outcome::Packed && !result.archivePath.isEmpty()) {
        m_lblSaida->setText(QStringLiteral("Arquivo compactado: ") +
                            QDir::toNativeSeparators(result.archivePath));
        // The text files packed into the archive were removed from the folder.
        const QString archiveName = QFileInfo(result.archivePath).fileName();
        QSet<QString> packed;
        // A produced file no longer on disk is counted as packed. File names are compared in upper
        // case against the "Arquivo" column, so case differences do not matter.
        for (const QString &file : std::as_const(m_state.producedFiles))
            if (!QFileInfo::exists(file))
                packed.insert(QFileInfo(file).fileName().toUpper());
        for (int i = 0; i < m_lstArqs->topLevelItemCount(); ++i) {
            QTreeWidgetItem *item = m_lstArqs->topLevelItem(i);
            if (!packed.contains(item->text(ColArquivo).toUpper()))
                continue;
            item->setText(ColSituacao, QStringLiteral("Compactado em ") + archiveName);
            item->setToolTip(ColSituacao, QDir::toNativeSeparators(result.archivePath));
        }
    } else if (!m_state.zipProducedFiles && !m_state.PathTXT.isEmpty()) {
        m_lblSaida->setText(QStringLiteral("Arquivos gravados na pasta: ") +
                            QDir::toNativeSeparators(m_state.PathTXT));
    }
}

bool TFrmGeraSicom::ask(const Question &question)
{
    return m_context.interaction().ask(question);
}

void TFrmGeraSicom::processEvents()
{
    // The run works on this thread: painting and the "Fechar" button are served here.
    QCoreApplication::processEvents();
}
