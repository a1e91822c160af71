// The submission, document and counter windows on a real installation: February recorded in
// "Controle de Envios" lets "Confirmar" of March pass its previous-month check; documents and
// counters are corrected in their grids.

#include "../sicom/PreCheckTestSupport.h"
#include "Installation.h"

#include "app/AppContext.h"
#include "app/WindowRegistry.h"
#include "app/registers/CadTceEnvioWindow.h"
#include "app/registers/ControleDocumentoDialog.h"
#include "app/registers/ControleTceDialog.h"
#include "data/Sql.h"
#include "registers/SubmissionMessages.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

namespace M = SubmissionMessages;

// Rows added to the pre-check base fixture: one commitment with a "RECIBO" entry numbered
// 1500000003 and a "NOTA FISCAL" entry of -100 in March, an invoice for that second entry, a
// counter of 1500000003 starting in month 3, and the schema number set to 7350.
const char *const kDocuments = R"(
INSERT INTO DESPES (PKEMP, NEMPG, FICHA) VALUES (100, 7, 10);
INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, DOC, NUMERODOC)
    VALUES (100, 1, '05.03.2015', 150, 'RECIBO', 1500000003);
INSERT INTO VIEWLIQ (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, DOC)
    VALUES (100, 2, 1, '20.03.2015', -100, 'NOTA FISCAL');
INSERT INTO NOTA (PKEMP, NUMSUB, NOTA, SERIE, DTLAN) VALUES (100, 2, '4410', '1', '20.03.2015');
INSERT INTO TCE_CONTROLE (UF, EMPRESA, ANO, TIPO_CONTROLE, CONTROLE, MES_INICIO)
    VALUES ('MS', 1, 2015, 'RECIBO', 1500000003, 3);
UPDATE VERSAO SET NROSCRIPT = 7350;
)";

// Each test gets its own installation, built from the fixture SQL, and a context connected to it
// in the constructor. Every window and check then works on that one database, and the windows'
// messages go to interaction, whose answers a test can preset.
class SubmissionWindowsTest : public ::testing::Test
{
protected:
    SubmissionWindowsTest() : installation(preCheckBaseFixture() + QString::fromUtf8(kDocuments))
    {
        const Settings settings(installation.iniPath());
        context = std::make_unique<AppContext>(settings, installation.programDir(), interaction,
                                               QStringLiteral("submission-windows-test"));
        // Connecting here means that windows built in the tests find the database already open; no
        // startup checks are run.
        context->connect();
    }

    // Matches by prefix, so a test can look for a message whose tail varies; every message
    // recorded so far is searched, so a text seen earlier in the test still counts.
    bool sawMessage(const QString &text) const
    {
        for (const RecordingObserver::Message &message : interaction.messages)
            if (message.text.startsWith(text))
                return true;
        return false;
    }
    QVariant scalar(const QString &sql) { return Sql::scalar(context->database(), sql); }

    // "Confirmar" of the generation window for a month of the executive, on this installation.
    PreChecks::Result confirmMonth(const QString &monthEntry)
    {
        // The folders live under the fixture's temporary directory and are made on every call;
        // mkpath also succeeds when a folder already exists, so repeated calls work.
        const QString pastaD = dir.filePath(QStringLiteral("ARQ2015"));
        const QString pastaTD = dir.filePath(QStringLiteral("TABELAS"));
        const QString saida = dir.filePath(QStringLiteral("saida"));
        for (const QString &folder : {pastaD, pastaTD, saida})
            QDir().mkpath(folder);
        writeCompatibilityTable(pastaTD + QStringLiteral("/TCEMS_VALIDA_FONTE_REC.XML"));
        // A fresh run state, observer and error log for each call keep the checks' own messages
        // out of interaction, so sawMessage sees only what the windows say.
        RunState state;
        RecordingObserver observer;
        ErrorLog log{state, observer, dir.filePath(QStringLiteral("LOG_ERROS.XML")), pastaTD};
        PreChecks checks({context->database(), pastaD, pastaTD, {}}, state, log, observer);
        PreChecks::Inputs inputs;
        // These settings are the same on every call; only the month entry varies.
        inputs.settings.comboTipo = 1;
        inputs.settings.caminho = saida + QLatin1Char('/');
        inputs.settings.edtOrgao = QStringLiteral("01");
        inputs.settings.edtUnidade = QStringLiteral("01");
        inputs.entityEntry = QStringLiteral("0001 - PREFEITURA MUNICIPAL");
        inputs.monthEntry = monthEntry;
        return checks.Confirmar(inputs);
    }

    // interaction is declared before context, which is built with it, so on destruction the
    // context goes first while the observer is still alive.
    QTemporaryDir dir;
    RecordingObserver interaction;
    Installation installation;
    std::unique_ptr<AppContext> context;
};

TEST_F(SubmissionWindowsTest, RecordingFebruaryLetsMarchPassThePreCheck)
{
    // The baseline: before anything is recorded, March stops because February was not sent.
    EXPECT_EQ(confirmMonth(QStringLiteral("03 - MARÇO")).reason,
              PreChecks::StopReason::PreviousMonthNotSent);

    CadTceEnvioWindow window(*context);
    window.show();
    EXPECT_EQ(window.windowTitle(), M::kEnvioCaption);
    EXPECT_EQ(window.entityCombo()->count(), 2);
    EXPECT_EQ(window.entityCombo()->itemText(0), QStringLiteral("0001 - PREFEITURA MUNICIPAL"));
    EXPECT_FALSE(window.incluirButton()->isEnabled()) << "no entity chosen yet";

    ASSERT_TRUE(window.chooseEntity(1));
    // The fixture already holds one row, January.
    EXPECT_EQ(window.model()->rowCount(), 1) << "January of the fixture";
    EXPECT_EQ(window.status()->text(), M::registrosEncontrados(1));

    window.incluir();
    ASSERT_EQ(window.mode(), RegisterWindow::Mode::Inserting);
    EXPECT_EQ(window.anoEdit()->text(), QStringLiteral("2015")) << "the installation's year";
    EXPECT_EQ(window.entityName()->text(), QStringLiteral("PREFEITURA MUNICIPAL"));
    EXPECT_FALSE(window.entityCombo()->isEnabled());

    // A month typed as 13 is refused and emptied.
    window.mesEdit()->setText(QStringLiteral("13"));
    // monthLeft stands in for leaving the field, which is when the month is validated.
    window.monthLeft();
    EXPECT_TRUE(sawMessage(M::kMesInvalido));
    EXPECT_TRUE(window.mesEdit()->text().isEmpty());

    window.mesEdit()->setText(QStringLiteral("2"));
    window.dataEdit()->setDate(QDate(2015, 3, 9));
    // Saving February dated 9 March grows the grid from 1 to 2 rows, and the date is read back
    // from TCE_ENVIO.
    window.confirmar();
    ASSERT_FALSE(window.editing());
    EXPECT_EQ(window.model()->rowCount(), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT DTENVIO FROM TCE_ENVIO WHERE EMPRESA = 1 AND MES = 2"))
                  .toDate(),
              QDate(2015, 3, 9));

    // The same Confirmar as at the start, now with February stored; if it is not ready, its
    // message is printed.
    const PreChecks::Result march = confirmMonth(QStringLiteral("03 - MARÇO"));
    EXPECT_NE(march.reason, PreChecks::StopReason::PreviousMonthNotSent);
    EXPECT_TRUE(march.ready()) << march.message.toStdString();

    // A stored row keeps its year and month: only the date changes.
    window.alterar();
    ASSERT_EQ(window.mode(), RegisterWindow::Mode::Changing);
    EXPECT_TRUE(window.anoEdit()->isReadOnly());
    EXPECT_TRUE(window.mesEdit()->isReadOnly());
    window.dataEdit()->setDate(QDate(2015, 3, 12));
    window.confirmar();
    // Still two rows after the change, so alterar updated the existing row instead of adding one.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM TCE_ENVIO WHERE EMPRESA = 1")).toInt(),
              2);

    // Recording February again is refused with the reason, and nothing changes.
    window.incluir();
    window.mesEdit()->setText(QStringLiteral("2"));
    window.confirmar();
    // The refused insert keeps the editor open; fechar abandons it before the delete.
    EXPECT_TRUE(window.editing()) << "the refused row stays open";
    // The expected text is the save-error prefix followed by the duplicate reason for month 2 of
    // 2015.
    EXPECT_TRUE(sawMessage(M::kErroSalvar + M::envioJaRegistrado(2, 2015)));
    window.fechar();

    // Deleting asks first and says so.
    interaction.answers = {true};
    const int rows = window.model()->rowCount();
    window.excluir();
    EXPECT_TRUE(sawMessage(M::kEnvioExcluido));
    EXPECT_EQ(window.model()->rowCount(), rows - 1);
}

TEST_F(SubmissionWindowsTest, WindowsJoinTheMainWindow)
{
    // The standard registry is expected to know both windows by these names.
    const WindowRegistry registry = WindowRegistry::standard();
    EXPECT_TRUE(registry.contains(QStringLiteral("TFrmCadTceEnvio")));
    EXPECT_TRUE(registry.contains(QStringLiteral("TFrmControleDocumento")));
}

TEST_F(SubmissionWindowsTest, DocumentsAndCountersAreCorrectedInTheGrid)
{
    ControleDocumentoDialog dialog(*context);
    EXPECT_EQ(dialog.windowTitle(), M::kDocumentoCaption);
    ASSERT_TRUE(dialog.chooseEntity(1));
    ASSERT_TRUE(dialog.chooseKind(QStringLiteral("RECIBO")));
    // The last kind in the combo is the annulled-invoice entry used later in this test.
    EXPECT_EQ(dialog.kindCombo()->itemText(dialog.kindCombo()->count() - 1), M::kNfAnulada);
    // With no month chosen, the search is refused and asks for a period.
    EXPECT_FALSE(dialog.buscar());
    EXPECT_TRUE(sawMessage(M::kEscolherPeriodo));

    // The fixture has no entries in April, so nothing is listed.
    dialog.chooseMonth(4);
    EXPECT_FALSE(dialog.buscar());
    EXPECT_TRUE(sawMessage(M::kNadaAListar));

    // March holds exactly one RECIBO entry, the one numbered 1500000003.
    dialog.chooseMonth(3);
    ASSERT_TRUE(dialog.buscar());
    ASSERT_EQ(dialog.model()->rowCount(), 1);
    EXPECT_EQ(dialog.grid()->currentIndex().column(), 5) << "the number is ready to be typed";
    EXPECT_TRUE(dialog.grid()->selectionModel()->isRowSelected(0, {}));
    EXPECT_FALSE(dialog.model()->item(0, 1)->isEditable()) << "the key is not typed";
    // A non-numeric number makes the save fail, and the message names row 1 and the text typed.
    dialog.model()->item(0, 5)->setText(QStringLiteral("abc"));
    EXPECT_FALSE(dialog.salvar());
    EXPECT_TRUE(sawMessage(M::numeroInvalido(1, QStringLiteral("abc"))));
    // A valid number in column 5 and "B" in column 6 save, and VIEWLIQ then holds 1500000004.
    dialog.model()->item(0, 5)->setText(QStringLiteral("1500000004"));
    dialog.model()->item(0, 6)->setText(QStringLiteral("B"));
    ASSERT_TRUE(dialog.salvar());
    EXPECT_TRUE(sawMessage(M::kRegistroGravado));
    EXPECT_EQ(scalar(QStringLiteral("SELECT NUMERODOC FROM VIEWLIQ WHERE PKEMP = 100 AND "
                                    "NUMSUB = 1"))
                  .toLongLong(),
              1500000004LL);

    // Switching to the annulled-invoice kind lists the invoice row instead; its column 6 is stored
    // as NUMERODOC_TCE.
    ASSERT_TRUE(dialog.chooseKind(M::kNfAnulada));
    ASSERT_TRUE(dialog.buscar());
    ASSERT_TRUE(dialog.listingInvoices());
    ASSERT_EQ(dialog.model()->rowCount(), 1);
    dialog.model()->item(0, 6)->setText(QStringLiteral("77"));
    ASSERT_TRUE(dialog.salvar());
    EXPECT_TRUE(sawMessage(M::kNfGravada));
    EXPECT_EQ(scalar(QStringLiteral("SELECT NUMERODOC_TCE FROM NOTA")).toLongLong(), 77);

    // "Controle": the counter below the numbers given is refused and stays in the grid.
    bool opened = false;
    // controle() calls the hook set here, so the test only records that it was called and builds
    // the counter dialog itself.
    dialog.setCounterWindow([&opened] { opened = true; });
    dialog.controle();
    EXPECT_TRUE(opened);
    ControleTceDialog counters(*context);
    EXPECT_EQ(counters.windowTitle(), M::kContadorCaption);
    ASSERT_TRUE(counters.chooseEntity(1));
    ASSERT_EQ(counters.model()->rowCount(), 1);
    counters.model()
        ->item(0, ControleTceDialog::ColControle)
        ->setText(QStringLiteral("1500000002"));
    // The failed save keeps the typed value in the grid and leaves the stored 1500000003
    // unchanged.
    EXPECT_FALSE(counters.salvar());
    EXPECT_TRUE(sawMessage(M::kErroGravar));
    EXPECT_EQ(counters.model()->item(0, ControleTceDialog::ColControle)->text(),
              QStringLiteral("1500000002"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT CONTROLE FROM TCE_CONTROLE")).toLongLong(),
              1500000003LL);
    counters.model()
        ->item(0, ControleTceDialog::ColControle)
        ->setText(QStringLiteral("1500000010"));
    // A higher value, 1500000010, is accepted and replaces the stored counter.
    EXPECT_TRUE(counters.salvar());
    EXPECT_EQ(scalar(QStringLiteral("SELECT CONTROLE FROM TCE_CONTROLE")).toLongLong(),
              1500000010LL);
}

// The three windows fit the smallest screen the program supports (1024x768). With
// SICOM_SCREENSHOT_DIR set, the screen is also saved with each window on it (run under Xvfb with
// QT_QPA_PLATFORM=xcb); SICOM_SCREENSHOT_INI names another installation to show (the demo).
TEST_F(SubmissionWindowsTest, WindowsFitTheSmallestScreen)
{
    // other owns the alternate context so that it lives for the whole test; shown stays on the
    // fixture's context unless the variable is set.
    std::unique_ptr<AppContext> other;
    AppContext *shown = context.get();
    if (const QString ini = qEnvironmentVariable("SICOM_SCREENSHOT_INI"); !ini.isEmpty()) {
        other = std::make_unique<AppContext>(Settings(ini), installation.programDir(), interaction,
                                             QStringLiteral("submission-windows-shots"));
        other->connect();
        shown = other.get();
    }
    const QString shots = qEnvironmentVariable("SICOM_SCREENSHOT_DIR");
    // The screen size is used only in the names of the saved files.
    const QSize screen = QGuiApplication::primaryScreen()->size();
    int shot = 0;
    const auto check = [&](QWidget &window, const char *name) {
        window.show();
        // Processing events lets the window be laid out and framed before its frame geometry is
        // measured against 1024x768.
        QApplication::processEvents();
        EXPECT_LE(window.frameGeometry().width(), 1024) << name;
        EXPECT_LE(window.frameGeometry().height(), 768) << name;
        if (shots.isEmpty())
            return;
        // Grabbing window 0 takes the whole screen; if that gives a null pixmap, the widget alone
        // is grabbed instead.
        QPixmap pixmap = QGuiApplication::primaryScreen()->grabWindow(0);
        if (pixmap.isNull())
            pixmap = window.grab();
        // With a screen 1024 wide, for example, the first file is "w1024-01-controle-envios.png";
        // the counter is zero-padded to two digits.
        const QString file = QStringLiteral("%1/w%2-%3-%4.png")
                                 .arg(shots)
                                 .arg(screen.width())
                                 .arg(++shot, 2, 10, QLatin1Char('0'))
                                 .arg(QString::fromLatin1(name));
        EXPECT_TRUE(pixmap.save(file)) << file.toStdString();
    };

    {
        CadTceEnvioWindow window(*shown);
        window.chooseEntity(1);
        check(window, "controle-envios");
        window.incluir();
        check(window, "controle-envios-incluir");
        // The open insert is abandoned before the window is destroyed.
        window.fechar();
    }
    {
        ControleDocumentoDialog dialog(*shown);
        dialog.chooseEntity(1);
        dialog.chooseKind(QStringLiteral("RECIBO"));
        dialog.chooseMonth(3);
        dialog.buscar();
        check(dialog, "controle-documentos");
        // The same dialog is captured a second time after switching to the annulled-invoice kind.
        dialog.chooseKind(M::kNfAnulada);
        dialog.buscar();
        check(dialog, "controle-documentos-nf-anulada");
    }
    {
        ControleTceDialog dialog(*shown);
        dialog.chooseEntity(1);
        check(dialog, "controle-tce");
    }
}

} // namespace
