/*
 * Tests the responsible-persons register window against a seeded database. The fixture builds an
 * installation from a script that adds two entities and a trigger refusing the name FALHA, then
 * opens a connected application context on it. Each test drives the window through its slots
 * (incluir, alterar, confirmar, excluir, fechar) as a user would. It then checks the grid, the
 * status label, the messages recorded by the observer and the stored rows read back through
 * scalar. Answers to confirmation prompts come from the RecordingObserver, so they must be queued
 * before the action that asks.
 */
#include "FileRoutineFixture.h"
#include "Installation.h"

#include "app/AppContext.h"
#include "app/MainWindow.h"
#include "app/WindowRegistry.h"
#include "app/registers/CadResponsavelWindow.h"
#include "data/Sql.h"
#include "registers/ResponsibleMessages.h"
#include "sicom/RecordingObserver.h"
#include "sicom/annex2/IdentificationFiles.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

// The executive with its manager and accountant in the entity table, the chamber with its
// authority; a trigger refuses the name "FALHA", standing for a save the database refuses.
const char *const kFixture = R"(
INSERT INTO CADCLI (MEXER, COD_MUNIC, CLNT1, EST) VALUES (2015, 34, 'PREFEITURA', 'MS');
UPDATE VERSAO SET NROSCRIPT = 7350;
INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, COD_UNID, NOME_CONT, CPF_CONT, NOME_GESTOR,
    CARGO_GESTOR, CPF_GESTOR)
VALUES (1, 'PREFEITURA MUNICIPAL', 1, 1, 'ANA CONTADORA', '529.982.247-25', 'GIL GESTOR',
    'SECRETARIO DE FINANCAS', '111.444.777-35');
INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, COD_UNID, NOME_AUTORID)
    VALUES (2, 'CAMARA MUNICIPAL', 2, 2, 'CARLOS PRESIDENTE');
CREATE EXCEPTION E_FALHA 'gravacao recusada';
SET TERM ^ ;
CREATE TRIGGER BIU_RESPONSAVEIS_TEST FOR RESPONSAVEIS ACTIVE BEFORE INSERT OR UPDATE
    POSITION 10 AS
BEGIN
    IF (NEW.NOME = 'FALHA') THEN EXCEPTION E_FALHA;
END^
SET TERM ; ^
)";

// Member order matters: interaction is declared first, so it already exists when the context is
// built with a reference to it, and context is destroyed before the installation it points into.
class CadResponsavelWindowTest : public ::testing::Test
{
protected:
    CadResponsavelWindowTest() : installation(QString::fromLatin1(kFixture))
    {
        // The tool version is written before the context is created, and connect opens the
        // database, so every test starts with a connected context.
        installation.writeToolVersion(QStringLiteral("8.0.0.157"));
        context = std::make_unique<AppContext>(Settings(installation.iniPath()),
                                               installation.programDir(), interaction,
                                               QStringLiteral("responsaveis-test"));
        context->connect();
    }

    QVariant scalar(const QString &sql, const QVariantList &params = {})
    {
        // Reads one value on the test's own connection, so stored rows are checked apart from the
        // window's model.
        return Sql::scalar(context->database(), sql, params);
    }

    bool sawMessage(const QString &text) const
    {
        // Messages are never cleared within a test, so this exact-text scan also matches messages
        // recorded by earlier steps.
        for (const RecordingObserver::Message &message : interaction.messages)
            if (message.text == text)
                return true;
        return false;
    }

    // Makes the row of an entity's role current.
    static void selectRole(CadResponsavelWindow &window, qint64 empresa, const QString &role)
    {
        // A row matches on column 0 (entity) and column 4 (role); only the first match becomes
        // current.
        const QStandardItemModel *model = window.model();
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, 0).data().toLongLong() == empresa &&
                model->index(row, 4).data().toString() == role) {
                window.grid()->setCurrentIndex(model->index(row, 0));
                return;
            }
        // A non-fatal failure: the current row stays as it was and the test goes on, so later
        // checks fail instead.
        ADD_FAILURE() << "no " << role.toStdString() << " of entity " << empresa;
    }

    static QLineEdit *edit(const CadResponsavelWindow &window, const char *column)
    {
        // Yields null when the field is not a line edit, such as TIPO_RELAT, which is reached as a
        // combo box instead.
        return qobject_cast<QLineEdit *>(window.field(QLatin1String(column)));
    }

    RecordingObserver interaction;
    Installation installation;
    std::unique_ptr<AppContext> context;
};

} // namespace

// "Responsáveis" of the main window opens the register modally, filled from the entity table;
// the manager of entity 1, found by the search, gets a new name and the stored row has it.
TEST_F(CadResponsavelWindowTest, EditsTheManagerFromTheMainWindow)
{
    // The standard registry supplies the real register window, and runStartupChecks must pass
    // before the button can be used.
    MainWindow main(*context, WindowRegistry::standard());
    ASSERT_TRUE(main.runStartupChecks());
    main.show();
    QPushButton *button = main.button(QStringLiteral("TFrmCadResponsavel"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Responsáveis"));
    ASSERT_TRUE(button->isEnabled());
    button->click();
    QPointer<CadResponsavelWindow> window = main.findChild<CadResponsavelWindow *>();
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(window->windowTitle(), ResponsibleMessages::kCaption);
    // The script inserts no RESPONSAVEIS rows, so these three come from the TABEMPRESA columns:
    // entity 1 gives the accountant and the manager, and entity 2 gives the authority.
    EXPECT_EQ(window->model()->rowCount(), 3) << "seeded: accountant, manager, authority";
    EXPECT_EQ(window->statusLabel()->text(), ResponsibleMessages::registrosEncontrados(3));
    EXPECT_EQ(window->searchField()->currentText(), QStringLiteral("NOME"));

    // Typing filters at once on the default NOME field; lower-case "gil" still matches the
    // upper-case stored name, leaving 1 row.
    window->searchEdit()->setText(QStringLiteral("gil"));
    ASSERT_EQ(window->model()->rowCount(), 1);
    EXPECT_EQ(window->statusLabel()->text(), ResponsibleMessages::registrosEncontrados(1));
    selectRole(*window, 1, QStringLiteral("GESTOR"));
    EXPECT_EQ(window->entityName()->text(), QStringLiteral("PREFEITURA MUNICIPAL"));
    // Editing disables the search and makes CODIGO read-only, so the key of the edited row cannot
    // change.
    window->alterar();
    ASSERT_TRUE(window->editing());
    EXPECT_FALSE(window->searchEdit()->isEnabled());
    EXPECT_TRUE(edit(*window, "CODIGO")->isReadOnly());
    edit(*window, "NOME")->setText(QStringLiteral("GILBERTO NOVO GESTOR"));
    // The date is typed as dd/MM/yyyy and must come back from the DATE column as 2013-01-01.
    edit(*window, "DATA_INICIO")->setText(QStringLiteral("01/01/2013"));
    window->confirmar();
    EXPECT_FALSE(window->editing());
    EXPECT_EQ(scalar(QStringLiteral("SELECT NOME FROM RESPONSAVEIS WHERE EMPRESA = 1 AND "
                                    "TIPO_RELAT = 'GESTOR'"))
                  .toString(),
              QStringLiteral("GILBERTO NOVO GESTOR"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT DATA_INICIO FROM RESPONSAVEIS WHERE EMPRESA = 1 AND "
                                    "TIPO_RELAT = 'GESTOR'"))
                  .toDate(),
              QDate(2013, 1, 1));
    // Still 3 rows: the edit updated the existing row and did not insert a new one.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RESPONSAVEIS")).toInt(), 3);
    // After confirming, the search text is cleared and the list is reloaded without the filter, so
    // all 3 rows show again.
    EXPECT_TRUE(window->searchEdit()->text().isEmpty()) << "the list is read without filter";
    EXPECT_EQ(window->model()->rowCount(), 3);

    // Closing may delete the window, hence the QPointer and processEvents; the check accepts
    // either a deleted or a hidden window.
    window->fechar();
    QApplication::processEvents();
    EXPECT_TRUE(window.isNull() || !window->isVisible());

    // The monthly organ file of March names the manager as the register now holds him.
    QTemporaryDir saida;
    // The ARQ2015 folder beside the ini file gets the organ-type XML that the organ file
    // generation reads.
    const QString pastaD = QFileInfo(installation.iniPath()).path() + QStringLiteral("/ARQ2015");
    QFile::copy(QStringLiteral(SICOM_TESTS_DIR "/annex1/fixtures/Tipo_Orgao.xml"),
                pastaD + QStringLiteral("/TIPO_ORGAO.XML"));
    RunState state;
    // A monthly run for month 3 with only ORGAO selected, writing its output into the temporary
    // folder.
    setMonthlyRunValues(state, 1, 3, QStringLiteral("01"), QStringLiteral("01"),
                        {QStringLiteral("ORGAO")}, saida.path());
    // A separate observer keeps the generation's messages apart from those of the window.
    RecordingObserver observer;
    ErrorLog log(state, observer, saida.filePath(QStringLiteral("LOG_ERROS.XML")));
    RecordWriter writer(state, observer, context->database());
    RunContext run(state, observer, writer, log, context->database(), pastaD, QString());
    // The manager's new name must appear in ORGAO.TXT, showing that the edit reached the rows the
    // generation reads.
    ANEXO_II_ORGAO(run);
    const QByteArray orgao = fileBytes(saida.filePath(QStringLiteral("ORGAO.TXT")));
    EXPECT_TRUE(orgao.contains("GILBERTO NOVO GESTOR")) << orgao.toStdString();
}

// A new internal controller: the next number, the entity's name, the CPF refused until it is
// valid (then shown dotted), the role required; then stored and current.
TEST_F(CadResponsavelWindowTest, InsertsAPersonWithItsChecks)
{
    // Built directly on the context without the main window, so it is not modal and nothing else
    // owns it.
    CadResponsavelWindow window(*context);
    window.show();
    ASSERT_EQ(window.model()->rowCount(), 3);
    window.incluir();
    ASSERT_EQ(window.mode(), RegisterWindow::Mode::Inserting);
    // With three stored rows, the code offered for the new row is 4.
    EXPECT_EQ(edit(window, "CODIGO")->text(), QStringLiteral("4"));
    edit(window, "EMPRESA")->setText(QStringLiteral("2"));
    // Leaving the entity field looks up entity 2 and shows its name.
    window.entityLeft();
    EXPECT_EQ(window.entityName()->text(), QStringLiteral("CAMARA MUNICIPAL"));
    edit(window, "NOME")->setText(QStringLiteral("Rita Controladora"));
    edit(window, "CPF")->setText(QStringLiteral("111.111.111-11"));
    // The first save stops on the CPF check, since a CPF of repeated digits is refused, and the
    // window stays in editing.
    window.confirmar();
    EXPECT_TRUE(sawMessage(ResponsibleMessages::kCpfInvalido));
    ASSERT_TRUE(window.editing());
    edit(window, "CPF")->setText(QStringLiteral("39053344705"));
    // Leaving the CPF field turns the 11 bare digits into the dotted form 390.533.447-05.
    window.cpfLeft();
    EXPECT_EQ(edit(window, "CPF")->text(), QStringLiteral("390.533.447-05"));
    window.confirmar();
    // The second save stops because no role was chosen.
    EXPECT_TRUE(sawMessage(ResponsibleMessages::kTipoCargoObrigatorio));
    ASSERT_TRUE(window.editing());
    auto *role = qobject_cast<QComboBox *>(window.field(QStringLiteral("TIPO_RELAT")));
    role->setCurrentText(QStringLiteral("CONTROLE INTERNO"));
    window.confirmar();
    ASSERT_FALSE(window.editing());
    // After saving, the new row is current, so its key is 4.
    EXPECT_EQ(window.currentKey().toLongLong(), 4);
    // The three columns are joined into one string; the name typed in mixed case must be stored in
    // upper case.
    EXPECT_EQ(scalar(QStringLiteral("SELECT NOME || '|' || CPF || '|' || TIPO_RELAT FROM "
                                    "RESPONSAVEIS WHERE CODIGO = 4"))
                  .toString(),
              QStringLiteral("RITA CONTROLADORA|390.533.447-05|CONTROLE INTERNO"));
}

// A save the database refuses: the error box, the edit stays open with what was typed, the
// stored row is unchanged; a deletion asks, then reports.
TEST_F(CadResponsavelWindowTest, FailedSaveKeepsTheEditAndTheRow)
{
    CadResponsavelWindow window(*context);
    window.show();
    // Selects the authority row of entity 2, whose key is kept to read the stored row after the
    // failed save.
    selectRole(window, 2, QStringLiteral("AUTORIDADE"));
    const qint64 codigo = window.currentKey().toLongLong();
    window.alterar();
    edit(window, "NOME")->setText(QStringLiteral("FALHA"));
    // The test trigger raises its exception for this name, so the save fails inside the database.
    window.confirmar();
    ASSERT_TRUE(window.editing());
    EXPECT_EQ(edit(window, "NOME")->text(), QStringLiteral("FALHA"));
    bool reported = false;
    for (const RecordingObserver::Message &m : interaction.messages)
        reported = reported || m.text.startsWith(ResponsibleMessages::erroSalvar(QString()));
    EXPECT_TRUE(reported);
    EXPECT_EQ(scalar(QStringLiteral("SELECT NOME FROM RESPONSAVEIS WHERE CODIGO = ?"), {codigo})
                  .toString(),
              QStringLiteral("CARLOS PRESIDENTE"));
    window.fechar(); // abandons the edit
    EXPECT_FALSE(window.editing());

    // Queues a yes for the deletion prompt before excluir asks.
    interaction.answers = {true};
    window.excluir();
    EXPECT_TRUE(sawMessage(ResponsibleMessages::kExcluido));
    // The authority row, still current after the abandoned edit, is deleted, leaving 2 rows both
    // stored and shown.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RESPONSAVEIS")).toInt(), 2);
    EXPECT_EQ(window.model()->rowCount(), 2);
}
