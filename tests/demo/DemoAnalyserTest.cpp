// The demo installation passes the pre-generation analyser: every entity, every closed month.

#include "DemoDataInstallation.h"

#include "data/Connection.h"
#include "data/Settings.h"
#include "sicom/Analyser.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs the analyser on a full demo installation for entities 1 to 4 and months 1 to 3, and expects
// no finding in any of the twelve reports.
TEST(DemoAnalyserTest, ClosedMonthsOfEveryEntityHaveNoFinding)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const DemoDataInstallation::Paths paths =
        DemoDataInstallation::install(dir.path(), 2015, 1, QStringLiteral(SICOM_REFERENCE_DIR));
    {
        // db lives only inside the inner block, so no handle to the named connection is left when
        // Connection::close is called on the same name.
        const QSqlDatabase db =
            Connection::open(Settings(paths.iniPath), QStringLiteral("demo-analyser"));
        for (int entidade = 1; entidade <= 4; ++entidade)
            for (int mes = 1; mes <= 3; ++mes) {
                const Analyser::Report report = Analyser::ANALISAR(db, entidade, mes);
                EXPECT_FALSE(report.found())
                    << "entidade " << entidade << " mês " << mes << "\n"
                    << report.text().toStdString();
            }
    }
    Connection::close(QStringLiteral("demo-analyser"));
}

} // namespace
