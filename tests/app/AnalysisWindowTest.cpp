// "Análise de Inconsistências": the analyser's report window (memo, "Imprimir", "Fechar") and its
// place in a monthly run of the generation window: shown when the analysis finds something, which
// stops the run; never shown for a clean month.

#include "Installation.h"

#include "app/AppContext.h"
#include "app/generation/AnalysisWindow.h"
#include "app/generation/GenerationRun.h"
#include "app/generation/TFrmGeraSicom.h"
#include "data/DataPacket.h"
#include "data/Sql.h"
#include "sicom/AnalyserMessages.h"
#include "sicom/RecordingObserver.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Calls `handle` with the first visible top-level widget of type T while a modal loop runs.
template <typename T>
std::unique_ptr<QTimer> whenShown(const std::function<void(T *)> &handle)
{
    auto timer = std::make_unique<QTimer>();
    QObject::connect(timer.get(), &QTimer::timeout, [handle] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *found = qobject_cast<T *>(widget); found && found->isVisible()) {
                handle(found);
                return;
            }
    });
    timer->start(50);
    return timer;
}

Analyser::Report sampleReport()
{
    Analyser::Report report;
    report.sections.append({AnalyserMsg::headerVigencia(),
                            {AnalyserMsg::vigenciaInvertida(QStringLiteral("C2"))}});
    report.sections.append({AnalyserMsg::headerFechamento(), {AnalyserMsg::semFechamento()}});
    return report;
}

} // namespace

TEST(AnalysisWindowTest, ShowsTheReportPrintsItAndCloses)
{
    const Analyser::Report report = sampleReport();
    Cabecalho header;
    header.nomeEntidade = QStringLiteral("PREFEITURA MUNICIPAL DE TESTE");
    AnalysisWindow window(report, header);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Análise de Inconsistências"));
    EXPECT_TRUE(window.memo()->isReadOnly());
    EXPECT_EQ(window.memo()->toPlainText(), report.textLines().join(QLatin1Char('\n')));
    EXPECT_EQ(window.btnImprimir()->text(), QStringLiteral("Imprimir"));
    EXPECT_EQ(window.btnFechar()->text(), QStringLiteral("Fechar"));

    // The printed report: the title, the installation's header and every line of the memo.
    const ReportDocument document = window.printDocument();
    ASSERT_GE(document.pageCount(), 1);
    const ReportPage &page = document.pages.first();
    EXPECT_TRUE(page.contains(QStringLiteral("RESULTADO DA ANÁLISE DE INCONSISTÊNCIAS")));
    EXPECT_TRUE(page.contains(header.nomeEntidade));
    EXPECT_TRUE(page.contains(AnalyserMsg::headerFechamento()));
    EXPECT_TRUE(page.contains(AnalyserMsg::vigenciaInvertida(QStringLiteral("C2"))));

    window.show();
    bool previewShown = false;
    {
        const auto closer = whenShown<QPrintPreviewDialog>([&previewShown](QPrintPreviewDialog *d) {
            previewShown = true;
            d->reject();
        });
        window.btnImprimir()->click();
    }
    EXPECT_TRUE(previewShown);
    EXPECT_TRUE(window.isVisible());
    window.btnFechar()->click();
    EXPECT_FALSE(window.isVisible());
}

namespace {

// The executive with its diary closed up to March and February delivered, as the generation
// window's tests have it; its accounting diary has no entry yet.
class AnalysisInRunTest : public ::testing::Test
{
protected:
    AnalysisInRunTest()
        : installation(clientFixture() + QStringLiteral(R"SQL(
UPDATE CADCLI SET CONTATCE = 'N';
INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, COD_UNID, TIPO_TCE, TRAVA)
VALUES (1, 'PREFEITURA MUNICIPAL', 1, 1, 1, '31.03.2015');
INSERT INTO TCE_ENVIO (UF, EMPRESA, ANO, MES, DTENVIO) VALUES ('MS', 1, 2015, 2, '10.03.2015');
)SQL"))
    {
        qputenv("SICOM_DATA_DIR", dataDir.path().toUtf8());
        context = std::make_unique<AppContext>(Settings(installation.iniPath()),
                                               installation.programDir(), interaction,
                                               QStringLiteral("analysis-window-test"));
        context->connect();
        DataPacket organs({{QStringLiteral("CodMunicipio"), QStringLiteral("i4"), 0, {}},
                           {QStringLiteral("CodOrgao"), QStringLiteral("i4"), 0, {}},
                           {QStringLiteral("CodTipoOrgao"), QStringLiteral("string"), 2, {}}});
        organs.save(context->settings().CaminhoDB(QStringLiteral("D")) +
                    QStringLiteral("TIPO_ORGAO.XML"));
        const QString pastaTD = context->settings().CaminhoDB(QStringLiteral("TD"));
        QDir().mkpath(pastaTD);
        DataPacket({{QStringLiteral("CODRE"), QStringLiteral("string"), 11, {}},
                    {QStringLiteral("FONTEDADOS"), QStringLiteral("nested"), 0, {}}})
            .save(pastaTD + QStringLiteral("TCEMS_VALIDA_FONTE_REC.XML"));
        QDir().mkpath(saida());
    }
    ~AnalysisInRunTest() override
    {
        context.reset();
        qunsetenv("SICOM_DATA_DIR");
    }

    QString saida() const { return dataDir.filePath(QStringLiteral("saida")); }

    // "Confirmar" of March; returns the memo text of the analysis window when one
    // was shown (closed with "Fechar"), else a null text.
    QString confirmar(TFrmGeraSicom &window)
    {
        window.edtLocal()->setText(saida() + QLatin1Char('/'));
        QString shown;
        const auto closer = whenShown<AnalysisWindow>([&shown](AnalysisWindow *w) {
            shown = w->memo()->toPlainText();
            w->btnFechar()->click();
        });
        window.btnConfirma()->click();
        return shown;
    }

    Installation installation;
    QTemporaryDir dataDir;
    RecordingObserver interaction;
    std::unique_ptr<AppContext> context;
};

} // namespace

TEST_F(AnalysisInRunTest, FindingsStopTheRunAndACleanMonthShowsNoWindow)
{
    std::unique_ptr<TFrmGeraSicom> window(TFrmGeraSicom::open(*context));
    ASSERT_NE(window, nullptr);
    window->setRunHook(&GenerationRun::run);
    window->resize(1000, 700);
    window->show();

    // No diary entry: the analysis window shows the closing section and the run stops before
    // any file.
    const QString shown = confirmar(*window);
    ASSERT_TRUE(window->lastChecks().ready());
    EXPECT_TRUE(shown.contains(AnalyserMsg::headerFechamento() + QStringLiteral("\n \n") +
                               AnalyserMsg::semFechamento()))
        << shown.toStdString();
    ASSERT_TRUE(window->lastRunResult().has_value());
    EXPECT_EQ(window->lastRunResult()->outcome, RunSequence::Outcome::StoppedByAnalyser);
    EXPECT_FALSE(QFile::exists(saida() + QStringLiteral("/BALANCETE/IDE.TXT")));
    EXPECT_TRUE(window->btnConfirma()->isEnabled());

    // With the diary's opening entry the month is clean: no window, the run writes its files.
    Sql::execute(context->database(),
                 QStringLiteral("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, DATAE, IE) "
                                "VALUES (1, 1, '2015-01-01', 0)"));
    EXPECT_TRUE(confirmar(*window).isNull());
    ASSERT_TRUE(window->lastRunResult().has_value());
    EXPECT_NE(window->lastRunResult()->outcome, RunSequence::Outcome::StoppedByAnalyser);
    EXPECT_TRUE(window->lastRunResult()->reachedFiles());
}
