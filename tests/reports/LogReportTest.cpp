// The printed error log of the last generation: LOG_ERROS.XML written by the error log, laid
// out, rendered to PDF and read back with pdftotext; the console text; nothing to print.

#include "reports/LogReport.h"
#include "PdfText.h"
#include "TestDatabase.h"
#include "common/SicomError.h"
#include "data/Sql.h"
#include "reports/Cabecalho.h"
#include "reports/PrintSettings.h"
#include "sicom/ErrorLog.h"
#include "sicom/RecordingObserver.h"
#include "sicom/RunState.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A fixed print moment, so the footer's "Data:" and "Hora:" can be checked exactly. The "DATA/HORA
// DA GERAÇÃO:" line comes from the log entries instead.
const QDateTime PrintedAt(QDate(2015, 4, 2), QTime(10, 20, 30));

// The entity header used on the printed pages. The tests look for its name, address and "CNPJ:"
// line on every page.
Cabecalho testHeader()
{
    Cabecalho header;
    header.nomeEntidade = QStringLiteral("PREFEITURA MUNICIPAL DE SÃO GABRIEL DO OESTE");
    header.enderecoEntidade = QStringLiteral("AV. GETÚLIO VARGAS, 1000 - CENTRO");
    header.cnpjEntidade = QStringLiteral("03.501.525/0001-89");
    return header;
}

// Positions of texts in another text, each searched after the previous one; -1 from the first
// one missing or out of order.
int inOrder(const QString &text, const QStringList &parts)
{
    // Each search starts where the previous match ended, so a part listed twice must occur twice.
    // For example, with text "ab ab" and parts {"ab", "ab"}, the first match is at 0 and from
    // becomes 2; the second is at 3, and the function returns 5. An empty list returns 0.
    int from = 0;
    for (const QString &part : parts) {
        const int at = int(text.indexOf(part, from));
        if (at < 0) {
            // Records a failure without stopping the test, so callers can ignore the return value.
            ADD_FAILURE() << "missing or out of order: " << part.toStdString();
            return -1;
        }
        from = at + int(part.size());
    }
    return from;
}

// Each test gets its own temporary directory, removed when the fixture is destroyed, so log and
// PDF files never carry over from one test to another.
class LogReportTest : public ::testing::Test
{
protected:
    // The same file name ErrorLog writes to, so LogReport::load reads exactly what writeLog
    // produced.
    QString logPath() const { return dir.filePath(ErrorLog::fileName()); }
    QString pdfPath() const { return dir.filePath(QStringLiteral("log.pdf")); }

    // A run's log as the generation writes it.
    void writeLog(const std::function<void(ErrorLog &, RunState &)> &entries)
    {
        // The callback gets the same RunState the log was built with, so flags it sets apply to
        // the entries it logs after them. The first test relies on this for Advertencia.
        RunState state;
        RecordingObserver observer;
        ErrorLog log(state, observer, logPath());
        // Entries go in between startRun and save, the order a generation uses. Nothing is loaded
        // until save has run.
        log.startRun();
        entries(log, state);
        log.save();
    }

    QTemporaryDir dir;
};

TEST_F(LogReportTest, PdfHasTheFrameAndTheEntriesGroupedByItemAndLine)
{
    // The message has 41 lines joined by '\r', which must grow its band and still fit on one page.
    // The last line is a marker, used to prove nothing was cut off.
    QStringList longMessage;
    for (int i = 1; i <= 40; ++i)
        longMessage << QStringLiteral("linha %1 da mensagem longa sobre a fonte de recurso").arg(i);
    longMessage << QStringLiteral("FIM-DA-MENSAGEM");
    writeLog([&](ErrorLog &log, RunState &state) {
        log.Log(QStringLiteral("ORGAO.TXT"), QStringLiteral("CPF do Gestor"),
                QStringLiteral("O número do CPF do gestor não pode ser vazio"),
                QStringLiteral("SICOM > Configurações > Entidade"), 3);
        log.Log(QStringLiteral("UOC.TXT"), QStringLiteral("Código da Unidade"),
                QStringLiteral("Unidade orçamentária sem código"),
                QStringLiteral("Cadastros > Unidades"), 7);
        // By the order checked below, only the entry logged right after this flag prints as
        // ADVERTENCIA. The next one, on the same item and line, still prints as ERRO.
        state.Advertencia = true;
        log.Log(QStringLiteral("ORGAO.TXT"), QStringLiteral("CPF do Gestor"),
                QStringLiteral("CPF do gestor com dígito inválido"),
                QStringLiteral("Verifique o CPF"), 1);
        log.Log(QStringLiteral("ORGAO.TXT"), QStringLiteral("CPF do Gestor"),
                QStringLiteral("Data de início da gestão vazia"), QStringLiteral("Informe a data"),
                1);
        log.Log(QStringLiteral("FonteDeRecurso"), QStringLiteral("Fonte 100000"),
                longMessage.join(u'\r'), QStringLiteral("Corrija a fonte"), 0);
    });

    const QList<ErrorLog::Entry> entries = LogReport::load(logPath());
    ASSERT_EQ(entries.size(), 5);
    // writePdf returns the number of pages written.
    EXPECT_EQ(
        LogReport::writePdf(pdfPath(), entries, testHeader(), PrintSettings::standard(), PrintedAt),
        1);

    const QStringList pages = PdfText::pages(pdfPath());
    ASSERT_EQ(pages.size(), 1);
    const QString text = pages.first();
    // The generation date is today's, because the entries were logged while this test ran. The
    // print date and time come from PrintedAt.
    for (const QString &expected :
         {QStringLiteral("ARQUIVO DE LOG DA GERAÇÃO DOS ARQUIVOS"),
          QStringLiteral("PREFEITURA MUNICIPAL DE SÃO GABRIEL DO OESTE"),
          QStringLiteral("AV. GETÚLIO VARGAS, 1000 - CENTRO"),
          QStringLiteral("CNPJ: 03.501.525/0001-89"), QStringLiteral("DATA/HORA DA GERAÇÃO:"),
          QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")),
          QStringLiteral("Página: 1 de 1"), QStringLiteral("Data: 02/04/2015"),
          QStringLiteral("Hora: 10:20:30"), QStringLiteral("FIM-DA-MENSAGEM"),
          QStringLiteral("linha 40 da mensagem longa")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    // One "Problema:" and one "Solução:" per entry, including the entry whose solution is a menu
    // path.
    EXPECT_EQ(text.count(QStringLiteral("Problema:")), 5);
    EXPECT_EQ(text.count(QStringLiteral("Solução:")), 5);

    // Items in the order they first appear; within an item by line, errors first.
    inOrder(text, {QStringLiteral("Arquivo: CPF do Gestor"), QStringLiteral("Registro: 1"),
                   QStringLiteral("ERRO"), QStringLiteral("Data de início da gestão vazia"),
                   QStringLiteral("Informe a data"), QStringLiteral("Registro: 1"),
                   QStringLiteral("ADVERTENCIA"), QStringLiteral("CPF do gestor com dígito"),
                   QStringLiteral("Registro: 3"), QStringLiteral("O número do CPF do gestor"),
                   QStringLiteral("Arquivo: Código da Unidade"), QStringLiteral("Registro: 7"),
                   QStringLiteral("UOC.TXT"), QStringLiteral("Unidade orçamentária sem código"),
                   QStringLiteral("Arquivo: Fonte 100000"), QStringLiteral("Registro: 0"),
                   QStringLiteral("linha 1 da mensagem"), QStringLiteral("FIM-DA-MENSAGEM"),
                   QStringLiteral("Corrija a fonte")});
    // The item heading appears once, although three entries belong to it.
    EXPECT_EQ(text.count(QStringLiteral("Arquivo: CPF do Gestor")), 1);

    // A4 portrait PDF/A with the document's title and the program as creator.
    const QString info = PdfText::info(pdfPath());
    EXPECT_TRUE(info.contains(QStringLiteral("ARQUIVO DE LOG DA GERAÇÃO DOS ARQUIVOS")));
    EXPECT_TRUE(info.contains(QStringLiteral("Creator:         SICOM-MS")));
    EXPECT_TRUE(info.contains(QStringLiteral("595 x 842 pts (A4)")));
    QFile pdf(pdfPath());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // The raw file must carry the XMP PDF/A identification with part 1. The search is done on the
    // bytes, because pdfinfo does not list it.
    EXPECT_TRUE(pdf.readAll().contains("pdfaid:part=\"1\""));
}

TEST_F(LogReportTest, LongLogHasTheHeaderOnEveryPage)
{
    writeLog([](ErrorLog &log, RunState &) {
        // The item changes every 20 entries: (i - 1) / 20 + 1 gives Campo 1 for i = 1..20 and
        // Campo 2 for i = 21. This makes 25 items spread over many pages.
        for (int i = 1; i <= 500; ++i)
            log.Log(QStringLiteral("EMP.TXT"), QStringLiteral("Campo %1").arg((i - 1) / 20 + 1),
                    QStringLiteral("Mensagem número m%1m do empenho sem fonte de recurso").arg(i),
                    QStringLiteral("Corrija o empenho no módulo de despesa"), i);
    });
    const QList<ErrorLog::Entry> entries = LogReport::load(logPath());
    ASSERT_EQ(entries.size(), 500);
    const int pageCount =
        LogReport::writePdf(pdfPath(), entries, testHeader(), PrintSettings::standard(), PrintedAt);
    // More than ten pages are required, so page breaks inside items really happen.
    ASSERT_GT(pageCount, 10);

    const QStringList pages = PdfText::pages(pdfPath());
    // pdftotext must find as many pages as writePdf reported.
    ASSERT_EQ(pages.size(), pageCount);
    QString all;
    for (int p = 0; p < pageCount; ++p) {
        const QString &page = pages.at(p);
        SCOPED_TRACE(p + 1);
        EXPECT_TRUE(page.contains(QStringLiteral("ARQUIVO DE LOG DA GERAÇÃO DOS ARQUIVOS")));
        EXPECT_TRUE(page.contains(QStringLiteral("PREFEITURA MUNICIPAL DE SÃO GABRIEL")));
        EXPECT_TRUE(page.contains(QStringLiteral("CNPJ: 03.501.525/0001-89")));
        EXPECT_TRUE(page.contains(QStringLiteral("DATA/HORA DA GERAÇÃO:")));
        // The page counter shows both the page number and the final total on every page.
        EXPECT_TRUE(page.contains(QStringLiteral("Página: %1 de %2").arg(p + 1).arg(pageCount)));
        EXPECT_TRUE(page.contains(QStringLiteral("Data: 02/04/2015")));
        // Every page opens with its item: a continued one says so.
        EXPECT_TRUE(page.contains(QStringLiteral("Arquivo: Campo")));
        all += page;
    }
    EXPECT_TRUE(all.contains(QStringLiteral("(continuação)")));
    EXPECT_EQ(all.count(QStringLiteral("Problema:")), 500);
    int from = 0;
    // Each marker must occur exactly once, and no earlier than the previous one.
    for (int i = 1; i <= 500; ++i) { // every entry once, in order
        const QString marker = QStringLiteral("m%1m").arg(i);
        EXPECT_EQ(all.count(marker), 1) << i;
        const int at = int(all.indexOf(marker, from));
        EXPECT_GE(at, from) << i;
        // Taking the max keeps from from moving back to -1 when a marker is missing. A single
        // missing entry then does not spoil the order check for the rest.
        from = std::max(from, at);
    }
}

TEST_F(LogReportTest, NothingToPrintGivesTheMessageAndNoFile)
{
    // The two ways a log can be empty: no file at all, and a file from a run that logged nothing.
    struct Case
    {
        const char *name;
        std::function<void()> prepare;
    };
    const QList<Case> cases{
        {"no log file", [] {}},
        {"log without entries", [this] { writeLog([](ErrorLog &, RunState &) {}); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Removed before each case, so the first case has no file and the second writes a fresh
        // one.
        QFile::remove(logPath());
        c.prepare();
        const QList<ErrorLog::Entry> entries = LogReport::load(logPath());
        EXPECT_TRUE(entries.isEmpty());
        // writePdf must throw a SicomError with the fixed message. Returning normally counts as a
        // failure.
        try {
            LogReport::writePdf(pdfPath(), entries, testHeader(), PrintSettings::standard());
            ADD_FAILURE() << "no error for an empty log";
        } catch (const SicomError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Não há registros para Imprimir!!!"));
        }
        // No PDF file may be left behind when there is nothing to print.
        EXPECT_FALSE(QFileInfo::exists(pdfPath()));
        // The console text gives the same message as a single line instead of an empty report.
        EXPECT_EQ(LogReport::toText(entries),
                  QStringLiteral("Não há registros para Imprimir!!!\n"));
    }
}

TEST_F(LogReportTest, HeaderComesFromTheInstallationRecord)
{
    TestDatabase db;
    // Inserts the installation row whose values the header must show.
    Sql::execute(
        db.connection(),
        QStringLiteral("INSERT INTO CADCLI (MEXER, CLNT1, ENDERE, CGC) VALUES (?, ?, ?, ?)"),
        {2015, QStringLiteral("MUNICÍPIO DE CORUMBÁ"), QStringLiteral("RUA DELAMARE, 1557"),
         QStringLiteral("03.330.461/0001-10")});
    // Cabecalho::installation reads that row over the same connection. The checks below expect its
    // name, address and CNPJ in the page texts.
    const Cabecalho header = Cabecalho::installation(db.connection());
    EXPECT_EQ(header.nomeEntidade, QStringLiteral("MUNICÍPIO DE CORUMBÁ"));

    // The fields are in the order used throughout: kind, file, item, line, message, solution
    // (empty here), date and time.
    const ErrorLog::Entry entry{QStringLiteral("ERRO"),
                                QStringLiteral("IDE.TXT"),
                                QStringLiteral("Código do Município"),
                                1,
                                QStringLiteral("Sem código"),
                                QString(),
                                QDate(2015, 4, 1),
                                QTime(8, 0)};
    // The document is laid out without rendering, so the page texts can be read directly.
    const ReportDocument doc = LogReport::layout({entry}, header, PrintedAt);
    const QStringList texts = doc.pages.first().texts();
    for (const QString &expected :
         {QStringLiteral("MUNICÍPIO DE CORUMBÁ"), QStringLiteral("RUA DELAMARE, 1557"),
          QStringLiteral("CNPJ: 03.330.461/0001-10")})
        EXPECT_TRUE(texts.contains(expected)) << expected.toStdString();
    // The generation date and time printed after its label are the entry's own, 01/04/2015
    // 08:00:00, not PrintedAt.
    inOrder(texts.join(u'\n'),
            {QStringLiteral("DATA/HORA DA GERAÇÃO:"), QStringLiteral("01/04/2015 08:00:00")});
}

TEST(LogReportTextTest, ConsoleTextIsGroupedLikeTheReport)
{
    const QDate day(2015, 4, 1);
    const QList<ErrorLog::Entry> entries{
        {QStringLiteral("ERRO"), QStringLiteral("ORGAO.TXT"), QStringLiteral("CPF do Gestor"), 2,
         QStringLiteral("CPF vazio"), QStringLiteral("Informe o CPF"), day, QTime(9, 0, 1)},
        {QStringLiteral("ERRO"), QStringLiteral("UOC.TXT"), QStringLiteral("Unidade"), 1,
         QStringLiteral("Sem código\rsegunda linha"), QString(), day, QTime(9, 0, 2)},
        {QStringLiteral("ADVERTENCIA"), QStringLiteral("ORGAO.TXT"),
         QStringLiteral("CPF do Gestor"), 2, QStringLiteral("CPF repetido"),
         QStringLiteral("Verifique"), day, QTime(9, 0, 3)},
    };
    // The generation line uses the first entry's date and time. A '\r' in a message becomes a new
    // line indented 16 spaces, the width of "      Problema: ". An empty solution prints
    // "Solução:" with nothing after it.
    EXPECT_EQ(LogReport::toText(entries),
              QStringLiteral("ARQUIVO DE LOG DA GERAÇÃO DOS ARQUIVOS\n"
                             "DATA/HORA DA GERAÇÃO: 01/04/2015 09:00:01\n"
                             "\n"
                             "Arquivo: CPF do Gestor\n"
                             "  Registro: 2  ERRO  ORGAO.TXT\n"
                             "      Problema: CPF vazio\n"
                             "      Solução: Informe o CPF\n"
                             "  Registro: 2  ADVERTENCIA  ORGAO.TXT\n"
                             "      Problema: CPF repetido\n"
                             "      Solução: Verifique\n"
                             "\n"
                             "Arquivo: Unidade\n"
                             "  Registro: 1  ERRO  UOC.TXT\n"
                             "      Problema: Sem código\n"
                             "                segunda linha\n"
                             "      Solução:\n"));
}

} // namespace
