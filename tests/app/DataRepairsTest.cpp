#include "Installation.h"

#include "app/AppContext.h"
#include "app/MainWindow.h"
#include "data/Sql.h"
#include "sicom/DataRepairs.h"
#include "sicom/RecordingObserver.h"

#include <QMdiArea>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Entity 2 has no COD_UNID, so it is the one the unit repair touches. Extra 10 carries a legacy
// classification (type 1, subtype 3), and extra 11 carries none.
const char *const kFixture = R"(
INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, COD_UNID) VALUES (1, 'PREFEITURA', 1, 2);
INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, COD_UNID) VALUES (2, 'CAMARA', 3, NULL);
INSERT INTO EXTRA (EXTRA, EMPRESA, TIPO_TCE, SUBTIPO_TCE) VALUES (10, 1, 1, 3);
INSERT INTO EXTRA (EXTRA, EMPRESA, TIPO_TCE, SUBTIPO_TCE) VALUES (11, 1, NULL, NULL);
)";

qint64 count(const QSqlDatabase &db, const char *sql)
{
    // Returns the first column of the first row as an integer, used for counts and for single
    // stored values alike.
    return Sql::scalar(db, QString::fromLatin1(sql)).toLongLong();
}

} // namespace

// Opening "Gerar TXT" twice on an empty TIPO_EXTRA seeds it only the first time; the legacy
// classification becomes a link; an entity without unit code takes its organ code.
TEST(DataRepairsTest, GerarTxtSeedsTheClassificationOnce)
{
    // The client rows come first, followed by this test's entities and extras.
    Installation installation(clientFixture() + QString::fromLatin1(kFixture));
    installation.writeToolVersion(QStringLiteral("8.0.0.157"));
    RecordingObserver interaction;
    AppContext context(Settings(installation.iniPath()), installation.programDir(), interaction,
                       QStringLiteral("repairs-test"));
    WindowRegistry registry;
    int opened = 0;
    // The factory only counts how often the window is created and returns a bare widget, so the
    // repairs are what is tested.
    registry.add(QStringLiteral("TFrmGeraSicom"), [&opened](AppContext &, QWidget *) {
        ++opened;
        return new QWidget;
    });
    MainWindow window(context, registry);
    ASSERT_TRUE(window.runStartupChecks());
    const QSqlDatabase db = context.database();
    // TCEMS_TIPOEXTRA is the source copied into TIPO_EXTRA; it must have rows, or the later
    // equality checks would prove nothing.
    const qint64 court = count(db, "SELECT COUNT(*) FROM TCEMS_TIPOEXTRA");
    ASSERT_GT(court, 0);

    QPushButton *gerar = window.button(QStringLiteral("TFrmGeraSicom"));
    ASSERT_TRUE(gerar && gerar->isEnabled());
    gerar->click();
    // The first opening copies every source row, with no CODDESDSUBTIPO set in any of them.
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM TIPO_EXTRA"), court);
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM TIPO_EXTRA WHERE CODDESDSUBTIPO IS NOT NULL"), 0);
    const ResultSet extra = Sql::select(
        db, QStringLiteral("SELECT E.EXTRA, T.CODTIPO, T.CODSUBTIPO, E.TIPO_TCE, E.SUBTIPO_TCE "
                           "FROM EXTRA E LEFT JOIN TIPO_EXTRA T ON T.CODIGO = E.COD_TIPOEXTRA "
                           "ORDER BY E.EXTRA"));
    ASSERT_EQ(extra.size(), 2);
    // Extra 10 now links to a TIPO_EXTRA row with type 1 and subtype 3, and its legacy TIPO_TCE is
    // cleared.
    EXPECT_EQ(extra.text(0, QStringLiteral("CODTIPO")), QStringLiteral("1"));
    EXPECT_EQ(extra.text(0, QStringLiteral("CODSUBTIPO")), QStringLiteral("3"));
    EXPECT_TRUE(extra.isNull(QStringLiteral("TIPO_TCE")));
    // Extra 11 had no legacy codes, so the LEFT JOIN finds no linked type.
    EXPECT_TRUE(extra.value(1, QStringLiteral("CODTIPO")).isNull());
    // Entity 2 took its CODAUDESP of 3 as its unit, while entity 1 keeps the unit 2 it already
    // had.
    EXPECT_EQ(count(db, "SELECT COD_UNID FROM TABEMPRESA WHERE EMPRESA = 2"), 3);
    EXPECT_EQ(count(db, "SELECT COD_UNID FROM TABEMPRESA WHERE EMPRESA = 1"), 2);

    // The second opening seeds nothing more, reuses the one subwindow without calling the factory
    // again, and shows no message.
    gerar->click();
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM TIPO_EXTRA"), court);
    EXPECT_EQ(window.mdiArea()->subWindowList().size(), 1) << "one generation window";
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(interaction.messages.isEmpty());
}

// A failure while moving the legacy codes leaves everything as it was and says so; before, the
// legacy codes were erased even when the new links had not been made.
TEST(DataRepairsTest, FailedSeedingChangesNothing)
{
    // The trigger refuses to clear TIPO_TCE once it is set, so moving extra 10's legacy codes
    // fails.
    TestDatabase db(QString::fromLatin1(kFixture) + QStringLiteral(R"(
CREATE EXCEPTION E_LEGADO 'legado protegido';
SET TERM ^ ;
CREATE TRIGGER BU_EXTRA_LEGADO FOR EXTRA ACTIVE BEFORE UPDATE AS
BEGIN
    IF (OLD.TIPO_TCE IS NOT NULL AND NEW.TIPO_TCE IS NULL) THEN EXCEPTION E_LEGADO;
END^
SET TERM ; ^
)"));
    RecordingObserver interaction;
    // The failure makes AplicaUpdate return false with exactly one recorded error message.
    EXPECT_FALSE(DataRepairs::AplicaUpdate(db.connection(), interaction));
    ASSERT_EQ(interaction.messages.size(), 1);
    EXPECT_EQ(interaction.messages.at(0).text,
              QStringLiteral("Erro no processo de gravação do registro.\rTente Novamente!"));
    // TIPO_EXTRA is back to empty, extra 10 keeps TIPO_TCE 1 and no extra got a link, so the
    // seeding was undone as a whole.
    EXPECT_EQ(count(db.connection(), "SELECT COUNT(*) FROM TIPO_EXTRA"), 0);
    EXPECT_EQ(count(db.connection(), "SELECT TIPO_TCE FROM EXTRA WHERE EXTRA = 10"), 1);
    EXPECT_EQ(count(db.connection(), "SELECT COUNT(*) FROM EXTRA WHERE COD_TIPOEXTRA IS NOT NULL"),
              0);
    // The unit repair is independent of the failed seeding.
    EXPECT_EQ(count(db.connection(), "SELECT COD_UNID FROM TABEMPRESA WHERE EMPRESA = 2"), 3);
}
