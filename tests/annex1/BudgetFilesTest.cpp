// The budget files of the planning submission (REC, DSP): the bytes of each file against a file
// written by hand, and the log entries that the revenue codes, the fund sources and the checks
// of the appropriations against the plan's actions give.

#include "PlanTestSupport.h"

#include "common/SicomError.h"
#include "sicom/annex1/BudgetFiles.h"
#include "sicom/annex1/SubAnnexI.h"

#include <algorithm>

namespace {

const QString CampoOrgao = QStringLiteral("SICOM > Configurações > Entidade > Campo Órgão ");

// The plan of plano.sql with the budget of orcamento.sql.
class BudgetFilesTest : public PlanFilesTest
{
protected:
    BudgetFilesTest()
    {
        db.run(TestDatabase::fixture(QStringLiteral("annex1/fixtures/orcamento.sql")));
    }

    // The entries of one file, in the order they were logged.
    std::vector<std::string> entriesOf(const char *file) const
    {
        std::vector<std::string> all = entries();
        const std::string prefix = std::string(" | ") + file + " | ";
        std::vector<std::string> wanted;
        std::copy_if(all.begin(), all.end(), std::back_inserter(wanted),
                     [&](const std::string &e) { return e.find(prefix) != std::string::npos; });
        return wanted;
    }
};

TEST_F(BudgetFilesTest, RecWritesEachRevenueCodeWithItsFundSources)
{
    run({QStringLiteral("REC")});

    // Codes in digits found in the court's dotted table with their description; 11129900 not
    // in it (blank description); the heading 11120000 written with its estimate; ISSQN of the
    // executive without estimate left out; the FUNDEB deduction of -600.000,00 written without
    // its sign; the consortium of unit 0 written with unit 00.
    EXPECT_TRUE(producedAsExpected(QStringLiteral("REC2015.TXT")));
    EXPECT_TRUE(fileMatchesLayouts(produced(QStringLiteral("REC2015.TXT")),
                                   SubAnnexI::routine(QStringLiteral("REC"))->layouts));

    const std::vector<std::string> want{
        entry("ERRO", "REC2015.TXT", "Rubrica não pode aceitar Valor", 1,
              QStringLiteral("O Código da Receita \"11120000\" não  pode aceitar valores por ser "
                             "uma conta \"Sintética\""),
              QStringLiteral("Configurações - Config. Receitas - Procure o Código de Receita e "
                             "Altere para uma Conta Analitica.")),
        entry("ERRO", "REC2015.TXT", "Rubrica não Encontrada", 6,
              QStringLiteral("O Código da Receita \"11129900\" não foi encontrada na tabela de "
                             "Receitas do TCE"),
              QStringLiteral("Configurações - Config. Receitas - Procure o Código de Receita e "
                             "Altere para um válido.")),
        entry("ERRO", "REC2015.TXT", "Código do Grupo da Fonte Recursos", 13,
              QStringLiteral("O código do Grupo das Fontes de Recursos \"3\" não existe na tabela "
                             "oficial do TCE"),
              QString()),
        entry("ERRO", "REC2015.TXT", "Código da Especificação da Fonte Recursos", 13,
              QStringLiteral("O código da Especificação da Fonte de Recursos  \"99\" não existe na "
                             "tabela oficial do TCE"),
              QStringLiteral("Analise as Receitas Orçamentárias e seus Cód. de Fontes de "
                             "Recursos. Precisam ser válidos conforme \"SUBANEXO V - "
                             "FONTES/DESTINAÇÃO DE RECURSOS\" do Layout.")),
        entry("ERRO", "REC2015.TXT", "Código da Unidade", 14,
              QStringLiteral("O código da unidade não pode ser igual a zero. "),
              QStringLiteral("Corrigir em Configurações > Unidade Orçamentária. Orgão: 6")),
    };
    EXPECT_EQ(entries(), want);

    // Every revenue code advances the progress, the one without estimate too.
    EXPECT_EQ(observer.partialSteps, 8);
    EXPECT_EQ(observer.partialProgress, 8);
}

TEST_F(BudgetFilesTest, RecWithoutTheCourtRevenueTableStopsTheRun)
{
    QTemporaryDir semTabelas;
    RunContext &c = context({QStringLiteral("REC")});
    RunContext other(c.state, c.observer, c.writer, c.log, c.db, pastaD(), semTabelas.path());
    try {
        ANEXO_I_REC(other);
        FAIL() << "a run without MS_Receitas_2015.XML must stop";
    } catch (const SicomError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("MS_Receitas_2015.XML")))
            << e.message().toStdString();
    }
}

TEST_F(BudgetFilesTest, DspIsCheckedAgainstThePlanOfTheSameRun)
{
    run({QStringLiteral("DSP"), QStringLiteral("AMP")});

    // Lines by entity, programme, organ, unit, function, sub-function, action and element, each
    // followed by its fund sources; the element of zero is written too.
    EXPECT_TRUE(producedAsExpected(QStringLiteral("DSP2015.TXT")));
    EXPECT_TRUE(fileMatchesLayouts(produced(QStringLiteral("DSP2015.TXT")),
                                   SubAnnexI::routine(QStringLiteral("DSP"))->layouts));

    const QString conferir =
        QStringLiteral("Efetuar conferência no sistema entre Orçamento e PPA.");
    const std::vector<std::string> want{
        entry("ERRO", "DSP2015.TXT", "Código Função", 8,
              QStringLiteral("O código 77 de Função não existe na tabela oficial do TCE"),
              QString()),
        entry("ERRO", "DSP2015.TXT", "Código Sub Função", 8,
              QStringLiteral("O código 900 de Sub Função não existe na tabela oficial do TCE"),
              QString()),
        // A budget line of an action the plan does not have.
        entry("ERRO", "DSP2015.TXT", "Integridade entre os arquivos AMP e DSP", 10,
              QStringLiteral("Empresa: 1 , PROGRAMA: 0009 , ORG/UNID: 1 , FUNÇÃO: 04 , "
                             "SUBFUNÇÃO: 122 , NAT.AÇÃO: 2 , PROJ.ATIV.: 099 , ELEM.DESP.: "
                             "339030 , VALOR RECURSO: 800,00. Esta chave não existe dentro do "
                             "arquivo de Ações e Metas do PPA."),
              conferir),
        entry("ERRO", "DSP2015.TXT", "Código do Grupo da Fonte Recursos", 14,
              QStringLiteral("O código do Grupo das Fontes de Recursos \"3\" não existe na tabela "
                             "oficial do TCE"),
              QString()),
        entry("ERRO", "DSP2015.TXT", "Código da Especificação da Fonte Recursos", 14,
              QStringLiteral("O código da Especificação da Fonte de Recursos  \"99\" não existe na "
                             "tabela oficial do TCE"),
              QStringLiteral("Analise as Despesas Orçamentárias e seus Cód. de Fontes de "
                             "Recursos. Precisam ser válidos conforme \"SUBANEXO V - "
                             "FONTES/DESTINAÇÃO DE RECURSOS\" do Layout.")),
        // The action's appropriations against its resources of plan year 2 (2015 in 2014-2017);
        // the action split over two elements (1.000,00 + 500,00 = 1.500,00) agrees.
        entry("ERRO", "DSP2015.TXT", "Integridade entre os arquivos AMP e DSP", 19,
              QStringLiteral("O somatório dos Recursos do DSP é diferente dos Recursos do 2º ano "
                             "no AMP. ENT: 3, PROGR: 0002, ORG/UNID: 3, FUNÇÃO: 10, SUBFUNÇÃO: "
                             "302, NAT.AÇÃO: 1, PROJ.ATIV: 001. Valor AMP: 650.000,00 - Valor "
                             "DSP: 600.000,00"),
              conferir),
    };
    EXPECT_EQ(entriesOf("DSP2015.TXT"), want);
}

TEST_F(BudgetFilesTest, DspWithoutAmpInTheRunSkipsThePlanChecks)
{
    // An appropriation of the entity without organ code.
    db.run(QStringLiteral(
        "INSERT INTO DESORC (FICHA, EMPRESA, PROGRAMA, FUNCAO, SUBFUNCAO, PROJATIV, CATEGORIA, "
        "GRUPO, MODALIDADE, ELEMENTO, DOTAC, FONGRUPO, FONCODIGO) VALUES (12, 4, '0003', '08', "
        "'244', '2004', '3', '3', '90', '30', 95000.00, '1', '23');"));
    run({QStringLiteral("DSP")});
    EXPECT_FALSE(state.FezAMP);

    const QList<QByteArray> lines = bytes(produced(QStringLiteral("DSP2015.TXT"))).split('\n');
    ASSERT_EQ(lines.size(), 24); // 22 data lines, the closing line and the rest after it
    // Organ 00 and the entity's unit 02.
    EXPECT_EQ(lines.at(20).toStdString(), "1000030002082442004339030000000095000,00   000021\r");
    EXPECT_EQ(lines.at(21).toStdString(), "1100030002082442004339030123000000095000,00000022\r");

    std::vector<std::string> logged = entriesOf("DSP2015.TXT");
    EXPECT_EQ(std::count_if(
                  logged.begin(), logged.end(),
                  [](const std::string &e) { return e.find("Integridade") != std::string::npos; }),
              0);
    const std::vector<std::string> orgao{
        entry("ERRO", "DSP2015.TXT", "Código do Órgão", 21,
              QStringLiteral("O código do órgão da entidade FUNDO MUNICIPAL DE ASSISTÊNCIA "
                             "SOCIAL não pode ser vazio"),
              CampoOrgao),
        entry("ERRO", "DSP2015.TXT", "Código do Órgão", 21,
              QStringLiteral("O código do órgão não pode ser vazio"), CampoOrgao),
    };
    ASSERT_GE(logged.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(logged.end() - 2, logged.end()), orgao);
}

} // namespace
