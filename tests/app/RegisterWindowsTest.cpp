/*
 * Drives the register windows (MunicipioDialog, EntidadeWindow, AltOrgUnidDialog) through their
 * slots and key events against a real test database. Each test checks both what the window shows
 * and what it stores in the database or in the organ file of the year folder. The fixture's open
 * builds an Installation with a CADCLI row (municipality given as a SQL literal), the three
 * kEntities rows and optional extra SQL, copies the court's organ list into the shared-tables
 * folder, and connects an AppContext. Every test must call open first, because installation and
 * context stay null until then. Replies to questions are queued in interaction.answers, and
 * messages are checked with sawMessage; selectRow picks the record that alterar and excluir act
 * on.
 */
#include "Installation.h"

#include "app/AppContext.h"
#include "app/GridColumns.h"
#include "app/MainWindow.h"
#include "app/registers/AltOrgUnidDialog.h"
#include "app/registers/EntidadeWindow.h"
#include "app/registers/MunicipioDialog.h"
#include "data/Sql.h"
#include "registers/OrganFile.h"
#include "registers/RegisterMessages.h"
#include "sicom/RecordingObserver.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

// Entity 1 already holds organ 1 and unit 1; entity 2 has no organ or unit and is the one the
// Entidade test edits; entity 3 holds organ 4 and unit 9, the origin the AltOrgUnid test expects
// its stub search to fill.
const char *const kEntities = R"(
INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO_TCE, COD_UNID)
    VALUES (1, 'PREFEITURA MUNICIPAL', 1, 1, 1);
INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, COD_UNID)
    VALUES (2, 'CAMARA MUNICIPAL', NULL, NULL);
INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, COD_UNID) VALUES (3, 'FUNDO DE SAUDE', 4, 9);
)";

// An installation of Fátima do Sul (34) or of no municipality yet, with the court's organ list
// in its shared-tables folder, and a context connected to it.
class RegisterWindowsTest : public ::testing::Test
{
protected:
    // codMunic is pasted into the SQL as it stands, so "NULL" leaves CADCLI without a municipality
    // and "34" stores Fátima do Sul.
    void open(const QString &codMunic, const QString &extraSql = {})
    {
        installation = std::make_unique<Installation>(
            QStringLiteral("INSERT INTO CADCLI (MEXER, COD_MUNIC, CLNT1, EST) VALUES (2015, %1, "
                           "'PREFEITURA', 'MS');\nUPDATE VERSAO SET NROSCRIPT = 7350;\n")
                .arg(codMunic) +
            QString::fromLatin1(kEntities) + extraSql);
        // Written before the settings are read and the context connects.
        installation->writeToolVersion(QStringLiteral("8.0.0.157"));
        const Settings settings(installation->iniPath());
        // "D" gives the year folder and "TD" the shared-tables folder; file names are appended to
        // both directly, so each ends with a separator.
        yearFolder = settings.CaminhoDB(QStringLiteral("D"));
        sharedTables = settings.CaminhoDB(QStringLiteral("TD"));
        // QFile::copy creates no folders and does not replace an existing file, so the folder is
        // made first; the copy's result is not checked.
        QDir().mkpath(sharedTables);
        QFile::copy(QStringLiteral(SICOM_REFERENCE_DIR "/MS_municipio_orgaos.xml"),
                    sharedTables + QStringLiteral("MS_municipio_orgaos.xml"));
        // Declared after interaction and installation, the context is destroyed before them, so
        // the connection closes before the temporary installation is removed.
        context = std::make_unique<AppContext>(settings, installation->programDir(), interaction,
                                               QStringLiteral("register-windows-test"));
        // Opens the database that scalar and the windows use.
        context->connect();
    }

    // One-value query on the context's connection; tests use it to read back what the windows
    // committed.
    QVariant scalar(const QString &sql) { return Sql::scalar(context->database(), sql); }

    // Passes if any recorded message matches, whatever its order and however often it appears.
    bool sawMessage(const QString &text) const
    {
        for (const RecordingObserver::Message &message : interaction.messages)
            if (message.text == text)
                return true;
        return false;
    }

    RecordingObserver interaction;
    std::unique_ptr<Installation> installation;
    std::unique_ptr<AppContext> context;
    QString yearFolder;
    QString sharedTables;
};

// Compares each row's value in the column by QVariant equality and makes column 0 of the first
// match current. If nothing matches, it records a non-fatal failure and leaves the current row as
// it was, so the test goes on acting on that row.
void selectRow(QTableView *grid, int column, const QVariant &value)
{
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        if (grid->model()->index(row, column).data() == value) {
            grid->setCurrentIndex(grid->model()->index(row, 0));
            return;
        }
    ADD_FAILURE() << "no row with " << value.toString().toStdString();
}

} // namespace

// First use: no municipality yet. Choosing one stores it and imports its organs; an organ is
// changed and one typed by hand, and the file holds both.
TEST_F(RegisterWindowsTest, MunicipioChoosesTheMunicipalityAndKeepsTheOrgans)
{
    // With no municipality stored, the dialog shows kEscolhaMunicipio at once and only the
    // municipality combo is usable.
    open(QStringLiteral("NULL"));
    MunicipioDialog dialog(*context);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), RegisterMessages::kMunicipioCaption);
    ASSERT_TRUE(sawMessage(RegisterMessages::kEscolhaMunicipio));
    EXPECT_TRUE(dialog.municipios()->isEnabled());
    EXPECT_FALSE(dialog.confirmarButton()->isEnabled());

    const int fatima = dialog.municipios()->findText(QStringLiteral("34 - FÁTIMA DO SUL"));
    ASSERT_GE(fatima, 0);
    // Emitting activated runs the same slot as a user's pick: it stores 34 in CADCLI, fills the
    // grid with the municipality's 13 organs and writes the organ file to the year folder.
    emit dialog.municipios()->activated(fatima);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COD_MUNIC FROM CADCLI")).toInt(), 34);
    EXPECT_FALSE(dialog.municipios()->isEnabled()) << "the municipality is chosen once";
    EXPECT_EQ(dialog.grid()->model()->rowCount(), 13);
    ASSERT_FALSE(OrganFile::findIn(yearFolder).isEmpty());

    // Change the description of organ 2.
    selectRow(dialog.grid(), 2, 2);
    dialog.alterar();
    ASSERT_TRUE(dialog.editing());
    EXPECT_EQ(dialog.fecharButton()->text(), QStringLiteral("Cancela&r"));
    EXPECT_EQ(dialog.tipoCombo()->currentIndex(), 1) << "type 02 is the second entry";
    dialog.orgaoEdit()->setText(QStringLiteral("CÂMARA MUNICIPAL DE FÁTIMA DO SUL - MS"));
    dialog.confirmar();
    EXPECT_TRUE(sawMessage(RegisterMessages::kRegistroGravado));
    EXPECT_FALSE(dialog.editing());

    // A hand entry: a code in use is refused, a new one is stored with type 99.
    dialog.incluir();
    // Code 1 already belongs to an imported organ, so confirmar refuses with kCodOrgaoJaExiste and
    // stays in edit mode. The other typed fields are kept, so only the code is changed before the
    // retry.
    dialog.codOrgaoEdit()->setText(QStringLiteral("1"));
    dialog.orgaoEdit()->setText(QStringLiteral("SECRETARIA DE OBRAS"));
    // This combo entry is the type that is stored as code 99, "SECRETARIA MUNICIPAL", as the file
    // check below shows.
    dialog.tipoCombo()->setCurrentIndex(14);
    dialog.confirmar();
    EXPECT_TRUE(sawMessage(RegisterMessages::kCodOrgaoJaExiste));
    ASSERT_TRUE(dialog.editing());
    dialog.codOrgaoEdit()->setText(QStringLiteral("20"));
    dialog.confirmar();
    EXPECT_FALSE(dialog.editing());

    const OrganFile file = OrganFile::load(yearFolder);
    // 13 imported organs plus the hand entry make 14; editing organ 2 changed a row without adding
    // one.
    ASSERT_EQ(file.rows().size(), 14);
    // Looks a row up by municipality and organ code, and returns its index, or a negative value
    // when the row is missing.
    const int camara = file.findOrgan(34, 2);
    ASSERT_GE(camara, 0);
    EXPECT_EQ(file.rows().at(camara).value(QStringLiteral("Orgao")),
              QStringLiteral("CÂMARA MUNICIPAL DE FÁTIMA DO SUL - MS"));
    const int obras = file.findOrgan(34, 20);
    ASSERT_GE(obras, 0);
    EXPECT_EQ(file.rows().at(obras).value(QStringLiteral("CodTipoOrgao")), QStringLiteral("99"));
    EXPECT_EQ(file.rows().at(obras).value(QStringLiteral("TipoOrgao")),
              QStringLiteral("SECRETARIA MUNICIPAL"));

    // Deleting asks first; "No" keeps the row.
    interaction.answers = {false, true};
    selectRow(dialog.grid(), 2, 20);
    dialog.excluir();
    // Reloading from disk shows that excluir rewrites the file and does not just change the grid.
    EXPECT_EQ(OrganFile::load(yearFolder).rows().size(), 14);
    dialog.excluir();
    EXPECT_EQ(OrganFile::load(yearFolder).rows().size(), 13);
    EXPECT_TRUE(sawMessage(RegisterMessages::kRegistroExcluido));
}

// The entity window opens as a child of the main window; an organ is chosen, the entity saved
// and read back; a code in use and a failing save are refused and change nothing.
TEST_F(RegisterWindowsTest, EntidadeChoosesTheOrganAndSaves)
{
    // The extra SQL adds an exception and a before-update trigger that rejects CEP '00000-000',
    // which lets the test make a save fail inside the database. SET TERM switches the statement
    // terminator so the semicolons in the trigger body do not end it early.
    open(QStringLiteral("34"), QStringLiteral(R"(
CREATE EXCEPTION E_CEP 'CEP recusado';
SET TERM ^ ;
CREATE TRIGGER BU_TABEMPRESA_TEST FOR TABEMPRESA ACTIVE BEFORE UPDATE POSITION 10 AS
BEGIN
    IF (NEW.CEP = '00000-000') THEN EXCEPTION E_CEP;
END^
SET TERM ; ^
)"));
    // Builds the year folder's organ file for municipality 34 from the shared tables; without it
    // the window refuses to open, as EntidadeRefusesToOpenWithoutTheOrganFile shows.
    OrganFile::createForMunicipality(sharedTables, yearFolder, 34);

    WindowRegistry registry;
    registry.add(QStringLiteral("TFrmEntidade"),
                 [](AppContext &c, QWidget *parent) { return new EntidadeWindow(c, parent); });
    MainWindow main(*context, registry);
    ASSERT_TRUE(main.runStartupChecks());
    main.show();
    main.openWindow(QStringLiteral("TFrmEntidade"));
    ASSERT_EQ(main.mdiArea()->subWindowList().size(), 1);
    auto *window =
        qobject_cast<EntidadeWindow *>(main.mdiArea()->subWindowList().first()->widget());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(main.mdiArea()->subWindowList().first()->isMaximized());
    EXPECT_EQ(window->windowTitle(), RegisterMessages::kEntidadeCaption);

    // Column 0 holds the entity code; entity 2 has no CODAUDESP, so no organ type is shown.
    selectRow(window->grid(), 0, 2);
    EXPECT_EQ(window->typeLabel()->text(), RegisterMessages::kNenhumOrgao);
    window->alterar();
    ASSERT_TRUE(window->editing());
    EXPECT_EQ(window->organCombo()->count(), 13);

    // No organ, then an organ another entity uses.
    window->confirmar();
    EXPECT_TRUE(sawMessage(RegisterMessages::kOrgaoObrigatorio));
    // Choosing index 0 puts 1 in the empty unit field, so it is organ 1, which entity 1 already
    // holds; the save is refused and nothing is written.
    window->chooseOrgan(0);
    window->confirmar();
    EXPECT_TRUE(sawMessage(RegisterMessages::kOrgaoEmUso));
    EXPECT_TRUE(
        scalar(QStringLiteral("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 2")).isNull());

    // The legislature's organ; a CEP the database refuses: the save rolls back and the edit stays.
    EXPECT_EQ(window->field(QStringLiteral("COD_UNID"))->text(), QStringLiteral("1"))
        << "the empty unit took the organ code";
    // Clearing the unit lets the next organ choice fill it again, since the choice only fills an
    // empty unit.
    window->field(QStringLiteral("COD_UNID"))->clear();
    window->chooseOrgan(1);
    EXPECT_EQ(window->typeLabel()->text(), QStringLiteral("2 - PODER LEGISLATIVO"));
    EXPECT_EQ(window->field(QStringLiteral("COD_UNID"))->text(), QStringLiteral("2"));
    window->field(QStringLiteral("CGC"))->setText(QStringLiteral("04.000.000/0001-42"));
    // This CEP fires the trigger's exception: confirmar reports kErroGravar and stays in edit
    // mode, and CODAUDESP is still NULL, so the organ written in the same update was rolled back.
    window->field(QStringLiteral("CEP"))->setText(QStringLiteral("00000-000"));
    window->confirmar();
    EXPECT_TRUE(sawMessage(RegisterMessages::kErroGravar));
    ASSERT_TRUE(window->editing());
    EXPECT_TRUE(
        scalar(QStringLiteral("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 2")).isNull());

    // A CNPJ with wrong check digits is stored only when the person says so: "No" keeps the edit.
    window->field(QStringLiteral("CEP"))->setText(QStringLiteral("79700-000"));
    // Differs from the accepted "-42" document only in its last digits; the queued No keeps the
    // edit open and writes nothing.
    window->field(QStringLiteral("CGC"))->setText(QStringLiteral("04.000.000/0001-02"));
    interaction.answers = {false};
    window->confirmar();
    ASSERT_FALSE(interaction.questions.isEmpty());
    EXPECT_EQ(interaction.questions.last().text,
              RegisterMessages::cnpjInvalido(QStringLiteral("04.000.000/0001-02")));
    ASSERT_TRUE(window->editing());
    EXPECT_TRUE(
        scalar(QStringLiteral("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 2")).isNull());
    // Saved so the next save can be shown to ask no question.
    const qsizetype questionsBefore = interaction.questions.size();
    window->field(QStringLiteral("CGC"))->setText(QStringLiteral("04.000.000/0001-42"));
    window->balanceKindCombo()->setCurrentIndex(1); // "02" CAMARA MUNICIPAL
    window->confirmar();
    EXPECT_FALSE(window->editing());
    const ResultSet stored = Sql::select(
        context->database(),
        QStringLiteral("SELECT CGC, CEP, CODAUDESP, TIPO_TCE, COD_UNID, TIPO_TCE2 FROM TABEMPRESA "
                       "WHERE EMPRESA = 2"));
    EXPECT_EQ(interaction.questions.size(), questionsBefore) << "a valid CNPJ asks nothing";
    EXPECT_EQ(stored.text(QStringLiteral("CGC")), QStringLiteral("04.000.000/0001-42"));
    EXPECT_EQ(stored.text(QStringLiteral("CEP")), QStringLiteral("79700-000"));
    // Organ 2 gives CODAUDESP 2, the legislative type 2 shown by the label, and unit 2 from the
    // refilled field.
    EXPECT_EQ(stored.integer(QStringLiteral("CODAUDESP")), 2);
    EXPECT_EQ(stored.integer(QStringLiteral("TIPO_TCE")), 2);
    EXPECT_EQ(stored.integer(QStringLiteral("COD_UNID")), 2);
    EXPECT_EQ(stored.text(QStringLiteral("TIPO_TCE2")), QStringLiteral("02"));
    EXPECT_EQ(window->organCombo()->count(), 1) << "the chosen organ is left in the list";

    // An old document of the suite's table may be kept on purpose.
    window->alterar();
    // The queued Yes answers the document question, and the value is then read back as typed.
    window->field(QStringLiteral("CGC"))->setText(QStringLiteral("11.111.111/1111-11"));
    interaction.answers = {true};
    window->confirmar();
    EXPECT_FALSE(window->editing());
    EXPECT_EQ(scalar(QStringLiteral("SELECT CGC FROM TABEMPRESA WHERE EMPRESA = 2")).toString(),
              QStringLiteral("11.111.111/1111-11"));
}

// With the municipality stored, the window opens on its organs ready to be kept: the buttons
// work at once, and the fields show the current organ read-only, never greyed out.
TEST_F(RegisterWindowsTest, MunicipioOpensReadyToEdit)
{
    // Municipality 34 is already in CADCLI, so the dialog loads its 13 organs with no choice made.
    open(QStringLiteral("34"));
    MunicipioDialog dialog(*context);
    dialog.show();
    ASSERT_EQ(dialog.grid()->model()->rowCount(), 13);
    for (QPushButton *button :
         {dialog.incluirButton(), dialog.alterarButton(), dialog.excluirButton()})
        EXPECT_TRUE(button->isEnabled()) << button->text().toStdString();
    EXPECT_FALSE(dialog.confirmarButton()->isEnabled());
    EXPECT_FALSE(dialog.municipios()->isEnabled()) << "the municipality is already chosen";
    EXPECT_FALSE(dialog.codOrgaoEdit()->text().isEmpty()) << "the first organ is shown";
    // Fields stay enabled, so their text stays readable; line edits take no input until alterar or
    // incluir.
    for (QWidget *field : dialog.fields()) {
        EXPECT_TRUE(field->isEnabled());
        if (auto *edit = qobject_cast<QLineEdit *>(field)) {
            EXPECT_TRUE(edit->isReadOnly());
        }
    }

    // "Alterar": the organ's own fields take input; the municipality's stay read-only.
    dialog.alterar();
    ASSERT_TRUE(dialog.editing());
    EXPECT_FALSE(dialog.codOrgaoEdit()->isReadOnly());
    EXPECT_FALSE(dialog.orgaoEdit()->isReadOnly());
    // The first field belongs to the municipality and stays read-only during the edit; it must be
    // a line edit, since the cast result is used directly.
    EXPECT_TRUE(qobject_cast<QLineEdit *>(dialog.fields().first())->isReadOnly());
    EXPECT_FALSE(dialog.incluirButton()->isEnabled());
    EXPECT_TRUE(dialog.confirmarButton()->isEnabled());
    // Up from the organ code stays there: the municipality's fields above take no input.
    dialog.codOrgaoEdit()->setFocus();
    // Key events are sent straight to the widget: Up must not leave the organ code for the
    // read-only fields above it, and Return must move on to the organ name.
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(dialog.codOrgaoEdit(), &up);
    EXPECT_EQ(dialog.focusWidget(), dialog.codOrgaoEdit());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(dialog.codOrgaoEdit(), &enter);
    EXPECT_EQ(dialog.focusWidget(), dialog.orgaoEdit());
    // During an edit fechar cancels it and sets the fields back to read-only.
    dialog.fechar();
    EXPECT_FALSE(dialog.editing());
    EXPECT_TRUE(dialog.orgaoEdit()->isReadOnly());
}

// Esc abandons an edit, asking first when something was typed; in browse mode it closes the
// window. Enter moves to the next field that takes input.
TEST_F(RegisterWindowsTest, EscAsksBeforeAbandoningTypedInput)
{
    open(QStringLiteral("34"));
    AltOrgUnidDialog dialog(*context);
    dialog.show();
    using Field = OrganChangeRegister::Field;
    // Sends Escape to the given field, or to the dialog itself when target is null; that is the
    // browse-mode case, which closes the window.
    const auto pressEsc = [&dialog](QWidget *target) {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(target ? target : &dialog, &esc);
    };

    dialog.incluir();
    ASSERT_TRUE(dialog.editing());
    pressEsc(dialog.field(Field::OrgaoOri));
    EXPECT_FALSE(dialog.editing()) << "nothing typed: abandoned without a question";
    EXPECT_TRUE(interaction.questions.isEmpty());
    EXPECT_EQ(dialog.grid()->model()->rowCount(), 0);

    dialog.incluir();
    // Return on the origin organ moves focus to the origin unit, the next field that takes input.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    dialog.field(Field::OrgaoOri)->setFocus();
    QApplication::sendEvent(dialog.field(Field::OrgaoOri), &enter);
    EXPECT_EQ(dialog.focusWidget(), dialog.field(Field::UnidOri));
    dialog.field(Field::OrgaoOri)->setText(QStringLiteral("4"));
    // With something typed, Escape asks the abandon question; the queued No keeps the edit and the
    // typed "4".
    interaction.answers = {false};
    pressEsc(dialog.field(Field::OrgaoOri));
    ASSERT_EQ(interaction.questions.size(), 1);
    EXPECT_EQ(interaction.questions.first().text, RegisterWindow::abandonQuestion());
    ASSERT_TRUE(dialog.editing()) << "\"No\" keeps what was typed";
    EXPECT_EQ(dialog.field(Field::OrgaoOri)->text(), QStringLiteral("4"));

    // Yes abandons the edit: no row in the grid or the table, and the fields go back to read-only.
    interaction.answers = {true};
    pressEsc(dialog.field(Field::OrgaoOri));
    EXPECT_FALSE(dialog.editing());
    EXPECT_EQ(dialog.grid()->model()->rowCount(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM TCEMS_ALT_ORGAO")).toInt(), 0);
    EXPECT_TRUE(dialog.field(Field::OrgaoOri)->isReadOnly());

    ASSERT_TRUE(dialog.isVisible());
    pressEsc(nullptr);
    EXPECT_FALSE(dialog.isVisible());
}

// Municipality 34 is stored but no organ file is created in the year folder, so the window marks
// itself refused and reports kTipoOrgaoNaoDefinido.
TEST_F(RegisterWindowsTest, EntidadeRefusesToOpenWithoutTheOrganFile)
{
    open(QStringLiteral("34"));
    EntidadeWindow window(*context);
    window.show();
    EXPECT_TRUE(window.refused());
    EXPECT_TRUE(sawMessage(RegisterMessages::kTipoOrgaoNaoDefinido));
}

// A change is typed: the entity's organ and unit fill the origin, the key comes from the
// database, and the row is read back.
TEST_F(RegisterWindowsTest, AltOrgUnidStoresAChange)
{
    open(QStringLiteral("34"));
    AltOrgUnidDialog dialog(*context);
    int searches = 0;
    // Replaces the lookup used when the typed entity code is unknown; the stub counts its calls
    // and always returns entity 3 with organ 4 and unit 9, the same values as in kEntities.
    dialog.setEntitySearch([&searches]() -> std::optional<OrganChangeRegister::EntityInfo> {
        ++searches;
        return OrganChangeRegister::EntityInfo{3, QStringLiteral("FUNDO DE SAUDE"), 4, 9};
    });
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), RegisterMessages::kAltOrgUnidCaption);

    // The table is empty, so alterar is refused.
    dialog.alterar();
    EXPECT_TRUE(sawMessage(RegisterMessages::kNaoHaParaAlterar));

    using Field = OrganChangeRegister::Field;
    dialog.incluir();
    dialog.field(Field::Empresa)->setText(QStringLiteral("77")); // no such entity: search
    // Runs the leave-field handling directly; entity 77 does not exist, so the search runs once
    // and its result fills the code, the name and both origin fields.
    dialog.entityLeft();
    EXPECT_EQ(searches, 1);
    EXPECT_EQ(dialog.field(Field::Empresa)->text(), QStringLiteral("3"));
    EXPECT_EQ(dialog.entityName()->text(), QStringLiteral("FUNDO DE SAUDE"));
    EXPECT_EQ(dialog.field(Field::OrgaoOri)->text(), QStringLiteral("4"));
    EXPECT_EQ(dialog.field(Field::UnidOri)->text(), QStringLiteral("9"));

    dialog.confirmar();
    // The destination organ is still empty, so the save is refused.
    EXPECT_TRUE(sawMessage(RegisterMessages::kOrgaoDestinoObrigatorio));
    dialog.field(Field::OrgaoDest)->setText(QStringLiteral("5"));
    dialog.field(Field::UnidDest)->setText(QStringLiteral("10"));
    dialog.field(Field::DataInicio)->setText(QStringLiteral("01/04/2015"));
    dialog.field(Field::DataFim)->setText(QStringLiteral("31/03/2015"));
    dialog.justificativaEdit()->setText(QStringLiteral("REORGANIZAÇÃO"));
    dialog.confirmar();
    // An end date before the start date is refused and the edit stays open for the fix.
    EXPECT_TRUE(sawMessage(RegisterMessages::kDataFimAnterior));
    ASSERT_TRUE(dialog.editing());
    dialog.field(Field::DataFim)->setText(QStringLiteral("31/12/2015"));
    dialog.confirmar();
    EXPECT_FALSE(dialog.editing());

    // The grid shows the dates as dd/MM/yyyy whatever the locale, and gives the reason the
    // width the short codes leave.
    QTableView *grid = dialog.grid();
    ASSERT_EQ(grid->model()->rowCount(), 1);
    // Sized before fit, so the columns are spread over a known viewport width.
    dialog.resize(1000, 600);
    GridColumns::fit(grid);
    auto *delegate = qobject_cast<QStyledItemDelegate *>(grid->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    // Column 6 is the start date; with the C locale it still shows as dd/MM/yyyy, so the format
    // comes from the delegate and not from the locale.
    EXPECT_EQ(delegate->displayText(grid->model()->index(0, 6).data(), QLocale::c()),
              QStringLiteral("01/04/2015"));
    EXPECT_EQ(grid->model()->headerData(8, Qt::Horizontal).toString(),
              QStringLiteral("Justificativa"));
    int used = 0;
    for (int column = 0; column < grid->model()->columnCount(); ++column)
        if (!grid->isColumnHidden(column))
            used += grid->columnWidth(column);
    // The visible columns must fill the viewport within 2 pixels, and the justification column (8)
    // must be wider than the code column (1).
    EXPECT_NEAR(used, grid->viewport()->width(), 2) << "no gap and no sideways scrolling";
    EXPECT_GT(grid->columnWidth(8), grid->columnWidth(1));

    const ResultSet rows = Sql::select(
        context->database(),
        QStringLiteral("SELECT ID, EMPRESA, ORGAO_ORI, UNID_ORI, ORGAO_DEST, UNID_DEST, "
                       "DATA_INICIO, DATA_FIM, JUSTIFICATIVA FROM TCEMS_ALT_ORGAO"));
    ASSERT_EQ(rows.size(), 1);
    // The key comes from the database, so only a positive value is checked.
    EXPECT_GT(rows.integer(QStringLiteral("ID")), 0);
    EXPECT_EQ(rows.integer(QStringLiteral("EMPRESA")), 3);
    EXPECT_EQ(rows.integer(QStringLiteral("ORGAO_ORI")), 4);
    EXPECT_EQ(rows.integer(QStringLiteral("UNID_ORI")), 9);
    EXPECT_EQ(rows.integer(QStringLiteral("UNID_DEST")), 10);
    EXPECT_EQ(rows.date(QStringLiteral("DATA_INICIO")), QDate(2015, 4, 1));
    EXPECT_EQ(rows.text(QStringLiteral("JUSTIFICATIVA")), QStringLiteral("REORGANIZAÇÃO"));

    // Change it, then delete it.
    dialog.alterar();
    dialog.field(Field::UnidDest)->setText(QStringLiteral("11"));
    dialog.confirmar();
    EXPECT_EQ(scalar(QStringLiteral("SELECT UNID_DEST FROM TCEMS_ALT_ORGAO")).toInt(), 11);
    // Yes to the delete question, so excluir removes the only row.
    interaction.answers = {true};
    dialog.excluir();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM TCEMS_ALT_ORGAO")).toInt(), 0);
}
