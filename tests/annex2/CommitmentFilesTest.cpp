// The commitment files EMP, ANL and EOC of March 2015 (and ANL of April): the bytes of each file
// against a file written by hand, the log entries of their checks, the journal lines their
// records key for LNC, and the hidden commitment filter, bound as numbers in the files and
// refused by "gerar" when it holds anything else.

#include "FileRoutineFixture.h"

#include "CliRunner.h"

#include "data/Sql.h"
#include "sicom/AccountingEntries.h"
#include "sicom/FileRegistry.h"
#include "sicom/annex2/CommitmentFiles.h"
#include "sicom/annex2/CommitmentMessages.h"

#include <QProcessEnvironment>

namespace {

namespace Msg = CommitmentMessages;

class CommitmentFilesTest : public FileRoutineFixture
{
protected:
    CommitmentFilesTest()
        : FileRoutineFixture(QStringLiteral("annex2/fixtures/empenhos.sql"),
                             QStringLiteral("annex2/expected"), true)
    {}
};

TEST_F(CommitmentFilesTest, EmpOfMarch)
{
    // 101 with its March reinforcement (the zero one and April's change nothing), its long
    // description without the line break; 102 with its work 0012 and the contract's bidding
    // process, modality 08 without the contract's dispensation texts; 103 modality 11 without
    // any of its texts; 104 modality 13 written without the contract's texts, its work code
    // too long; 105 with a blank modality and another entity's work. Not 106 (entity 2), 107
    // (February), 108 (extra-budgetary) nor the reinforcements.
    ANEXO_II_EMP(monthly(1, {QStringLiteral("EMP")}));
    EXPECT_TRUE(producedAsExpected(QStringLiteral("EMP0315.TXT")));
    EXPECT_TRUE(inLayouts(QStringLiteral("EMP"), QStringLiteral("EMP0315.TXT")));

    const QString contratos = QStringLiteral("Contas > Cadastros Auxiliares > Contratos > Campo ");
    const std::vector<std::string> want{
        entry("ERRO", "EMP0315.TXT", "Nome do Responsável pelo Empenho", 3,
              QStringLiteral("O Nome do Responsável pelo Empenho 102 é Obrigatório. Unidade: "
                             "PREFEITURA MUNICIPAL DE AQUIDAUANA"),
              QStringLiteral("Contas > Cadastros Auxiliares > Autorizador de Despesa por Unidade "
                             "Orçamentária em: 02.02.01")),
        entry("ERRO", "EMP0315.TXT", "CPF do Responsável pelo Empenho", 3,
              QStringLiteral("O CPF do Responsável pelo Empenho 102 é Obrigatório. Unidade: "
                             "PREFEITURA MUNICIPAL DE AQUIDAUANA"),
              QStringLiteral("Contas > Cadastros Auxiliares > Autorizador de Despesa por Unidade "
                             "Orçamentária em: 02.02.01")),
        entry("ERRO", "EMP0315.TXT", "Fundamento Legal", 6, Msg::fundamentoLegalVazio(),
              contratos + QStringLiteral("Fundam. Legal ")),
        entry("ERRO", "EMP0315.TXT", "Numero e Ano da Licitação", 6,
              QStringLiteral("Número do Procedimento Licitatório do Empenho: \"103\"  não foi "
                             "informado para esta modalidade. (Modalidade: \"11 - "
                             "Inexigibilidade de Licitação\") "),
              contratos + QStringLiteral("Nº Proc. Licitatório ")),
        entry("ERRO", "EMP0315.TXT", "Justificativa para Contratação", 6, Msg::justificativaVazia(),
              contratos + QStringLiteral("Justificativa para Contratação ")),
        entry("ERRO", "EMP0315.TXT", "Razão da Escolha do Fornecedor", 6, Msg::razaoEscolhaVazia(),
              contratos + QStringLiteral("Razão da Escolha do Fornecedor ")),
        entry("ERRO", "EMP0315.TXT", "Código Função", 8,
              QStringLiteral("O código 30 de Função não existe na tabela oficial do TCE"), {}),
        entry("ERRO", "EMP0315.TXT", "Código Sub Função", 8,
              QStringLiteral("O código 998 de Sub Função não existe na tabela oficial do TCE"), {}),
        entry("ERRO", "EMP0315.TXT", "Código de Detalhamento das Fontes/Destinação de Recursos", 8,
              QStringLiteral("O código de Detalhamento da Fonte de Recursos  \"102018 - (018)\" "
                             "não existe na tabela oficial do TCE"),
              Msg::resolverDetalhamentoFonte()),
        entry("ERRO", "EMP0315.TXT", "Código da Obra", 10,
              QStringLiteral("O Código da Obra não pode conter mais que 4 Digitos. Empenho: "
                             "\"104\" - Obra: 12345"),
              QStringLiteral("Contas > Cadastros Auxiliares > 15 - Cadastro de Obras")),
        entry("ERRO", "EMP0315.TXT", "Modalidade da Licitação", 11,
              QStringLiteral("A Modalidade da Licitação é Obrigatório"),
              contratos + QStringLiteral("Modalidade da Licitação ")),
        entry("ERRO", "EMP0315.TXT", "Código da Obra", 13,
              QStringLiteral("O Código da Obra não existe no Cadastro de Obras. Empenho: \"105\" "
                             "- Obra: 77"),
              QStringLiteral("Contas > Cadastros Auxiliares > 15 - Cadastro de Obras")),
    };
    EXPECT_EQ(entries(), want);
}

TEST_F(CommitmentFilesTest, AnlOfMarch)
{
    // 107's annulments by the annulment's key: two on 10/03 (1 and 2), one on 11/03 (1 again)
    // and one without date (blank dates, number 1, logged); 104's on allotment 3 with the key
    // checks, its registered work of five digits logged and written empty; 102's with the
    // work's record 12. Not the February annulment, April's nor entity 2's.
    ANEXO_II_ANL(monthly(1, {QStringLiteral("ANL")}));
    EXPECT_TRUE(producedAsExpected(QStringLiteral("ANL0315.TXT")));
    EXPECT_TRUE(inLayouts(QStringLiteral("ANL"), QStringLiteral("ANL0315.TXT")));
    const std::vector<std::string> want{
        entry("ERRO", "ANL0315.TXT", "Data de anulação do Empenho", 7,
              QStringLiteral("A data de anulação do empenho está vazia"),
              QStringLiteral("Módulo CONTAS > EMPENHO > Anulação de Empenho")),
        entry("ERRO", "ANL0315.TXT", "Código Função", 9,
              QStringLiteral("O código 30 de Função não existe na tabela oficial do TCE"), {}),
        entry("ERRO", "ANL0315.TXT", "Código Sub Função", 9,
              QStringLiteral("O código 998 de Sub Função não existe na tabela oficial do TCE"), {}),
        entry("ERRO", "ANL0315.TXT", "Código da Obra", 11,
              QStringLiteral("O Código da Obra não pode conter mais que 4 Digitos. Empenho: "
                             "\"104\" - Obra: 12345"),
              QStringLiteral("Contas > Cadastros Auxiliares > 15 - Cadastro de Obras"))};
    EXPECT_EQ(entries(), want);
}

TEST_F(CommitmentFilesTest, AReinforcementOfALaterMonthRaisesTheOriginalValueOfLaterAnnulments)
{
    // April: 101's original value 1.000,00 + 200,00 (March) + 300,00 (April), the zero
    // reinforcement adding nothing; the undated annulment is still reported.
    ANEXO_II_ANL(monthly(1, {QStringLiteral("ANL")}, 4));
    const QList<QByteArray> anl = lines(QStringLiteral("ANL0415.TXT"));
    ASSERT_EQ(anl.size(), 5);
    EXPECT_EQ(anl.at(0).mid(33, 45), QByteArray("15042015001050320150000001500,000000000100,00"));
    EXPECT_EQ(anl.at(2).mid(33, 11), QByteArray("        001")); // the undated one
    EXPECT_EQ(entries().size(), 1u);
}

TEST_F(CommitmentFilesTest, MonthsWithoutCommitmentsAndEocHoldOnlyTheClosingRecord)
{
    // January has no commitment: EMP holds its closing record of 979 characters; EOC, in
    // January as in March, only its closing record of 77.
    ANEXO_II_EMP(monthly(1, {QStringLiteral("EMP")}, 1));
    EXPECT_EQ(bytes(produced(QStringLiteral("EMP0115.TXT"))),
              QByteArray("99") + QByteArray(971, ' ') + QByteArray("000001\r\n"));
    for (int mes : {1, 3}) {
        ANEXO_II_EOC(monthly(1, {QStringLiteral("EOC")}, mes));
        EXPECT_EQ(bytes(produced(QStringLiteral("EOC") +
                                 QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0')) +
                                 QStringLiteral("15.TXT"))),
                  QByteArray("99") + QByteArray(69, ' ') + QByteArray("000001\r\n"));
    }
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(CommitmentFilesTest, RecordsTenKeyTheirCommitmentEntriesForLnc)
{
    RunContext &c = monthly(1, {QStringLiteral("EMP"), QStringLiteral("ANL")});
    AccountingEntries::loadForRun(c);
    ANEXO_II_EMP(c);
    ANEXO_II_ANL(c);
    const QByteArray emp101 = lines(QStringLiteral("EMP0315.TXT")).at(0).left(33);
    const QByteArray anl71 = lines(QStringLiteral("ANL0315.TXT")).at(0).left(33);
    ASSERT_TRUE(anl71.endsWith("000107"));
    // Commitment 101's lines of the event 2.R.001, not its line of 3.R.001; annulment 71's line.
    EXPECT_EQ(c.entries().key(1), QStringLiteral("04") + QString::fromLatin1(emp101));
    EXPECT_EQ(c.entries().key(2), c.entries().key(1));
    EXPECT_EQ(c.entries().key(3), QStringLiteral("00"));
    EXPECT_EQ(c.entries().key(4), QStringLiteral("05") + QString::fromLatin1(anl71));
    EXPECT_EQ(c.entries().keys().size(), 3);
}

TEST_F(CommitmentFilesTest, TheFilterKeepsOnlyTheCommitmentsItLists)
{
    RunContext &c = monthly(1, {QStringLiteral("EMP"), QStringLiteral("ANL")});
    state.filtro = {101, 107};
    ANEXO_II_EMP(c);
    ANEXO_II_ANL(c);
    const QList<QByteArray> emp = lines(QStringLiteral("EMP0315.TXT"));
    ASSERT_EQ(emp.size(), 3); // 101's records 10 and 11, closing
    EXPECT_EQ(emp.at(0).mid(27, 6), QByteArray("000101"));
    const QList<QByteArray> anl = lines(QStringLiteral("ANL0315.TXT"));
    ASSERT_EQ(anl.size(), 9); // 107's four annulments, closing
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(anl.at(i).mid(27, 6), QByteArray("000107")) << i;
}

TEST(CommitmentModality, FromTheContractOrTheBiddingText)
{
    struct Case
    {
        QVariant contrato;
        const char *licit;
        bool obra;
        const char *modalidade;
    };
    const QList<Case> cases{
        {QStringLiteral("05"), "DISPENSA", false, "05"},
        {QStringLiteral(""), "DISPENSA", false, ""},
        {{}, "DISPENSA", false, "10"},
        {{}, "DISPENSA (ART. 24)", false, "10"},
        {{}, "INEXIGIBILIDADE (ART. 25)", false, "11"},
        {{}, "LICITAÇÃO", false, "13"},
        {{}, "PREGÃO ELETRÔNICO", false, "13"},
        {{}, "MAT / SERV - CONCORRENCIA", true, "08"},
        {{}, "MAT / SERV - CONCORRENCIA", false, "07"},
        {{}, "MAT / SERV - CONVITE", false, "03"},
        {{}, "MAT / SERV - TOMADA", false, "05"},
        {{}, "OBRA CONVITE", true, "04"},
        {{}, "OBRA TOMADA", true, "06"},
        {{}, "OUTRO NÃO APLICÁVEL", false, "00"},
        {{}, "dispensa", false, "99"},
        {{}, "", false, "99"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.licit);
        EXPECT_EQ(Commitments::modalidadeLicitacao(c.contrato, QString::fromUtf8(c.licit), c.obra),
                  QString::fromLatin1(c.modalidade));
    }
}

// "gerar --filtro" with anything but numbers is refused before the run: nothing is written,
// nothing changed in the database.
TEST(CommitmentFilterCommand, TextOtherThanNumbersIsRefusedAndChangesNothing)
{
    QTemporaryDir dir;
    TestDatabase database(TestDatabase::fixture(QStringLiteral("annex2/fixtures/empenhos.sql")));
    const QString root = dir.path();
    QDir().mkpath(root + QStringLiteral("/ARQ2015"));
    QDir().mkpath(root + QStringLiteral("/saida"));
    ASSERT_TRUE(QFile::link(database.path(), root + QStringLiteral("/ARQ2015/KOVI2015.FDB")));
    ASSERT_TRUE(QFile::link(QStringLiteral(SICOM_REFERENCE_DIR), root + "/ESTRUTOR"));
    QFile::copy(QStringLiteral(SICOM_TESTS_DIR "/annex1/fixtures/Tipo_Orgao.xml"),
                root + QStringLiteral("/ARQ2015/TIPO_ORGAO.XML"));
    QFile ini(root + QStringLiteral("/KOVI.INI"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QStringLiteral("[KOVI]\r\nAno=2015\r\nServidor=\r\nCaminho_Base_Dados=%1/\r\n")
                  .arg(root)
                  .toUtf8());
    ini.close();
    const auto despes = [&database] {
        return Sql::scalar(database.connection(), QStringLiteral("SELECT COUNT(*) FROM DESPES"))
            .toInt();
    };
    const int before = despes();
    database.connection().close(); // the embedded engine: one program at a time

    QProcessEnvironment env;
    env.insert(QStringLiteral("SICOM_DATA_DIR"), root + QStringLiteral("/dados"));
    const CliRun run = runCli(
        {QStringLiteral("gerar"), QStringLiteral("--ini"), root + QStringLiteral("/KOVI.INI"),
         QStringLiteral("--subanexo"), QStringLiteral("2"), QStringLiteral("--entidade"),
         QStringLiteral("1"), QStringLiteral("--mes"), QStringLiteral("03"),
         QStringLiteral("--saida"), root + QStringLiteral("/saida"), QStringLiteral("--arquivos"),
         QStringLiteral("EMP,ANL"), QStringLiteral("--filtro"),
         QStringLiteral("1,2; DROP TABLE DESPES")},
        env);
    EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("somente números inteiros")))
        << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    EXPECT_TRUE(QDir(root + QStringLiteral("/saida"))
                    .entryList(QDir::NoDotAndDotDot | QDir::AllEntries)
                    .isEmpty());
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("/ARQ2015/TCEMSPARAM.INI")));

    EXPECT_EQ(despes(), before);
    EXPECT_EQ(Sql::scalar(database.connection(),
                          QStringLiteral("SELECT COUNT(*) FROM LOG_PRESTACAO_CONTAS"))
                  .toInt(),
              0);
}

} // namespace
