// The fund-source windows on a real installation: the main window's "Fonte Recurso" opens the
// correction list, F2/F3/F4 fill the wrong parts (red until chosen, green after) and "Confirmar"
// writes them; the balance-sheet links are stored per balance type; the detail register keeps
// its built-in pair.

#include "../sicom/PreCheckTestSupport.h"
#include "Installation.h"

#include "app/AppContext.h"
#include "app/ButtonTable.h"
#include "app/WindowRegistry.h"
#include "app/registers/CadVinculoDialog.h"
#include "app/registers/ConfigFonteRecursoWindow.h"
#include "app/registers/ConfigVinculoDialog.h"
#include "app/registers/PesqVinculoDialog.h"
#include "data/Sql.h"
#include "registers/FundSourceMessages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

namespace M = FundSourceMessages;

// Seeds the installation's database with one expense (DESDIS/DESORC, ficha 20) and one revenue
// deduction (RECDIS, ficha 2) whose fund-source parts the correction list must offer. It then
// builds a connected AppContext over that database and writes the compatibility table into the TD
// folder. The tests drive the windows through key presses and a chooser callback instead of
// dialogs, and then read the database back with scalar queries.
const char *const kSources = R"(
INSERT INTO DESDIS (FICHA, EMPRESA, CATEC, FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO)
VALUES (20, 1, '3.3.90.30', '3', '00', '000', '000');
INSERT INTO DESORC (FICHA, EMPRESA, FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO)
VALUES (20, 1, '3', '00', '000', '000');
INSERT INTO RECDIS (FICHA, EMPRESA, COD_MS, EXTRA, FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO)
VALUES (2, 1, '911180111', 'N', '1', '18', '499', '001');
INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC) VALUES ('00', 'Recursos Ordinários');
UPDATE VERSAO SET NROSCRIPT = 7350;
)";

class FundSourceWindowsTest : public ::testing::Test
{
protected:
    // Order matters here: the installation must exist before its ini file is read, and the context
    // must be connected before the TD path is used and the tests query through it. The folder is
    // created first so the compatibility table can be written into it.
    FundSourceWindowsTest() : installation(preCheckBaseFixture() + QString::fromUtf8(kSources))
    {
        const Settings settings(installation.iniPath());
        context = std::make_unique<AppContext>(settings, installation.programDir(), interaction,
                                               QStringLiteral("fund-source-windows-test"));
        context->connect();
        const QString pastaTD = context->settings().CaminhoDB(QStringLiteral("TD"));
        QDir().mkpath(pastaTD);
        writeCompatibilityTable(pastaTD + QStringLiteral("/TCEMS_VALIDA_FONTE_REC.XML"));
    }

    // Only the texts are kept, so comparisons ignore each message's title and kind.
    QStringList messages() const
    {
        QStringList texts;
        for (const RecordingObserver::Message &m : interaction.messages)
            texts << m.text;
        return texts;
    }
    // The value is trimmed so that any spaces stored around it do not make the comparisons fail.
    QString text(const QString &sql)
    {
        return Sql::scalar(context->database(), sql).toString().trimmed();
    }

    // interaction is declared before context, so it is built before the context that receives it
    // and destroyed after it.
    RecordingObserver interaction;
    Installation installation;
    std::unique_ptr<AppContext> context;
};

// sendEvent delivers the key press at once, so its effect can be checked on the very next line.
void press(QWidget *widget, int key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

TEST_F(FundSourceWindowsTest, CorrectionListFromTheMainWindowButtonToTheDatabase)
{
    // The hints of the generation's checks say Configurações > Fonte Recurso: that button opens
    // this window, and "Vínculo com o B.G." its balance-sheet links.
    const ButtonTable::Button *button = ButtonTable::find(QStringLiteral("TFrmConfigFonteRecurso"));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->group, ButtonTable::kGroupConfig);
    const WindowRegistry registry = WindowRegistry::standard();
    std::unique_ptr<QWidget> opened(
        registry.factory(QStringLiteral("TFrmConfigFonteRecurso"))(*context, nullptr));
    auto *window = qobject_cast<ConfigFonteRecursoWindow *>(opened.get());
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), M::kConfigFonteCaption);
    std::unique_ptr<QWidget> links(
        registry.factory(QStringLiteral("TFrmConfigVinculo"))(*context, nullptr));
    EXPECT_TRUE(qobject_cast<ConfigVinculoDialog *>(links.get()));

    // Two items: the expense's group, the deduction's detail (5XX only).
    QStandardItemModel *model = window->model();
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->item(0, ConfigFonteRecursoWindow::ColTipo)->text(), QStringLiteral("DESPESA"));
    EXPECT_EQ(model->item(1, ConfigFonteRecursoWindow::ColCategoria)->text(),
              QStringLiteral("91118.01.11"));

    using Part = ConfigFonteRecursoWindow::Part;
    QList<std::pair<Part, QString>> asked;
    // The chooser replaces the interactive picker. It records each part and ficha it is asked
    // about, answers ["502", "003"] for the detail, and answers ["1"] for any other part. Traced
    // through: F2 on the expense turns its group into "1", and F4 on the deduction gives the
    // VINGRUPO || VINCODIGO value "502003" read back below.
    window->setChooser([&](Part part, const FundSourceItem &item) -> std::optional<QStringList> {
        asked.append({part, item.ficha});
        if (part == Part::Detalhamento)
            return QStringList{QStringLiteral("502"), QStringLiteral("003")};
        return QStringList{QStringLiteral("1")};
    });
    window->show();
    QTableView *grid = window->grid();
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 0));
    press(grid, Qt::Key_F4); // the expense's detail is right: nothing asked
    EXPECT_TRUE(asked.isEmpty());
    QStandardItem *group = model->item(0, ConfigFonteRecursoWindow::ColGrupo);
    EXPECT_EQ(group->background().color(), QColor(0xff, 0x80, 0x80));
    // F2 asks once for the expense's group, so after this press asked holds one entry.
    press(grid, Qt::Key_F2);
    EXPECT_EQ(group->text(), QStringLiteral("1"));
    EXPECT_EQ(group->background().color(), QColor(0xb8, 0xf0, 0xb8));

    // The search box keeps the matching categories; the grid may be ordered by a title.
    window->searchBox()->setText(QStringLiteral("91118"));
    ASSERT_EQ(grid->model()->rowCount(), 1);
    grid->setCurrentIndex(grid->model()->index(0, 0));
    press(grid, Qt::Key_F4);
    EXPECT_EQ(model->item(1, ConfigFonteRecursoWindow::ColSubDetalhamento)->text(),
              QStringLiteral("003"));
    // The count is two: F2 on the expense plus F4 on the deduction. The earlier F4 on the expense
    // asked nothing.
    EXPECT_EQ(asked.size(), 2);

    interaction.messages.clear();
    ASSERT_TRUE(window->confirmar());
    EXPECT_EQ(messages(), QStringList{M::kAtualizacaoEfetuada});
    EXPECT_EQ(text(QStringLiteral("SELECT FONGRUPO FROM DESORC WHERE FICHA = 20")),
              QStringLiteral("1"));
    EXPECT_EQ(text(QStringLiteral("SELECT VINGRUPO || VINCODIGO FROM RECDIS WHERE FICHA = 2")),
              QStringLiteral("502003"));
    // Once the wrong parts are written, rebuilding the list finds nothing left to correct.
    EXPECT_EQ(model->rowCount(), 0) << "the list is built again";
}

TEST_F(FundSourceWindowsTest, BalanceLinksAndDetailRegisters)
{
    ConfigVinculoDialog links(*context);
    links.chooseBalance(QStringLiteral("ANEXO 14C"));
    QTableWidget *grid = links.grid();
    ASSERT_EQ(grid->rowCount(), 3); // 0.00 catch-all, 1.00, 3.00 of expense 20
    EXPECT_EQ(grid->item(0, 2)->text(), QStringLiteral("Sem Especificação"));
    // Row 1 is the 1.00 source. The link is stored under the balance type together with FONGRUPO
    // '1' and FONCODIGO '00', as the query below reads it.
    links.setVinculo(1, QStringLiteral("11Receitas de Impostos e de Transferência de Impostos - "
                                       "Educação"));
    ASSERT_TRUE(links.gravar());
    EXPECT_EQ(text(QStringLiteral("SELECT VINCULO FROM CADVINCULO_FR_BG_MS WHERE BALANCO = "
                                  "'ANEXO 14C' AND FONGRUPO = '1' AND FONCODIGO = '00'")),
              QStringLiteral("11Receitas de Impostos e de Transferência de Impostos - Educação"));
    // Switching to another balance type reloads the grid, and the link saved for ANEXO 14C does
    // not appear here.
    links.chooseBalance(QStringLiteral("ANEXO 13"));
    EXPECT_EQ(grid->rowCount(), 2);
    EXPECT_TRUE(links.vinculo(0).isEmpty());

    // The detail register creates the built-in pair and keeps what identifies it.
    CadVinculoDialog register_(*context);
    ASSERT_EQ(register_.tree()->topLevelItemCount(), 1);
    EXPECT_EQ(register_.tree()->topLevelItem(0)->child(0)->text(0),
              QStringLiteral("001 001   Recurso Próprio Município"));
    interaction.messages.clear();
    // Editing the built-in pair shows kVinculoInterno and locks both the name and the type.
    // cancelar then leaves edit mode before a new record is inserted.
    register_.alterar();
    EXPECT_EQ(messages(), QStringList{M::kVinculoInterno});
    EXPECT_TRUE(register_.nomeEdit()->isReadOnly());
    EXPECT_FALSE(register_.tipoCombo()->isEnabled());
    register_.cancelar();

    register_.inserir();
    register_.grupoEdit()->setText(QStringLiteral("1"));
    register_.codigoEdit()->setText(QStringLiteral("2"));
    register_.nomeEdit()->setText(QStringLiteral("Outros"));
    interaction.messages.clear();
    // Group, code and name alone are refused: the type is also required. It is then chosen by its
    // item data "O".
    EXPECT_FALSE(register_.confirmar());
    EXPECT_EQ(messages(), QStringList{M::kTipoObrigatorio});
    register_.tipoCombo()->setCurrentIndex(register_.tipoCombo()->findData(QStringLiteral("O")));
    ASSERT_TRUE(register_.confirmar());
    EXPECT_EQ(register_.tree()->topLevelItem(0)->childCount(), 2);

    // The detail search of the correction: a criterion nothing matches says so.
    interaction.messages.clear();
    // The criterion is passed already quoted, and the same text appears inside the "no compatible
    // detail" message.
    PesqVinculoDialog search(*context, PesqVinculoDialog::Use::Correction, QStringLiteral("'014'"));
    EXPECT_EQ(messages(), QStringList{M::nenhumVinculoCompativel(QStringLiteral("'014'"))});
    PesqVinculoDialog reports(*context, PesqVinculoDialog::Use::Reports);
    // In reports mode, choosing the first top-level item yields the built-in pair's group and
    // code, "001" and "001".
    reports.tree()->setCurrentItem(reports.tree()->topLevelItem(0));
    ASSERT_TRUE(reports.choose());
    EXPECT_EQ(reports.vingrupo() + reports.vincodigo(), QStringLiteral("001001"));
}
