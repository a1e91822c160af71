// The multi-year plan files of the planning submission (LPP, PRO, AMP): the bytes of each file
// against a file written by hand, the log entries the data problems give, AMP's key list
// AMP_DSP.XML, and the two checks the budget-expense file DSP makes against it.

#include "PlanTestSupport.h"

#include "common/SicomError.h"
#include "data/DataPacket.h"
#include "sicom/annex1/AmpKeyList.h"
#include "sicom/annex1/PlanFiles.h"

namespace {

// The same message covers both an empty publication date and one later than the generation date.
const QString PublicacaoInvalida = QStringLiteral(
    "A data de publicação da Lei do PPA não pode ser maior que a data atual ou vazia");
const QString CampoPublicacao =
    QStringLiteral("Módulo PPA/LDO > Lei do PPA > Campo Data de Publicação");
// The hint given for both an unknown function code and an unknown subfunction code.
const QString PortariaFuncoes =
    QStringLiteral("Altere para um código válido conforme PORTARIA Nº 42, DE 14 DE ABRIL DE 1999.");
// The hint for each mismatch between DSP's summed appropriations and AMP's resources.
const QString ConferirOrcamento =
    QStringLiteral("Efetuar conferência no sistema entre Orçamento e PPA.");

// Builds a key in the field order programme, organ, unit, function, subfunction, nature, number,
// the order of the packet fields CODPROGRAMA to NROPROJATIV. Fields compare as exact text, so "02"
// does not match "2".
AmpKeyList::Key key(const char *programa, const char *orgao, const char *unidade,
                    const char *funcao, const char *subfuncao, const char *natureza,
                    const char *numero)
{
    return {QString::fromLatin1(programa),  QString::fromLatin1(orgao),
            QString::fromLatin1(unidade),   QString::fromLatin1(funcao),
            QString::fromLatin1(subfuncao), QString::fromLatin1(natureza),
            QString::fromLatin1(numero)};
}

// Parses with a point as the decimal separator, so "5000.25" is 5.000,25; Money() stands for a
// year with no amount.
Money reais(const char *text)
{
    return Money::parse(QString::fromLatin1(text));
}

// ---- The three files -------------------------------------------------------------------------

TEST_F(PlanFilesTest, WritesTheThreeFilesAsTheCourtReadsThem)
{
    // The codes are passed out of order, but the files are written in run order, LPP, PRO, AMP, as
    // the observer's rows show below.
    run({QStringLiteral("AMP"), QStringLiteral("PRO"), QStringLiteral("LPP")});

    // LPP: the plan law and the amending law 1001 (in force on 01.01.2015 and higher than 998,
    // although "998" sorts after it as text), its missing publication date as zeros. PRO: the
    // programmes with the inclusion and the amendment of law 1001 and without those of law
    // 2000, names and objectives without line breaks. AMP: one line per action in force.
    EXPECT_TRUE(producedAsExpected(QStringLiteral("LPP2015.TXT")));
    EXPECT_TRUE(producedAsExpected(QStringLiteral("PRO2015.TXT")));
    EXPECT_TRUE(producedAsExpected(QStringLiteral("AMP2015.TXT")));
    // Besides matching the hand-written bytes, each file must fit its routine's own line layouts.
    for (const QString &code :
         {QStringLiteral("LPP"), QStringLiteral("PRO"), QStringLiteral("AMP")})
        EXPECT_TRUE(fileMatchesLayouts(produced(code + QStringLiteral("2015.TXT")),
                                       SubAnnexI::routine(code)->layouts))
            << code.toStdString();

    const QString amp = QStringLiteral("AMP2015.TXT");
    const std::vector<std::string> want{
        // Function 77 is of the social-security sphere but not in the court's table.
        entry("ERRO", "AMP2015.TXT", "Código Função", 3,
              QStringLiteral("O código 77 de Função não existe na tabela oficial do TCE. "
                             "Programa: 0001"),
              PortariaFuncoes),
        entry("ERRO", "AMP2015.TXT", "Código Sub Função", 3,
              QStringLiteral("O código 900 de Sub Função não existe na tabela oficial do TCE. "
                             "Programa: 0001"),
              PortariaFuncoes),
        entry("ERRO", "AMP2015.TXT", "Descrição Ação Detalhada", 4,
              QStringLiteral("A descrição da Ação Detalhada não pode ser vazio.  Programa: 0002 "
                             "Ação: 2.003"),
              QStringLiteral("Módulo PPA/LDO > Tabelas Auxiliares > Proj.Ativ. > Campo "
                             "Descrição")),
        // Found on line 5, reported against line 1.
        entry("ERRO", "AMP2015.TXT", "Valor Recursos do 3º Ano", 1,
              QStringLiteral("O Valor do Recursos esta NEGATIVO (Valor: -2.500,75). Programa: "
                             "0002"),
              QStringLiteral("Módulo PPA/LDO > Programas PPA > Ações")),
        entry("ERRO", "AMP2015.TXT", "Código do Órgão", 6,
              QStringLiteral("O código do órgão não pode ser vazio. Programa: 0003"),
              QStringLiteral("SICOM > Configurações > Entidade > Campo Órgão ")),
        entry("ERRO", "AMP2015.TXT", "Descrição Ação Reduzida", 6,
              QStringLiteral("A descrição da ação reduzida não pode ser vazio.  Programa: 0003 "
                             "Ação: 2.004"),
              QStringLiteral("Módulo PPA/LDO > Tabelas Auxiliares > Proj.Ativ. > Campo "
                             "Indicador")),
        entry("ERRO", "AMP2015.TXT", "Unidade Medida", 6,
              QStringLiteral("Referência inválida à Tabela de Unidade de Medida do TCE. "
                             "Programa: 0003 Ação: 2.004"),
              QStringLiteral("Definir em Módulo Contas > Cadastros Auxiliares > 12-Produtos > "
                             "Unidade de Medida de Produtos")),
    };
    EXPECT_EQ(entries(), want);

    // One row per file, in run order; the "5" of LPP's row is the five lines counted at the
    // publication-day test.
    ASSERT_EQ(observer.fileRows.size(), 3);
    EXPECT_EQ(observer.fileRows[0].caption, QStringLiteral("LPP2015.TXT"));
    EXPECT_EQ(observer.fileRows[0].icon, FileListRow::ComSucesso);
    EXPECT_EQ(observer.fileRows[0].lines, QStringLiteral("5"));
    EXPECT_EQ(observer.fileRows[1].caption, QStringLiteral("PRO2015.TXT"));
    EXPECT_EQ(observer.fileRows[1].icon, FileListRow::ComSucesso);
    EXPECT_EQ(observer.fileRows[2].caption, amp);
    // Unlike the other two rows, AMP's row carries its error count, which equals the seven entries
    // above.
    EXPECT_EQ(observer.fileRows[2].status, QStringLiteral("7 REGISTROS COM ERROS!"));
    // AMP raises FezAMP once it has written actions; without actions it stays false.
    EXPECT_TRUE(state.FezAMP);
}

// One LPP variant: the name becomes the test-name suffix, sql is run on the fixture before the
// run, and expected names the hand-written file in annex1/expected.
struct LppCase
{
    const char *name;
    const char *sql;
    const char *expected;
    std::vector<std::string> entries;
};

class LppCaseTest : public PlanFilesTest, public ::testing::WithParamInterface<LppCase>
{
};

TEST_P(LppCaseTest, WritesTheLawRecordsAndLogsWhatIsMissing)
{
    // The text may hold several statements separated by semicolons, run as one script.
    db.run(QString::fromUtf8(GetParam().sql));
    run({QStringLiteral("LPP")});
    EXPECT_TRUE(producedAsExpected(QStringLiteral("LPP2015.TXT"),
                                   QString::fromLatin1(GetParam().expected)));
    EXPECT_EQ(entries(), GetParam().entries);
}

// Two variants share LPP2015_SEM_PUBLICACAO.TXT: a missing date and a future date are written the
// same way and give the same entry.
INSTANTIATE_TEST_SUITE_P(
    Lpp, LppCaseTest,
    ::testing::Values(
        // Without publication date and without any amending law: records 10 and 11 only.
        LppCase{"SemPublicacaoNemAlteracao",
                "UPDATE PPA_CADASTRO SET DTPUBL = NULL WHERE CODLEI = 2;"
                "DELETE FROM PPA_CADASTRO WHERE MODULO = 'ALT';",
                "LPP2015_SEM_PUBLICACAO.TXT",
                {entry("ERRO", "LPP2015.TXT", "Data Lei Publicação PPA", 2, PublicacaoInvalida,
                       CampoPublicacao)}},
        // Published after the generation date (31.01.2015); the amending laws take effect
        // only from 02.01.2015.
        LppCase{"PublicacaoFutura",
                "UPDATE PPA_CADASTRO SET DTPUBL = '01.02.2015' WHERE CODLEI = 2;"
                "UPDATE PPA_CADASTRO SET VIGINI = '02.01.2015' WHERE MODULO = 'ALT';",
                "LPP2015_SEM_PUBLICACAO.TXT",
                {entry("ERRO", "LPP2015.TXT", "Data Lei Publicação PPA", 2, PublicacaoInvalida,
                       CampoPublicacao)}},
        LppCase{"SemNumeroNemData",
                "UPDATE PPA_CADASTRO SET LEI = NULL, DTLEI = NULL WHERE CODLEI = 2;",
                "LPP2015_SEM_NUMERO.TXT",
                {entry("ERRO", "LPP2015.TXT", "Número Lei PPA", 1,
                       QStringLiteral("O número da Lei do PPA não pode ser vazio"),
                       QStringLiteral("Módulo PPA/LDO > Lei do PPA > Campo Lei")),
                 entry("ERRO", "LPP2015.TXT", "Data Lei PPA", 1,
                       QStringLiteral("A data da Lei do PPA não pode ser vazio"),
                       QStringLiteral("Módulo PPA/LDO > Lei do PPA > Campo Data da Lei"))}}),
    [](const ::testing::TestParamInfo<LppCase> &info) { return std::string(info.param.name); });

// The date check refuses only a date later than the generation date, so a publication on
// 31.01.2015 itself passes with no entry.
TEST_F(PlanFilesTest, LppAcceptsAPublicationOnTheGenerationDay)
{
    db.run(QStringLiteral("UPDATE PPA_CADASTRO SET DTPUBL = '31.01.2015' WHERE CODLEI = 2;"));
    run({QStringLiteral("LPP")});
    // Splitting on '\n' leaves each line's '\r' in place, which is why the expected ending
    // includes it.
    const QList<QByteArray> lines = bytes(produced(QStringLiteral("LPP2015.TXT"))).split('\n');
    ASSERT_EQ(lines.size(), 6); // five lines and the empty rest after the last line end
    // The second line ends with the date as 31012015 and then 000002, the line's number in the
    // six-digit form that also closes AMP's lone record.
    EXPECT_TRUE(lines.at(1).endsWith("31012015000002\r")) << lines.at(1).toStdString();
    EXPECT_TRUE(log.isEmpty());
}

// ---- AMP's key list --------------------------------------------------------------------------

TEST_F(PlanFilesTest, AmpLeavesItsKeyListForTheBudgetFile)
{
    // A list of an earlier run, saved under another case, is replaced.
    QFile old(pastaD() + QStringLiteral("/amp_dsp.xml"));
    // A stale list under the lower-case name, with an empty packet as content.
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("<DATAPACKET/>");
    old.close();

    run({QStringLiteral("AMP")});
    // Exactly one file is left, the lower-case one, so the run wrote over it rather than adding an
    // upper-case twin.
    EXPECT_EQ(QDir(pastaD()).entryList(QDir::Files), QStringList{QStringLiteral("amp_dsp.xml")});

    // The codes as the query read them (organ and unit without zeros, an empty organ kept
    // empty), the resources of the four years.
    const AmpKeyList list = AmpKeyList::load(pastaD());
    // The rows keep the order in which they were written, which is why rows 0, 4 and 5 are checked
    // by position.
    ASSERT_EQ(list.rows().size(), 8);
    const AmpKeyList::Row &first = list.rows().at(0);
    EXPECT_TRUE(first.key == key("0001", "1", "1", "04", "122", "1", "002"));
    // RECURSO holds the four plan years, index 0 being year 1; the first action has 5.000,25 in
    // year 2 only.
    EXPECT_EQ(first.RECURSO, (std::array<Money, 4>{Money(), reais("5000.25"), Money(), Money()}));
    const AmpKeyList::Row &negative = list.rows().at(4);
    // The list keeps the negative year-3 amount that AMP logged as NEGATIVO (-2.500,75).
    EXPECT_TRUE(negative.key == key("0002", "3", "1", "10", "302", "1", "001"));
    EXPECT_EQ(negative.RECURSO,
              (std::array<Money, 4>{Money(), reais("650000"), reais("-2500.75"), Money()}));
    EXPECT_TRUE(list.rows().at(5).key == key("0003", "", "2", "08", "244", "2", "004"));
    // find returns a pointer into the list, or nullptr when no row has the exact key;
    // RECURSO.at(3) is year 4.
    ASSERT_NE(list.find(key("0005", "2", "1", "01", "031", "2", "002")), nullptr);
    EXPECT_EQ(list.find(key("0005", "2", "1", "01", "031", "2", "002"))->RECURSO.at(3),
              reais("1900000"));
    // The zero-padded organ and unit do not match, because key fields compare as exact text.
    EXPECT_EQ(list.find(key("0005", "02", "01", "01", "031", "2", "002")), nullptr);

    // The file is a client-dataset packet with the eleven fields, amounts as floats.
    const DataPacket packet = DataPacket::load(pastaD() + QStringLiteral("/amp_dsp.xml"));
    QStringList fields;
    // Each field as name:type, so the check below covers both the field order and the types, r8
    // for the four amounts.
    for (const DataPacketField &f : packet.fields())
        fields << f.name + QLatin1Char(':') + f.type;
    EXPECT_EQ(fields.join(QLatin1Char(' ')),
              QStringLiteral("CODPROGRAMA:string CODORGAO:string CODUNIDADE:string "
                             "CODFUNCAO:string CODSUBFUNCAO:string NATUREZAACAO:string "
                             "NROPROJATIV:string RECURSO1:r8 RECURSO2:r8 RECURSO3:r8 "
                             "RECURSO4:r8"));
}

TEST_F(PlanFilesTest, AmpWithoutActionsWritesOnlyTheClosingRecord)
{
    // With no actions, AMP writes only its closing record.
    db.run(QStringLiteral("DELETE FROM PPA_ACOES;"));
    run({QStringLiteral("AMP")});
    // "99", 600 spaces and the line number 000001 make the 608 characters of AMP's layout, then CR
    // LF.
    EXPECT_EQ(bytes(produced(QStringLiteral("AMP2015.TXT"))),
              QByteArray("99") + QByteArray(600, ' ') + QByteArray("000001\r\n"));
    // Without actions FezAMP stays false, no key list is left in the folder, and the row shows
    // NenhumaInformacao.
    EXPECT_FALSE(state.FezAMP);
    EXPECT_TRUE(QDir(pastaD()).entryList(QDir::Files).isEmpty());
    ASSERT_EQ(observer.fileRows.size(), 1);
    EXPECT_EQ(observer.fileRows[0].icon, FileListRow::NenhumaInformacao);
}

TEST_F(PlanFilesTest, KeyListThatIsMissingOrDamagedIsReported)
{
    // A folder with no key list throws.
    EXPECT_THROW(AmpKeyList::load(pastaD()), SicomError);

    // A packet with only the CODPROGRAMA field, saved under the upper-case name. The message must
    // name CODORGAO, one of the fields it lacks.
    DataPacket packet({{QStringLiteral("CODPROGRAMA"), QStringLiteral("string"), 4, {}}});
    packet.save(pastaD() + QStringLiteral("/AMP_DSP.XML"));
    try {
        AmpKeyList::load(pastaD());
        FAIL() << "a packet without the key fields must be refused";
    } catch (const SicomError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("CODORGAO"))) << e.message().toStdString();
    }
}

// ---- The checks of the budget-expense file DSP -----------------------------------------------

// After AMP, the checks as DSP calls them for its line 7.
class AmpDspCheckTest : public PlanFilesTest
{
protected:
    // AMP runs first so that the key list exists. startRun drops AMP's own seven entries, so only
    // the checks' entries are compared.
    void SetUp() override
    {
        run({QStringLiteral("AMP")});
        ASSERT_TRUE(state.FezAMP);
        log.startRun();
        keys = AmpKeyList::load(pastaD());
        dspContext();
    }

    // DSP's own run: AMP produced in it, the budget file being written.
    void dspContext()
    {
        // The context used by every check. Seq 7 and Arq DSP2015.TXT become the line and file of
        // each entry the checks log.
        RunContext &c = context({QStringLiteral("AMP")});
        c.state.FezAMP = true;
        c.state.Arq = QStringLiteral("DSP2015.TXT");
        c.state.Seq = 7;
    }

    // Changes the data (running the script closes the connection: the context is made again).
    void budget(const char *sql)
    {
        db.run(QString::fromLatin1(sql));
        dspContext();
    }

    // Loaded once in SetUp: budget() changes only the database, so the list stays AMP's output.
    AmpKeyList keys;
};

// 1.000,00 + 500,00 = 1.500,00 equals year 2 of action 2.001, so both checks pass. For action
// 1.001, 400.000,00 + 200.000,00 = 600.000,00 falls short of 650.000,00. The "2º ano" of the
// messages shows the fixture's plan puts 2015 in its second year.
TEST_F(AmpDspCheckTest, AppropriationsAddedUpAgainstTheActionsResourcesOfTheFiscalYear)
{
    // Action 2.001 of programme 0001 (plan year 2 = 1.500,00) on two expense elements; action
    // 1.001 of programme 0002 budgeted below its 650.000,00; action 2.002 of programme 0005 not
    // budgeted at all.
    budget("INSERT INTO DESORC (FICHA, EMPRESA, PROGRAMA, FUNCAO, SUBFUNCAO, PROJATIV, "
           "CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DOTAC) VALUES "
           "(1, 1, '0001', '04', '122', '2001', '3', '3', '90', '30', 1000.00);"
           "INSERT INTO DESORC (FICHA, EMPRESA, PROGRAMA, FUNCAO, SUBFUNCAO, PROJATIV, "
           "CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DOTAC) VALUES "
           "(2, 1, '0001', '04', '122', '2001', '3', '3', '90', '39', 500.00);"
           "INSERT INTO DESORC (FICHA, EMPRESA, PROGRAMA, FUNCAO, SUBFUNCAO, PROJATIV, "
           "CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DOTAC) VALUES "
           "(3, 3, '0002', '10', '302', '1001', '4', '4', '90', '51', 400000.00);"
           "INSERT INTO DESORC (FICHA, EMPRESA, PROGRAMA, FUNCAO, SUBFUNCAO, PROJATIV, "
           "CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DOTAC) VALUES "
           "(4, 3, '0002', '10', '302', '1001', '4', '4', '90', '52', 200000.00);");

    const AmpKeyList::Key agree = key("0001", "1", "1", "04", "122", "2", "001");
    EXPECT_TRUE(AMP_VERIFICA_CHAVES(*ctx, keys, agree));
    // The last argument is the entity, printed as ENT in the messages: "3" and "2" below give ENT:
    // 3 and ENT: 2.
    EXPECT_TRUE(AMP_VERIFICA_VALOR_RECURSO(*ctx, keys, agree, QStringLiteral("1")));

    // DSP checks each expense element of the action: one entry, the repetition a duplicate.
    const AmpKeyList::Key below = key("0002", "3", "1", "10", "302", "1", "001");
    // Both passes return false on the amount, but only the first logs; the repeat is counted in
    // ErroIgnorado instead.
    for (int element = 0; element < 2; ++element) {
        EXPECT_TRUE(AMP_VERIFICA_CHAVES(*ctx, keys, below));
        EXPECT_FALSE(AMP_VERIFICA_VALOR_RECURSO(*ctx, keys, below, QStringLiteral("3")));
    }
    const AmpKeyList::Key missing = key("0005", "2", "1", "01", "031", "2", "002");
    // This action is in the key list but has no appropriation, so 0,00 is compared with its
    // 1.700.000,00 and logged.
    EXPECT_FALSE(AMP_VERIFICA_VALOR_RECURSO(*ctx, keys, missing, QStringLiteral("2")));

    const std::vector<std::string> want{
        entry("ERRO", "DSP2015.TXT", "Integridade entre os arquivos AMP e DSP", 7,
              QStringLiteral("O somatório dos Recursos do DSP é diferente dos Recursos do 2º ano "
                             "no AMP. ENT: 3, PROGR: 0002, ORG/UNID: 3, FUNÇÃO: 10, SUBFUNÇÃO: "
                             "302, NAT.AÇÃO: 1, PROJ.ATIV: 001. Valor AMP: 650.000,00 - Valor "
                             "DSP: 600.000,00"),
              ConferirOrcamento),
        entry("ERRO", "DSP2015.TXT", "Integridade entre os arquivos AMP e DSP", 7,
              QStringLiteral("O somatório dos Recursos do DSP é diferente dos Recursos do 2º ano "
                             "no AMP. ENT: 2, PROGR: 0005, ORG/UNID: 2, FUNÇÃO: 01, SUBFUNÇÃO: "
                             "031, NAT.AÇÃO: 2, PROJ.ATIV: 002. Valor AMP: 1.700.000,00 - Valor "
                             "DSP: 0,00"),
              ConferirOrcamento),
    };
    EXPECT_EQ(entries(), want);
    // The one ignored error is the second report of action 1.001.
    EXPECT_EQ(state.ErroIgnorado, 1);
}

TEST_F(AmpDspCheckTest, AnActionOutsideTheKeyListFailsTheKeyCheckOnly)
{
    // The action of the key list under another unit: the amount check has nothing to compare
    // and leaves the report to the key check.
    const AmpKeyList::Key other = key("0001", "1", "2", "04", "122", "2", "001");
    EXPECT_FALSE(AMP_VERIFICA_CHAVES(*ctx, keys, other));
    // Both checks return false, and neither writes anything to the log.
    EXPECT_FALSE(AMP_VERIFICA_VALOR_RECURSO(*ctx, keys, other, QStringLiteral("1")));
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(AmpDspCheckTest, WithoutAmpInTheRunBothChecksPass)
{
    // With AMP not produced in the run, both checks return true for any key, even against an empty
    // list, and log nothing.
    state.FezAMP = false;
    const AmpKeyList::Key unknown = key("9999", "9", "9", "99", "999", "9", "999");
    EXPECT_TRUE(AMP_VERIFICA_CHAVES(*ctx, AmpKeyList(), unknown));
    AmpKeyList empty;
    EXPECT_TRUE(AMP_VERIFICA_VALOR_RECURSO(*ctx, empty, unknown, QStringLiteral("1")));
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(AmpDspCheckTest, AFiscalYearOutsideThePlanComparesWithZero)
{
    // Moving the plan's start to 2010 puts 2015 outside its four years. The message then says "0º
    // ano", and the budget's 1.500,00 is compared with 0,00.
    budget("UPDATE PPA_CADASTRO SET ANOINI = 2010 WHERE MODULO = 'PPA';"
           "INSERT INTO DESORC (FICHA, EMPRESA, PROGRAMA, FUNCAO, SUBFUNCAO, PROJATIV, "
           "CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DOTAC) VALUES "
           "(1, 1, '0001', '04', '122', '2001', '3', '3', '90', '30', 1500.00);");
    EXPECT_FALSE(AMP_VERIFICA_VALOR_RECURSO(
        *ctx, keys, key("0001", "1", "1", "04", "122", "2", "001"), QStringLiteral("1")));
    const std::vector<std::string> want{entry(
        "ERRO", "DSP2015.TXT", "Integridade entre os arquivos AMP e DSP", 7,
        QStringLiteral("O somatório dos Recursos do DSP é diferente dos Recursos do 0º ano no "
                       "AMP. ENT: 1, PROGR: 0001, ORG/UNID: 1, FUNÇÃO: 04, SUBFUNÇÃO: 122, "
                       "NAT.AÇÃO: 2, PROJ.ATIV: 001. Valor AMP: 0,00 - Valor DSP: 1.500,00"),
        ConferirOrcamento)};
    EXPECT_EQ(entries(), want);
}

// ---- The run -----------------------------------------------------------------------------------

TEST(PlanRoutinesTest, PlanFilesRunRightAfterTheIdentificationFiles)
{
    QStringList names;
    for (const FileRoutine &routine : SubAnnexI::routines())
        names << routine.name;
    // LPP, PRO and AMP must be the three routines right after UOC.
    const qsizetype uoc = names.indexOf(QStringLiteral("UOC"));
    ASSERT_GE(uoc, 0);
    EXPECT_EQ(names.mid(uoc + 1, 3),
              (QStringList{QStringLiteral("LPP"), QStringLiteral("PRO"), QStringLiteral("AMP")}));
    // The lookup ignores case, as "lpp" shows. LPP has four layouts, and PRO's and AMP's first
    // layouts are 423 and 608 characters long.
    EXPECT_EQ(SubAnnexI::routine(QStringLiteral("lpp"))->layouts.size(), 4);
    EXPECT_EQ(SubAnnexI::routine(QStringLiteral("PRO"))->layouts.first().lineLength(), 423);
    EXPECT_EQ(SubAnnexI::routine(QStringLiteral("AMP"))->layouts.first().lineLength(), 608);
}

TEST_F(PlanFilesTest, EachRunStartsWithoutAmp)
{
    // FezAMP is preset to show that preparing a run clears it, even with AMP among the chosen
    // files; only AMP's own run sets it.
    state.FezAMP = true;
    SubAnnexI::prepareRunState(state, db.connection(), saida(), {QStringLiteral("AMP")});
    EXPECT_FALSE(state.FezAMP);
}

} // namespace
