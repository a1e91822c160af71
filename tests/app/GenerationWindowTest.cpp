// The generation window: its opening defaults, "Confirmar" up to the checks, the settings kept
// between openings, the file list and the log grid.

#include "Installation.h"

#include "app/AppContext.h"
#include "app/GridColumns.h"
#include "app/MainWindow.h"
#include "app/WindowRegistry.h"
#include "app/generation/BalanceErrorsModel.h"
#include "app/generation/ErrorLogModel.h"
#include "app/generation/GenerationRun.h"
#include "app/generation/TFrmGeraSicom.h"
#include "data/DataPacket.h"
#include "sicom/BalanceTable.h"
#include "sicom/BankAccountKey.h"
#include "sicom/FileListRow.h"
#include "sicom/GenerationSettings.h"
#include "sicom/RecordingObserver.h"
#include "sicom/RunContext.h"

#include <QAction>
#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The executive with its diary closed up to March and February's submission recorded; the
// legislature without a closing date.
QString fixture()
{
    return clientFixture() + QStringLiteral(R"SQL(
UPDATE CADCLI SET CONTATCE = 'N';
INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, COD_UNID, TIPO_TCE, TRAVA)
VALUES (1, 'PREFEITURA MUNICIPAL', 1, 1, 1, '31.03.2015');
INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, COD_UNID, TIPO_TCE, TRAVA)
VALUES (2, 'CAMARA MUNICIPAL', 2, 3, 2, NULL);
INSERT INTO TCE_ENVIO (UF, EMPRESA, ANO, MES, DTENVIO) VALUES ('MS', 1, 2015, 2, '10.03.2015');
)SQL");
}

class GenerationWindowTest : public ::testing::Test
{
protected:
    GenerationWindowTest() : installation(fixture())
    {
        qputenv("SICOM_DATA_DIR", dataDir.path().toUtf8());
        context = std::make_unique<AppContext>(Settings(installation.iniPath()),
                                               installation.programDir(), interaction,
                                               QStringLiteral("generation-window-test"));
        context->connect();
        // The municipality's organ list, which the window needs to open.
        DataPacket organs({{QStringLiteral("CodMunicipio"), QStringLiteral("i4"), 0, {}},
                           {QStringLiteral("CodOrgao"), QStringLiteral("i4"), 0, {}},
                           {QStringLiteral("CodTipoOrgao"), QStringLiteral("string"), 2, {}}});
        organs.save(pastaD() + QStringLiteral("TIPO_ORGAO.XML"));
        QDir().mkpath(saida());
    }
    ~GenerationWindowTest() override
    {
        context.reset();
        qunsetenv("SICOM_DATA_DIR");
    }

    QString pastaD() const { return context->settings().CaminhoDB(QStringLiteral("D")); }
    QString saida() const { return dataDir.filePath(QStringLiteral("saida")); }

    std::unique_ptr<TFrmGeraSicom> openWindow()
    {
        std::unique_ptr<TFrmGeraSicom> window(TFrmGeraSicom::open(*context));
        if (window)
            window->resize(1000, 700);
        return window;
    }

    static QStringList items(const QComboBox *combo)
    {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    }
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const RecordingObserver::Message &m : interaction.messages)
            texts << m.text;
        return texts;
    }

    Installation installation;
    QTemporaryDir dataDir;
    RecordingObserver interaction;
    std::unique_ptr<AppContext> context;
};

} // namespace

// Without TIPO_ORGAO.XML the window does not open and says why.
TEST_F(GenerationWindowTest, RefusesToOpenWithoutTheOrganList)
{
    QFile::remove(pastaD() + QStringLiteral("TIPO_ORGAO.XML"));
    EXPECT_EQ(openWindow(), nullptr);
    ASSERT_EQ(interaction.messages.size(), 1);
    EXPECT_TRUE(interaction.messages.first().text.startsWith(
        QStringLiteral("Cadastro de TIPO DE ORGAO ainda não definido.")));
}

// A first opening (no TCEMSPARAM.INI): the monthly run of the first entity with its closed
// months, zipping on, every file ticked but the vetoed BLC; the hidden tabs and the keys that
// show them. "Confirmar" with the compatibility table missing stops with the log tab showing
// the entry.
TEST_F(GenerationWindowTest, FirstOpeningAndAFailingCheckShowTheLog)
{
    ASSERT_FALSE(QFile::exists(GenerationSettings::filePath(pastaD())));
    auto window = openWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Gerador de Arquivos Texto (SICOM) 2015"));

    EXPECT_EQ(window->comboTipo()->currentText(), QStringLiteral("SUBANEXO II - BALANCETES"));
    EXPECT_EQ(items(window->comboTipoEnt()),
              (QStringList{QStringLiteral("0001 - PREFEITURA MUNICIPAL"),
                           QStringLiteral("0002 - CAMARA MUNICIPAL")}));
    EXPECT_EQ(window->comboTipoEnt()->currentIndex(), 0);
    EXPECT_EQ(items(window->comboMes()),
              (QStringList{QStringLiteral("03 - MARÇO"), QStringLiteral("02 - FEVEREIRO"),
                           QStringLiteral("01 - JANEIRO")}));
    EXPECT_EQ(window->comboMes()->currentIndex(), 0);
    EXPECT_EQ(window->diaryLabel()->text(), QStringLiteral("Diario finalizado em \"31/03/2015\""));
    EXPECT_EQ(window->edtOrgao()->text(), QStringLiteral("01"));
    EXPECT_EQ(window->edtUnidade()->text(), QStringLiteral("01"));
    EXPECT_TRUE(window->checkZipar()->isChecked());
    EXPECT_EQ(window->comboDescrExtra()->currentText(), QStringLiteral("PELA DESCRIÇÃO"));
    EXPECT_TRUE(window->checkGerarPlanoConta()->isChecked());
    EXPECT_FALSE(window->checkDotacao2012()->isChecked());

    // The checklist; "Marcar/Desmarcar Todos." never ticks BLC and carries the zipping along.
    QListWidget *list = window->checkTxt();
    ASSERT_EQ(list->count(), 41);
    const auto blc = list->findItems(QStringLiteral("BLC"), Qt::MatchStartsWith);
    ASSERT_EQ(blc.size(), 1);
    for (bool ticked : {false, true}) {
        window->checkBoxTxt()->click();
        EXPECT_EQ(window->checkBoxTxt()->isChecked(), ticked);
        EXPECT_EQ(window->checkZipar()->isChecked(), ticked);
        int checked = 0;
        for (int i = 0; i < list->count(); ++i)
            checked += list->item(i)->checkState() == Qt::Checked;
        EXPECT_EQ(checked, ticked ? 40 : 0);
        EXPECT_EQ(blc.first()->checkState(), Qt::Unchecked);
        EXPECT_FALSE(blc.first()->flags() & Qt::ItemIsEnabled);
    }

    // Hidden tabs; Ctrl+F10 shows the SQL trace and takes the window back on the second press.
    EXPECT_FALSE(window->isTabShown(TFrmGeraSicom::TabLogErros));
    EXPECT_FALSE(window->isTabShown(TFrmGeraSicom::TabErrosSaldos));
    EXPECT_FALSE(window->isTabShown(TFrmGeraSicom::TabSqlArquivo));
    EXPECT_TRUE(window->solutionsText()->isReadOnly());
    EXPECT_FALSE(window->solutionsText()->toPlainText().isEmpty());
    QAction *sqlKey = nullptr;
    QAction *editKey = nullptr;
    for (QAction *action : window->actions()) {
        if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_F10))
            sqlKey = action;
        if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_F11))
            editKey = action;
    }
    ASSERT_NE(sqlKey, nullptr);
    ASSERT_NE(editKey, nullptr);
    sqlKey->trigger();
    EXPECT_TRUE(window->isTabShown(TFrmGeraSicom::TabSqlArquivo));
    EXPECT_EQ(window->pageControl()->currentIndex(), TFrmGeraSicom::TabSqlArquivo);
    sqlKey->trigger();
    EXPECT_FALSE(window->isTabShown(TFrmGeraSicom::TabSqlArquivo));
    EXPECT_EQ(window->pageControl()->currentIndex(), TFrmGeraSicom::TabArquivosGerados);
    EXPECT_TRUE(window->hiddenEdit()->isHidden());
    editKey->trigger();
    EXPECT_FALSE(window->hiddenEdit()->isHidden());

    // "Confirmar": the shared-tables folder has no TCEMS_VALIDA_FONTE_REC.XML.
    bool ran = false;
    window->setRunHook([&ran](TFrmGeraSicom &) { ran = true; });
    window->edtLocal()->setText(saida() + QLatin1Char('/'));
    window->pageControl()->setCurrentIndex(TFrmGeraSicom::TabEscolhaArquivos);
    window->btnConfirma()->click();
    EXPECT_FALSE(ran);
    ASSERT_FALSE(interaction.messages.isEmpty());
    EXPECT_EQ(interaction.messages.last().text, QStringLiteral("Existem Configurações Inválidas!"));
    EXPECT_EQ(interaction.messages.last().title, QStringLiteral("ERRO"));
    EXPECT_TRUE(window->isTabShown(TFrmGeraSicom::TabLogErros));
    EXPECT_EQ(window->pageControl()->currentIndex(), TFrmGeraSicom::TabLogErros);
    QAbstractItemModel *model = window->logGrid()->model();
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->index(0, ErrorLogModel::TipoArquivo).data().toString(),
              QStringLiteral("FonteDeRecurso"));
    EXPECT_EQ(model->index(0, ErrorLogModel::Arquivo).data().toString(),
              QStringLiteral("TCEMS_VALIDA_FONTE_REC.XML"));
    EXPECT_EQ(model->index(0, ErrorLogModel::Status).data(ErrorLogModel::FullTextRole),
              QStringLiteral("ERRO"));
    // The grid stands on the first entry's message, which the memo shows whole.
    EXPECT_TRUE(window->logMemo()->toPlainText().startsWith(
        QStringLiteral("Arquivo \"TCEMS_VALIDA_FONTE_REC.XML\" não encontrado na pasta")));
    EXPECT_EQ(window->errorCountLabel()->text(), QStringLiteral("1 Erro Encontrado."));
    EXPECT_TRUE(QFile::exists(QDir(dataDir.path()).filePath(QStringLiteral("LOG_ERROS.XML"))));
}

// The choices are written on "Confirmar" once the folder is known (a blank folder opens the
// folder dialog) and come back on the next opening; a month that cannot be produced stops the
// click after the settings are written.
TEST_F(GenerationWindowTest, SettingsAreKeptBetweenOpenings)
{
    {
        auto window = openWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->edtLocal()->text().isEmpty());
        QStringList asked;
        window->setFolderChooser([&](QWidget *, const QString &current) {
            asked << current;
            return saida();
        });
        window->btnConfirma()->click();
        EXPECT_EQ(interaction.messages.last().text,
                  QStringLiteral("Informe o caminho onde os arquivos seräo gerados!"));
        EXPECT_EQ(asked, QStringList{QString()});
        EXPECT_EQ(window->edtLocal()->text(), saida() + QLatin1Char('/'));
        EXPECT_FALSE(QFile::exists(GenerationSettings::filePath(pastaD())));

        // The legislature, whose diary has no closing date.
        window->comboTipoEnt()->setCurrentIndex(1);
        emit window->comboTipoEnt()->activated(1);
        EXPECT_EQ(items(window->comboMes()),
                  QStringList{QStringLiteral("< SEM FINALIZAÇÃO DO DIARIO >")});
        EXPECT_TRUE(window->diaryLabel()->text().isEmpty());
        EXPECT_EQ(window->edtOrgao()->text(), QStringLiteral("02"));
        EXPECT_EQ(window->edtUnidade()->text(), QStringLiteral("03"));
        window->comboDescrExtra()->setCurrentIndex(0);
        window->checkDotacao2012()->setChecked(true);
        window->checkFazReg93()->setChecked(true);
        window->checkZipar()->setChecked(false);
        window->btnConfirma()->click();
        EXPECT_TRUE(interaction.messages.last().text.startsWith(
            QStringLiteral("Necessário Executar a Rotina de Lançamento Mensal")));
        EXPECT_FALSE(window->isTabShown(TFrmGeraSicom::TabLogErros));
    }

    const GenerationSettings stored = GenerationSettings::load(pastaD());
    EXPECT_EQ(stored.caminho, saida() + QLatin1Char('/'));
    EXPECT_EQ(stored.comboTipo, 1);
    EXPECT_EQ(stored.comboTipoEnt, 1);
    EXPECT_EQ(stored.edtOrgao, QStringLiteral("02"));
    EXPECT_FALSE(stored.checkZipar);
    EXPECT_TRUE(stored.checkDotacao);
    EXPECT_EQ(stored.comboDescrExtra, 0);
    EXPECT_TRUE(stored.checkFazReg93);

    auto window = openWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->edtLocal()->text(), saida() + QLatin1Char('/'));
    EXPECT_EQ(window->comboTipo()->currentIndex(), 1);
    EXPECT_EQ(window->comboTipoEnt()->currentText(), QStringLiteral("0002 - CAMARA MUNICIPAL"));
    EXPECT_EQ(items(window->comboMes()),
              QStringList{QStringLiteral("< SEM FINALIZAÇÃO DO DIARIO >")});
    EXPECT_EQ(window->edtOrgao()->text(), QStringLiteral("02"));
    EXPECT_EQ(window->comboDescrExtra()->currentIndex(), 0);
    EXPECT_TRUE(window->checkDotacao2012()->isChecked());
    EXPECT_TRUE(window->checkFazReg93()->isChecked());

    // The planning run is kept too; it has no entity or month and its own checklist.
    window->comboTipo()->setCurrentIndex(0);
    emit window->comboTipo()->activated(0);
    EXPECT_EQ(window->comboTipoEnt()->currentIndex(), -1);
    EXPECT_FALSE(window->comboTipoEnt()->isEnabled());
    EXPECT_EQ(window->comboMes()->count(), 0);
    EXPECT_EQ(window->checkTxt()->count(), 11);
    window->btnConfirma()->click();
    EXPECT_EQ(GenerationSettings::load(pastaD()).comboTipo, 0);
    window.reset();
    window = openWindow();
    EXPECT_EQ(window->comboTipo()->currentIndex(), 0);
    EXPECT_EQ(window->checkTxt()->count(), 11);

    // Back to the monthly run: the entities are offered again.
    window->comboTipo()->setCurrentIndex(1);
    emit window->comboTipo()->activated(1);
    EXPECT_EQ(window->comboTipoEnt()->currentText(), QStringLiteral("0001 - PREFEITURA MUNICIPAL"));
    EXPECT_EQ(window->comboMes()->currentText(), QStringLiteral("03 - MARÇO"));
    EXPECT_EQ(window->checkTxt()->count(), 41);
}

// Closed file rows: errors paint the row light red with the "Dados incorretos" icon, warnings
// in the button-face colour with the "Com Advertência" icon, a clean file stays unpainted.
TEST_F(GenerationWindowTest, FileListRowsShowTheirStatus)
{
    auto window = openWindow();
    ASSERT_NE(window, nullptr);
    struct Case
    {
        QString status;
        int icon;
        QColor background; // invalid: not painted
    };
    const QColor buttonFace = window->lstArqs()->palette().color(QPalette::Button);
    const QList<Case> cases{
        {QStringLiteral("3 REGISTROS COM ERROS!"), FileListRow::DadosIncorretos,
         QColor(255, 230, 230)},
        {QStringLiteral("COM ADVERTÊNCIA!"), FileListRow::ComAdvertencia, buttonFace},
        {QString(), FileListRow::ComSucesso, QColor()},
    };
    window->clearFileList();
    for (const Case &c : cases) {
        FileListRow row;
        row.caption = QStringLiteral("EMP.TXT");
        row.type = QStringLiteral("BALANCETE_03");
        const int index = window->addFileRow(row);
        QTreeWidgetItem *item = window->lstArqs()->topLevelItem(index);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->data(0, TFrmGeraSicom::IconRole).toInt(), FileListRow::SendoPreenchido);
        EXPECT_EQ(item->background(0).style(), Qt::NoBrush);

        row.lines = QStringLiteral("12");
        row.date = QStringLiteral("10/04/2015");
        row.size = QStringLiteral("1,234 Kb");
        row.status = c.status;
        row.icon = c.icon;
        window->completeFileRow(index, row);
        EXPECT_EQ(item->text(TFrmGeraSicom::ColLinhas), QStringLiteral("12"));
        EXPECT_EQ(item->text(TFrmGeraSicom::ColTamanho), QStringLiteral("1,234 Kb"));
        EXPECT_EQ(item->text(TFrmGeraSicom::ColStatus), c.status);
        EXPECT_EQ(item->data(0, TFrmGeraSicom::IconRole).toInt(), c.icon);
        EXPECT_FALSE(item->icon(0).isNull());
        for (int column = 0; column < window->lstArqs()->columnCount(); ++column) {
            if (c.background.isValid())
                EXPECT_EQ(item->background(column).color(), c.background) << column;
            else
                EXPECT_EQ(item->background(column).style(), Qt::NoBrush) << column;
        }
    }
    QStringList headers;
    for (int i = 0; i < window->lstArqs()->columnCount(); ++i)
        headers << window->lstArqs()->headerItem()->text(i);
    EXPECT_EQ(headers, (QStringList{QStringLiteral("Arquivo"), QStringLiteral("Tipo de Arquivo"),
                                    QStringLiteral("Linhas"), QStringLiteral("Data"),
                                    QStringLiteral("Tamanho"), QStringLiteral("Status"),
                                    QStringLiteral("Situação")}));
}

// "Gerar TXT" opens the window as a maximised child of the main window; "Fechar" closes the child.
TEST_F(GenerationWindowTest, OpensAsChildOfTheMainWindow)
{
    WindowRegistry registry;
    registry.add(QStringLiteral("TFrmGeraSicom"), [](AppContext &context, QWidget *parent) {
        return TFrmGeraSicom::open(context, parent);
    });
    MainWindow main(*context, registry);
    main.openWindow(QStringLiteral("TFrmGeraSicom"));
    ASSERT_EQ(main.mdiArea()->subWindowList().size(), 1);
    QMdiSubWindow *sub = main.mdiArea()->subWindowList().first();
    EXPECT_TRUE(sub->isMaximized());
    auto *window = qobject_cast<TFrmGeraSicom *>(sub->widget());
    ASSERT_NE(window, nullptr);
    window->btnFechar()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main.mdiArea()->subWindowList().isEmpty());
}

// Checks passed: the run hook gets the window with the checklist and the zipping copied into the
// run state; "Fechar" during the run only asks it to stop, and the window closes afterwards.
TEST_F(GenerationWindowTest, ReadyChecksHandOverToTheRun)
{
    const QString pastaTD = context->settings().CaminhoDB(QStringLiteral("TD"));
    QDir().mkpath(pastaTD);
    DataPacket({{QStringLiteral("CODRE"), QStringLiteral("string"), 11, {}},
                {QStringLiteral("FONTEDADOS"), QStringLiteral("nested"), 0, {}}})
        .save(pastaTD + QStringLiteral("TCEMS_VALIDA_FONTE_REC.XML"));
    auto window = openWindow();
    ASSERT_NE(window, nullptr);
    window->show();
    window->edtLocal()->setText(saida() + QLatin1Char('/'));
    window->checkTxt()->item(0)->setCheckState(Qt::Unchecked); // AAL
    int runs = 0;
    bool stillOpen = false;
    window->setRunHook([&](TFrmGeraSicom &w) {
        ++runs;
        const RunState &state = w.runState();
        EXPECT_EQ(state.Mes, QStringLiteral("03"));
        EXPECT_EQ(state.CodENTIDADE, QStringLiteral("1"));
        EXPECT_EQ(state.checklist.size(), 41);
        EXPECT_FALSE(state.checklist.first().ticked);
        EXPECT_TRUE(state.checklist.at(1).ticked);
        EXPECT_TRUE(state.zipProducedFiles);
        // "Fechar" asks first: "No" lets the run go on, "Yes" stops it.
        interaction.answers = {false, true};
        w.btnFechar()->click();
        EXPECT_FALSE(state.stopRequested);
        w.btnFechar()->click();
        EXPECT_TRUE(state.stopRequested);
        ASSERT_EQ(interaction.questions.size(), 2);
        EXPECT_EQ(interaction.questions.last().text, TFrmGeraSicom::interromperPergunta());
        stillOpen = w.isVisible();
    });
    window->btnConfirma()->click();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(window->lastChecks().ready());
    EXPECT_TRUE(stillOpen);
    EXPECT_FALSE(window->isVisible());
}

// A click on a log cell, or a key released in the grid, puts the cell's whole text in the memo;
// a title click sorts ascending, the next one descending.
TEST_F(GenerationWindowTest, LogGridCopiesCellsAndSorts)
{
    auto window = openWindow();
    ASSERT_NE(window, nullptr);
    window->show();
    const QString longText = QStringLiteral("Descrição longa ").repeated(40);
    RunState &state = window->runState();
    state.Advertencia = true;
    window->errorLog().Log(QStringLiteral("EMP.TXT"), QStringLiteral("CPF"), longText,
                           QStringLiteral("Acesse Contas > Fornecedores"), 7);
    window->errorLog().Log(QStringLiteral("ORGAO.TXT"), QStringLiteral("Código do Órgão"),
                           QStringLiteral("Órgão sem código"), QStringLiteral("Configurações"), 2);
    window->showLog();
    QTableView *grid = window->logGrid();
    QAbstractItemModel *model = grid->model();
    ASSERT_EQ(model->rowCount(), 2);
    // Description and hint share the grid's width: nothing to scroll sideways.
    GridColumns::fit(grid);
    EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(grid->columnWidth(ErrorLogModel::Descricao),
              grid->columnWidth(ErrorLogModel::Registro));
    EXPECT_GT(grid->columnWidth(ErrorLogModel::Resolver),
              grid->columnWidth(ErrorLogModel::Registro));
    EXPECT_FALSE(model->index(0, ErrorLogModel::Status).data(Qt::DecorationRole).isNull());
    EXPECT_FALSE(model->index(0, ErrorLogModel::Status).data().isValid()); // icon only

    // Click on the long description.
    const QModelIndex description = model->index(0, ErrorLogModel::Descricao);
    grid->scrollTo(description);
    const QPoint centre = grid->visualRect(description).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, centre, grid->viewport()->mapToGlobal(centre), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &event);
    }
    EXPECT_EQ(window->logMemo()->toPlainText(), longText);

    // Key release on the hint of the second entry.
    grid->setCurrentIndex(model->index(1, ErrorLogModel::Resolver));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(grid, &release);
    EXPECT_EQ(window->logMemo()->toPlainText(), QStringLiteral("Configurações"));

    // "Nrº Linha": 2 then 7, then 7 then 2.
    const auto lines = [model] {
        return QList<int>{model->index(0, ErrorLogModel::Registro).data().toInt(),
                          model->index(1, ErrorLogModel::Registro).data().toInt()};
    };
    emit grid->horizontalHeader()->sectionClicked(ErrorLogModel::Registro);
    EXPECT_EQ(lines(), (QList<int>{2, 7}));
    emit grid->horizontalHeader()->sectionClicked(ErrorLogModel::Registro);
    EXPECT_EQ(lines(), (QList<int>{7, 2}));
    EXPECT_EQ(model->index(0, ErrorLogModel::Status).data(ErrorLogModel::FullTextRole),
              QStringLiteral("ADVERTENCIA"));
}

// With the program's run behind "Confirmar", a planning run fills the file list, packs the
// archive in the chosen folder and enables "Confirmar" again.
TEST_F(GenerationWindowTest, ConfirmarRunsThePlanningGeneration)
{
    const QString pastaTD = context->settings().CaminhoDB(QStringLiteral("TD"));
    QDir().mkpath(pastaTD);
    for (const char *name : {"MS_Funcao.xml", "MS_SubFuncao.xml", "MS_Fontes_Recursos_2012.xml",
                             "MS_fonte_recursos_indireta_fundos.xml", "MS_Receitas_2015.XML",
                             "TCEMS_VALIDA_FONTE_REC.XML"})
        QFile::copy(QStringLiteral(SICOM_REFERENCE_DIR "/") + QString::fromLatin1(name),
                    pastaTD + QString::fromLatin1(name));
    auto window = openWindow();
    ASSERT_NE(window, nullptr);
    window->setRunHook(&GenerationRun::run);
    window->show();
    window->comboTipo()->setCurrentIndex(0); // SUBANEXO I - PPA - LDO - LOA
    window->ComboTipoChange();
    window->edtLocal()->setText(saida() + QLatin1Char('/'));
    window->btnConfirma()->click();

    ASSERT_TRUE(window->lastChecks().ready()) << messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(window->lstArqs()->topLevelItemCount(), 11);
    EXPECT_EQ(window->lstArqs()->topLevelItem(0)->text(TFrmGeraSicom::ColArquivo),
              QStringLiteral("IDE.TXT"));
    const QString archive = saida() + QStringLiteral("/PPA_LDO_LOA/PPA_LDO_LOA.zip");
    EXPECT_TRUE(QFile::exists(archive));
    EXPECT_FALSE(QFile::exists(saida() + QStringLiteral("/PPA_LDO_LOA/IDE.TXT")));
    EXPECT_TRUE(window->btnConfirma()->isEnabled());

    // The end of the run says where the archive is, and the list marks the packed files.
    const QString where =
        QStringLiteral("Arquivo compactado: ") + QDir::toNativeSeparators(QDir::cleanPath(archive));
    bool named = false;
    for (const QString &text : messageTexts())
        named = named || text.endsWith(QStringLiteral("\r\r") + where);
    EXPECT_TRUE(named) << messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(QDir::cleanPath(window->outputLabel()->text()), QDir::cleanPath(where));
    for (int i = 0; i < window->lstArqs()->topLevelItemCount(); ++i)
        EXPECT_EQ(window->lstArqs()->topLevelItem(i)->text(TFrmGeraSicom::ColSituacao),
                  QStringLiteral("Compactado em PPA_LDO_LOA.zip"))
            << window->lstArqs()->topLevelItem(i)->text(0).toStdString();
}

// "Fechar" during a run asks "Interromper a geração?"; "Yes" stops the run at the next file:
// no archive is packed, and the window closes once the run has returned.
TEST_F(GenerationWindowTest, ClosingDuringARunAsksAndStopsIt)
{
    const QString pastaTD = context->settings().CaminhoDB(QStringLiteral("TD"));
    QDir().mkpath(pastaTD);
    for (const char *name : {"MS_Funcao.xml", "MS_SubFuncao.xml", "MS_Fontes_Recursos_2012.xml",
                             "MS_fonte_recursos_indireta_fundos.xml", "MS_Receitas_2015.XML",
                             "TCEMS_VALIDA_FONTE_REC.XML"})
        QFile::copy(QStringLiteral(SICOM_REFERENCE_DIR "/") + QString::fromLatin1(name),
                    pastaTD + QString::fromLatin1(name));
    auto window = openWindow();
    ASSERT_NE(window, nullptr);
    TFrmGeraSicom *w = window.get();
    window->setRunHook([w](TFrmGeraSicom &running) {
        // The person closes the window as soon as the run lets the window repaint.
        QTimer::singleShot(0, w, [w] { w->close(); });
        GenerationRun::run(running);
    });
    window->show();
    window->comboTipo()->setCurrentIndex(0);
    window->ComboTipoChange();
    window->edtLocal()->setText(saida() + QLatin1Char('/'));
    interaction.answers = {true};
    window->btnConfirma()->click();

    ASSERT_TRUE(window->lastChecks().ready()) << messageTexts().join(u'\n').toStdString();
    ASSERT_EQ(interaction.questions.size(), 1);
    EXPECT_EQ(interaction.questions.first().text, TFrmGeraSicom::interromperPergunta());
    ASSERT_TRUE(window->lastRunResult().has_value());
    EXPECT_EQ(window->lastRunResult()->outcome, RunSequence::Outcome::Stopped);
    EXPECT_LT(window->lstArqs()->topLevelItemCount(), 11);
    EXPECT_FALSE(QFile::exists(saida() + QStringLiteral("/PPA_LDO_LOA/PPA_LDO_LOA.zip")));
    EXPECT_FALSE(window->isVisible());
}

// On a 1024x768 screen the window is smaller than its contents: they scroll, and "Confirmar"
// and "Fechar" stay inside the window.
TEST_F(GenerationWindowTest, ButtonsStayReachableOnASmallScreen)
{
    auto window = openWindow();
    ASSERT_NE(window, nullptr);
    window->resize(780, 560);
    window->show();
    QApplication::processEvents();
    for (QPushButton *button : {window->btnConfirma(), window->btnFechar()}) {
        const QRect area(button->mapTo(window.get(), QPoint(0, 0)), button->size());
        EXPECT_TRUE(window->rect().contains(area)) << button->text().toStdString();
        EXPECT_TRUE(button->isVisible());
    }
    EXPECT_EQ(window->btnConfirma()->text(), QStringLiteral("&Confirmar"));
    EXPECT_EQ(window->btnFechar()->text(), QStringLiteral("&Fechar"));
}

namespace {

// A stand-in for the payment file: two payments that CTB does not report.
void pagamentosSemCtb(RunContext &ctx)
{
    const BankAccountKey a{QStringLiteral("1"), QStringLiteral("001"), QStringLiteral("1234"),
                           QStringLiteral("000000012345"), QStringLiteral("6")};
    const BankAccountKey b{QStringLiteral("2"), QStringLiteral("104"), QStringLiteral("0042"),
                           QStringLiteral("000000077777"), QStringLiteral("0")};
    ctx.balance().post(QStringLiteral("OPS"), a, QStringLiteral("100000"), BalanceTable::Saida,
                       Money::parse(u"1234.56"));
    ctx.balance().post(QStringLiteral("OPS"), b, QStringLiteral("102000"), BalanceTable::Saida,
                       Money::parse(u"50"));
}

} // namespace

// A monthly run whose payments CTB does not report: the message, then the "Erros dos Saldos"
// tab, hidden until then, shown on its first row with the rows that differ; its titles, colours
// and sorting by a title click.
TEST_F(GenerationWindowTest, ABalanceDivergenceShowsTheErrosDosSaldosTab)
{
    const QString pastaTD = context->settings().CaminhoDB(QStringLiteral("TD"));
    QDir().mkpath(pastaTD);
    DataPacket({{QStringLiteral("CODRE"), QStringLiteral("string"), 11, {}},
                {QStringLiteral("FONTEDADOS"), QStringLiteral("nested"), 0, {}}})
        .save(pastaTD + QStringLiteral("TCEMS_VALIDA_FONTE_REC.XML"));
    auto window = openWindow();
    ASSERT_NE(window, nullptr);
    window->setRunHook([](TFrmGeraSicom &w) {
        GenerationRun::runWith(w, [](RunSequence::Options &o) {
            // The balance display alone: the analyser (its own tests) is left out of this run.
            o.monthly.analyser = {};
            o.subAnnexIIRoutines = QList<FileRoutine>{
                FileRoutine{QStringLiteral("OPS"), &pagamentosSemCtb, {}, {}, {}, false}};
        });
    });
    window->show();
    EXPECT_FALSE(window->isTabShown(TFrmGeraSicom::TabErrosSaldos));
    ASSERT_TRUE(window->checkBoxTxt()->isChecked());
    window->edtLocal()->setText(saida() + QLatin1Char('/'));
    window->btnConfirma()->click();

    ASSERT_TRUE(window->lastChecks().ready()) << messageTexts().join(u'\n').toStdString();
    bool told = false;
    for (const QString &text : messageTexts())
        told =
            told || text.startsWith(QStringLiteral("Saldo dos Arquivos Gerados com divergencias!"));
    EXPECT_TRUE(told) << messageTexts().join(u'\n').toStdString();
    EXPECT_TRUE(window->isTabShown(TFrmGeraSicom::TabErrosSaldos));
    EXPECT_EQ(window->pageControl()->currentIndex(), int(TFrmGeraSicom::TabErrosSaldos));
    EXPECT_TRUE(QFileInfo::exists(saida() + QStringLiteral("/FONTES_RECURSOS.XML")));

    QTableView *grid = window->balanceErrorsGrid();
    QAbstractItemModel *model = grid->model();
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(grid->currentIndex().row(), 0);
    QStringList titles;
    for (int c = 0; c < model->columnCount(); ++c)
        titles << model->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titles.join(u' '), QStringLiteral("BANCO AGENCIA CONTA DF TC TIPO FR CTB EXT AEX REC "
                                                "ARE OPS AOP TRB TFR ERRO"));
    const QModelIndex first = model->index(0, BalanceErrorsModel::Ops);
    EXPECT_EQ(first.data().toString(), QStringLiteral("1.234,56"));
    EXPECT_EQ(model->index(0, BalanceErrorsModel::Ctb).data().toString(), QString());
    EXPECT_EQ(model->index(0, BalanceErrorsModel::Erro).data().toString(), QStringLiteral("ERRO"));
    EXPECT_EQ(
        model->index(0, BalanceErrorsModel::Ctb).data(Qt::BackgroundRole).value<QBrush>().color(),
        QColor(0xA6, 0xCA, 0xF0));
    EXPECT_EQ(
        model->index(0, BalanceErrorsModel::Erro).data(Qt::BackgroundRole).value<QBrush>().color(),
        QColor(0x00, 0xFF, 0xFF));

    // OPS: 50,00 then 1.234,56 (by amount, not by text), then the other way round.
    const auto ops = [model] {
        return QStringList{model->index(0, BalanceErrorsModel::Ops).data().toString(),
                           model->index(1, BalanceErrorsModel::Ops).data().toString()};
    };
    emit grid->horizontalHeader()->sectionClicked(BalanceErrorsModel::Ops);
    EXPECT_EQ(ops(), (QStringList{QStringLiteral("50,00"), QStringLiteral("1.234,56")}));
    emit grid->horizontalHeader()->sectionClicked(BalanceErrorsModel::Ops);
    EXPECT_EQ(ops(), (QStringList{QStringLiteral("1.234,56"), QStringLiteral("50,00")}));
}
