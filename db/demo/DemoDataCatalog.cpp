/*
 * Holds the fixed catalogue that the demo script is built from: four entities, eight budget units,
 * fifteen programme templates with twenty-four actions and their expense lines, one extra action
 * with the positions it refers to, revenue natures and sources, expense elements, code-to-name
 * tables, measure units and pools of personal and street names. Each accessor builds its table
 * once, in a function-local static, and returns either a const reference to it or a name looked up
 * in it. The tables are linked only by codes. An action's organ matches a budget unit, its
 * function and subfunction are keys of the name maps, and each line's element and fund codes
 * resolve through element() and the fund-name maps. A lookup that misses throws SicomError naming
 * the kind of code and the code itself, so a code added to one table without its name fails loudly
 * instead of yielding an empty name.
 */
#include "DemoDataCatalog.h"

#include "common/SicomError.h"

#include <QMap>

namespace DemoDataCatalog {

namespace {

// Shared by the power, function, subfunction, category, group, modality and fund-name lookups. It
// searches `names` for `code`. When the code is present it returns a copy of the stored name. When
// it is absent it throws SicomError whose detail joins the kind of code and the code, so an
// unknown power "03" gives the detail "poder 03".
QString named(const QMap<QString, QString> &names, const QString &code, const char *what)
{
    // constFind with an explicit end check is used rather than QMap::value, which would return an
    // empty QString for an absent key and let the gap pass unnoticed.
    const auto it = names.constFind(code);
    // The first argument is a fixed message; the second carries the `what` label and the failing
    // code, so the caller does not need to catch the error and add context.
    if (it == names.constEnd())
        throw SicomError(QStringLiteral("Código sem descrição nos dados de demonstração."),
                         QStringLiteral("%1 %2").arg(QString::fromLatin1(what), code));
    return it.value();
}

} // namespace

// Entity records. The first field numbers the entity from 1 to 4, and budgetUnits(), programmes()
// and revenueSources() use that same number to attach their rows to an entity. Only the first
// entity has a third responsible title; the others pass an empty QString in that position. Each
// record ends with a distinct lowercase word.
const QList<Entity> &entities()
{
    // Built on the first call only; C++ makes the initialisation of a function-local static
    // thread-safe, and later calls reuse the same list.
    static const QList<Entity> list{
        {1, QStringLiteral("PREFEITURA MUNICIPAL DE FÁTIMA DO SUL"), 1, 1, QStringLiteral("09"),
         QStringLiteral("PREFEITO MUNICIPAL"), QStringLiteral("SECRETÁRIO MUNICIPAL DE FINANÇAS"),
         QStringLiteral("SECRETÁRIO MUNICIPAL DE ADMINISTRAÇÃO"), QStringLiteral("gabinete")},
        {2, QStringLiteral("CÂMARA MUNICIPAL DE FÁTIMA DO SUL"), 2, 2, QStringLiteral("02"),
         QStringLiteral("PRESIDENTE DA CÂMARA MUNICIPAL"), QStringLiteral("DIRETOR FINANCEIRO"),
         QString(), QStringLiteral("camara")},
        {3, QStringLiteral("FUNDO MUNICIPAL DE SAÚDE DE FÁTIMA DO SUL"), 4, 10,
         QStringLiteral("08"), QStringLiteral("SECRETÁRIO MUNICIPAL DE SAÚDE"),
         QStringLiteral("DIRETOR ADMINISTRATIVO E FINANCEIRO"), QString(), QStringLiteral("saude")},
        {4, QStringLiteral("FATIMAPREV - INSTITUTO DE PREVIDÊNCIA DOS SERVIDORES DE FÁTIMA DO SUL"),
         6, 9, QStringLiteral("10"), QStringLiteral("DIRETOR-PRESIDENTE"),
         QStringLiteral("DIRETOR FINANCEIRO"), QString(), QStringLiteral("fatimaprev")},
    };
    // The reference points into the static, so it stays valid for the program's lifetime and
    // callers never copy the table.
    return list;
}

// Budget units as power code, unit code, name and entity number. Power "01" has units 01 to 07 and
// power "02" has unit 01, so a unit is identified by the pair, not by the unit code alone. The
// organ argument of action(), such as "01.06", joins power and unit with a dot. Units 01.01 to
// 01.05 belong to entity 1, 01.06 to 3, 01.07 to 4 and 02.01 to 2.
const QList<BudgetUnit> &budgetUnits()
{
    static const QList<BudgetUnit> list{
        {QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("GABINETE DO PREFEITO"), 1},
        {QStringLiteral("01"), QStringLiteral("02"),
         QStringLiteral("SECRETARIA MUNICIPAL DE ADMINISTRAÇÃO E FINANÇAS"), 1},
        {QStringLiteral("01"), QStringLiteral("03"),
         QStringLiteral("SECRETARIA MUNICIPAL DE EDUCAÇÃO"), 1},
        {QStringLiteral("01"), QStringLiteral("04"),
         QStringLiteral("SECRETARIA MUNICIPAL DE OBRAS E SERVIÇOS URBANOS"), 1},
        {QStringLiteral("01"), QStringLiteral("05"),
         QStringLiteral("SECRETARIA MUNICIPAL DE ASSISTÊNCIA SOCIAL"), 1},
        {QStringLiteral("01"), QStringLiteral("06"), QStringLiteral("FUNDO MUNICIPAL DE SAÚDE"), 3},
        {QStringLiteral("01"), QStringLiteral("07"),
         QStringLiteral("INSTITUTO DE PREVIDÊNCIA DOS SERVIDORES - FATIMAPREV"), 4},
        {QStringLiteral("02"), QStringLiteral("01"), QStringLiteral("CÂMARA MUNICIPAL"), 2},
    };
    return list;
}

// Only the two power codes that appear in budgetUnits() have names; any other code throws through
// named().
QString powerName(const QString &power)
{
    static const QMap<QString, QString> names{
        {QStringLiteral("01"), QStringLiteral("PODER EXECUTIVO")},
        {QStringLiteral("02"), QStringLiteral("PODER LEGISLATIVO")},
    };
    return named(names, power, "poder");
}

namespace {

// Shorthands for the tables below.
LineTemplate line(const char *element, const char *fund, int weight)
{
    // Element and fund codes are plain digits and dots, so converting them with fromLatin1 keeps
    // them exact.
    return {QString::fromLatin1(element), QString::fromLatin1(fund), weight};
}

// Codes arrive as char pointers and are converted here. The name and indicator are QString because
// they carry accented text. Targets and amounts come as low/high pairs, and every entry below
// keeps low <= high; the debt action uses 12 and 12, and several maintenance actions use 1 and 1.
// The unit argument is always one of the codes listed in measureUnits().
ActionTemplate action(const char *projativ, const char *organ, const char *function,
                      const char *subfunction, const QString &name, const QString &indicator,
                      const char *unit, int targetLow, int targetHigh, qint64 reaisLow,
                      qint64 reaisHigh, const QList<LineTemplate> &lines)
{
    // The braced initialiser fills ActionTemplate by member order. Reordering that struct's
    // members would silently swap the four same-typed code strings, or the two int and two qint64
    // bounds, instead of failing to compile.
    return {QString::fromLatin1(projativ),
            QString::fromLatin1(organ),
            QString::fromLatin1(function),
            QString::fromLatin1(subfunction),
            name,
            indicator,
            QString::fromLatin1(unit),
            targetLow,
            targetHigh,
            reaisLow,
            reaisHigh,
            lines};
}

} // namespace

// Action codes are those of the suite's project/activity table: one name per code for the
// whole municipality. Every copy of the plan (scale) reuses them under its own programmes.
const QList<ProgrammeTemplate> &programmes()
{
    static const QList<ProgrammeTemplate> list{
        // ---- Prefeitura
        {1,
         QStringLiteral("Gestão Administrativa"),
         QStringLiteral("Manter e modernizar a gestão administrativa e financeira do município."),
         {action("2001", "01.01", "04", "122", QStringLiteral("Manutenção do Gabinete do Prefeito"),
                 QStringLiteral("Gabinete mantido"), "UN", 1, 1, 1800000, 2600000,
                 {line("3.1.90.11", "1.00.000", 6), line("3.1.91.13", "1.00.000", 1),
                  line("3.3.90.39", "1.00.000", 2), line("3.3.90.30", "1.00.000", 1)}),
          action("2002", "01.02", "04", "123",
                 QStringLiteral("Manutenção da Secretaria de Administração e Finanças"),
                 QStringLiteral("Secretaria mantida"), "UN", 1, 1, 2500000, 3500000,
                 {line("3.1.90.11", "1.00.000", 6), line("3.1.90.13", "1.00.000", 1),
                  line("3.3.90.39", "1.00.000", 3), line("3.3.90.30", "1.00.000", 1)})}},
        {1,
         QStringLiteral("Educação Básica de Qualidade"),
         QStringLiteral("Garantir o acesso e a permanência dos alunos na educação infantil e no "
                        "ensino fundamental da rede municipal."),
         {action("2003", "01.03", "12", "361", QStringLiteral("Manutenção do Ensino Fundamental"),
                 QStringLiteral("Alunos atendidos"), "UN", 2200, 2600, 9000000, 12000000,
                 {line("3.1.90.11", "1.10.000", 8), line("3.1.90.11", "1.01.000", 4),
                  line("3.1.91.13", "1.01.000", 1), line("3.3.90.39", "1.12.000", 2),
                  line("3.3.90.30", "1.14.015", 1), line("3.3.90.39", "1.13.000", 1)}),
          action("2004", "01.03", "12", "365", QStringLiteral("Manutenção da Educação Infantil"),
                 QStringLiteral("Crianças atendidas"), "UN", 600, 800, 3000000, 4500000,
                 {line("3.1.90.11", "1.10.000", 5), line("3.1.90.11", "1.01.000", 3),
                  line("3.3.90.30", "1.01.000", 1), line("3.3.90.30", "1.14.015", 1)}),
          action("1001", "01.03", "12", "361", QStringLiteral("Construção e Ampliação de Escolas"),
                 QStringLiteral("Escola construída ou ampliada"), "UN", 1, 2, 800000, 1500000,
                 {line("4.4.90.51", "1.01.000", 4), line("4.4.90.51", "1.13.000", 2),
                  line("4.4.90.52", "1.01.000", 1)})}},
        {1,
         QStringLiteral("Cidade Limpa e Urbanizada"),
         QStringLiteral("Manter os serviços urbanos e ampliar a infraestrutura das vias da "
                        "cidade."),
         {action("2005", "01.04", "15", "452",
                 QStringLiteral("Manutenção dos Serviços de Limpeza Urbana"),
                 QStringLiteral("Área varrida"), "M2", 150000, 250000, 1500000, 2500000,
                 {line("3.3.90.39", "1.00.000", 4), line("3.1.90.11", "1.00.000", 3),
                  line("3.3.90.30", "1.00.000", 1)}),
          action("1002", "01.04", "15", "451",
                 QStringLiteral("Pavimentação e Drenagem de Vias Urbanas"),
                 QStringLiteral("Vias pavimentadas"), "M2", 8000, 15000, 1500000, 3000000,
                 {line("4.4.90.51", "1.70.000", 3), line("4.4.90.51", "1.00.000", 2)}),
          action("2006", "01.04", "25", "752", QStringLiteral("Manutenção da Iluminação Pública"),
                 QStringLiteral("Pontos de luz mantidos"), "UN", 2500, 3200, 600000, 1000000,
                 {line("3.3.90.39", "1.05.000", 3), line("3.3.90.30", "1.05.000", 1)})}},
        {1,
         QStringLiteral("Estradas Vicinais"),
         QStringLiteral("Conservar as estradas vicinais para o escoamento da produção rural."),
         {action("1003", "01.04", "26", "782", QStringLiteral("Recuperação de Estradas Vicinais"),
                 QStringLiteral("Estradas recuperadas"), "M", 30000, 60000, 800000, 1600000,
                 {line("4.4.90.51", "1.28.000", 4), line("3.3.90.30", "1.28.000", 2),
                  line("3.3.90.39", "1.00.000", 1)})}},
        {1,
         QStringLiteral("Proteção Social Básica"),
         QStringLiteral("Atender as famílias em situação de vulnerabilidade social no Centro de "
                        "Referência de Assistência Social."),
         {action("2007", "01.05", "08", "244",
                 QStringLiteral("Manutenção do Centro de Referência de Assistência Social - CRAS"),
                 QStringLiteral("Famílias atendidas"), "UN", 800, 1200, 700000, 1200000,
                 {line("3.1.90.11", "1.00.000", 3), line("3.3.90.39", "1.23.020", 2),
                  line("3.3.90.30", "1.23.020", 1)})}},
        {1,
         QStringLiteral("Encargos Especiais"),
         QStringLiteral("Honrar os compromissos da dívida fundada do município."),
         {action("0001", "01.02", "28", "843",
                 QStringLiteral("Amortização e Encargos da Dívida Contratual"),
                 QStringLiteral("Parcelas pagas"), "UN", 12, 12, 300000, 600000,
                 {line("4.6.90.71", "1.00.000", 3), line("3.2.90.21", "1.00.000", 1)})}},
        // ---- Câmara Municipal
        {2,
         QStringLiteral("Processo Legislativo"),
         QStringLiteral("Assegurar o funcionamento do Poder Legislativo municipal."),
         {action("2008", "02.01", "01", "031",
                 QStringLiteral("Manutenção das Atividades da Câmara Municipal"),
                 QStringLiteral("Câmara mantida"), "UN", 1, 1, 1600000, 2200000,
                 {line("3.1.90.11", "1.00.000", 6), line("3.1.90.13", "1.00.000", 1),
                  line("3.3.90.39", "1.00.000", 2), line("3.3.90.14", "1.00.000", 1)}),
          action("1004", "02.01", "01", "031",
                 QStringLiteral("Aquisição de Equipamentos e Mobiliário para a Câmara"),
                 QStringLiteral("Equipamentos adquiridos"), "UN", 5, 15, 50000, 150000,
                 {line("4.4.90.52", "1.00.000", 1)})}},
        {2,
         QStringLiteral("Valorização do Legislativo"),
         QStringLiteral("Capacitar os vereadores e os servidores da Câmara Municipal."),
         {action("2009", "02.01", "01", "128",
                 QStringLiteral("Capacitação de Vereadores e Servidores"),
                 QStringLiteral("Pessoas capacitadas"), "UN", 15, 30, 40000, 90000,
                 {line("3.3.90.39", "1.00.000", 2), line("3.3.90.14", "1.00.000", 1)})}},
        // ---- Fundo Municipal de Saúde
        {3,
         QStringLiteral("Atenção Básica à Saúde"),
         QStringLiteral("Ampliar e qualificar a atenção básica à saúde da população."),
         {action("2010", "01.06", "10", "301",
                 QStringLiteral("Manutenção da Estratégia Saúde da Família"),
                 QStringLiteral("Equipes mantidas"), "UN", 6, 8, 4000000, 6000000,
                 {line("3.1.90.11", "1.02.000", 5), line("3.1.90.11", "1.18.501", 3),
                  line("3.3.90.39", "1.18.501", 2), line("3.3.90.30", "1.02.000", 1),
                  line("3.3.90.30", "1.19.000", 1)}),
          action("1005", "01.06", "10", "301",
                 QStringLiteral("Construção de Unidade Básica de Saúde"),
                 QStringLiteral("Unidade construída"), "UN", 1, 1, 500000, 900000,
                 {line("4.4.90.51", "1.02.000", 3), line("4.4.90.52", "1.18.501", 1)})}},
        {3,
         QStringLiteral("Média e Alta Complexidade"),
         QStringLiteral("Garantir o atendimento hospitalar e ambulatorial especializado."),
         {action("2011", "01.06", "10", "302", QStringLiteral("Manutenção do Hospital Municipal"),
                 QStringLiteral("Internações realizadas"), "UN", 1800, 2500, 3000000, 5000000,
                 {line("3.1.90.11", "1.02.000", 4), line("3.3.90.39", "1.18.502", 3),
                  line("3.3.90.30", "1.02.000", 1), line("3.3.90.30", "1.18.502", 1)})}},
        {3,
         QStringLiteral("Vigilância em Saúde"),
         QStringLiteral("Prevenir e controlar doenças e agravos à saúde."),
         {action("2012", "01.06", "10", "305",
                 QStringLiteral("Ações de Vigilância Epidemiológica e Ambiental"),
                 QStringLiteral("Ações realizadas"), "UN", 150, 300, 400000, 800000,
                 {line("3.1.90.11", "1.18.503", 3), line("3.3.90.30", "1.18.503", 1),
                  line("3.3.90.39", "1.02.000", 1)}),
          action("2013", "01.06", "10", "304", QStringLiteral("Ações de Vigilância Sanitária"),
                 QStringLiteral("Inspeções realizadas"), "UN", 300, 600, 150000, 300000,
                 {line("3.3.90.30", "1.02.000", 1), line("3.3.90.39", "1.18.503", 1)})}},
        {3,
         QStringLiteral("Assistência Farmacêutica"),
         QStringLiteral("Garantir o acesso da população aos medicamentos essenciais."),
         {action("2014", "01.06", "10", "303",
                 QStringLiteral("Aquisição e Distribuição de Medicamentos"),
                 QStringLiteral("Pessoas atendidas"), "UN", 8000, 12000, 600000, 1000000,
                 {line("3.3.90.32", "1.18.504", 3), line("3.3.90.32", "1.02.000", 2),
                  line("3.3.90.30", "1.18.504", 1)})}},
        {3,
         QStringLiteral("Gestão do SUS"),
         QStringLiteral("Manter a gestão do Sistema Único de Saúde no município."),
         {action("2015", "01.06", "10", "122",
                 QStringLiteral("Manutenção da Gestão do Fundo Municipal de Saúde"),
                 QStringLiteral("Fundo mantido"), "UN", 1, 1, 800000, 1300000,
                 {line("3.1.90.11", "1.02.000", 4), line("3.3.90.39", "1.18.505", 2),
                  line("3.3.90.30", "1.02.000", 1)})}},
        // ---- Instituto de Previdência
        {4,
         QStringLiteral("Previdência do Servidor Municipal"),
         QStringLiteral("Assegurar o pagamento dos benefícios previdenciários dos servidores "
                        "municipais."),
         {action("0002", "01.07", "09", "272",
                 QStringLiteral("Pagamento de Aposentadorias e Pensões"),
                 QStringLiteral("Benefícios pagos"), "UN", 180, 240, 3000000, 4500000,
                 {line("3.1.90.01", "1.80.000", 3), line("3.1.90.03", "1.80.000", 1)})}},
        {4,
         QStringLiteral("Gestão Previdenciária"),
         QStringLiteral("Manter a estrutura administrativa do instituto de previdência."),
         {action("2016", "01.07", "09", "122",
                 QStringLiteral("Manutenção do Instituto de Previdência"),
                 QStringLiteral("Instituto mantido"), "UN", 1, 1, 350000, 600000,
                 {line("3.1.90.11", "1.82.000", 3), line("3.3.90.39", "1.82.000", 2),
                  line("3.3.90.30", "1.82.000", 1)}),
          action("2017", "01.07", "09", "128",
                 QStringLiteral("Capacitação dos Conselheiros e Servidores do Instituto"),
                 QStringLiteral("Pessoas capacitadas"), "UN", 8, 15, 20000, 50000,
                 {line("3.3.90.39", "1.82.000", 2), line("3.3.90.14", "1.82.000", 1)})}},
    };
    // The list holds 15 programmes and 24 actions, with codes 2001–2017, 1001–1005, 0001 and 0002,
    // each used once. Every function, subfunction, element, fund and unit code they use has an
    // entry in the lookup tables further down.
    return list;
}

const ActionTemplate &includedAction()
{
    // Built once, like the other tables, so the reference returned below stays valid.
    static const ActionTemplate included =
        action("1006", "01.06", "10", "302", QStringLiteral("Aquisição de Ambulâncias"),
               QStringLiteral("Ambulâncias adquiridas"), "UN", 1, 2, 200000, 400000,
               {line("4.4.90.52", "1.02.000", 2), line("4.4.90.52", "1.18.502", 1)});
    return included;
}

// A zero-based index into programmes(). Counting from 0 (Gestão Administrativa), index 9 is the
// tenth entry, Média e Alta Complexidade, which belongs to entity 3 like the included action.
int includedIntoProgramme()
{
    return 9; // Média e Alta Complexidade
}

// A zero-based index into programmes(): 0 is Gestão Administrativa, 1 is Educação Básica de
// Qualidade and 2 is Cidade Limpa e Urbanizada.
int amendedProgramme()
{
    return 2; // Cidade Limpa e Urbanizada
}

// A zero-based position within the actions of the programme at amendedProgramme(): 0 is action
// 2005 and 1 is action 1002. Reordering that programme's actions requires changing this value.
int amendedAction()
{
    return 1; // Pavimentação e Drenagem de Vias Urbanas
}

// Revenue natures as code, name and flag, in ascending code order with each parent before its
// children. The flag is true exactly on the entries whose code no later entry extends. For
// example, 1112.04.00 is false because 1112.04.31 follows it, while 1112.04.31 is true. Every
// nature code used in revenueSources() carries true.
const QList<RevenueNature> &revenueNatures()
{
    // Names as the court's list gives them, shortened to the 60 characters of the suite's table.
    static const QList<RevenueNature> list{
        {QStringLiteral("1000.00.00"), QStringLiteral("RECEITAS CORRENTES"), false},
        {QStringLiteral("1100.00.00"), QStringLiteral("RECEITA TRIBUTÁRIA"), false},
        {QStringLiteral("1110.00.00"), QStringLiteral("IMPOSTOS"), false},
        {QStringLiteral("1112.00.00"), QStringLiteral("IMPOSTOS SOBRE O PATRIMÔNIO E A RENDA"),
         false},
        {QStringLiteral("1112.02.00"),
         QStringLiteral("IMPOSTO SOBRE A PROPRIEDADE PREDIAL E TERRITORIAL URBANA"), true},
        {QStringLiteral("1112.04.00"),
         QStringLiteral("IMPOSTO SOBRE A RENDA E PROVENTOS DE QUALQUER NATUREZA"), false},
        {QStringLiteral("1112.04.31"), QStringLiteral("IRRF SOBRE OS RENDIMENTOS DO TRABALHO"),
         true},
        {QStringLiteral("1112.08.00"),
         QStringLiteral("IMPOSTO SOBRE TRANSMISSÃO INTER VIVOS - ITBI"), true},
        {QStringLiteral("1113.00.00"), QStringLiteral("IMPOSTOS SOBRE A PRODUÇÃO E A CIRCULAÇÃO"),
         false},
        {QStringLiteral("1113.05.00"),
         QStringLiteral("IMPOSTO SOBRE SERVIÇOS DE QUALQUER NATUREZA - ISSQN"), true},
        {QStringLiteral("1120.00.00"), QStringLiteral("TAXAS"), false},
        {QStringLiteral("1121.00.00"), QStringLiteral("TAXAS PELO EXERCÍCIO DO PODER DE POLÍCIA"),
         false},
        {QStringLiteral("1121.99.00"),
         QStringLiteral("OUTRAS TAXAS PELO EXERCÍCIO DO PODER DE POLÍCIA"), false},
        {QStringLiteral("1121.99.01"),
         QStringLiteral("TAXA DE LICENÇA PARA LOCALIZAÇÃO E FUNCIONAMENTO"), true},
        {QStringLiteral("1122.00.00"), QStringLiteral("TAXAS PELA PRESTAÇÃO DE SERVIÇOS"), false},
        {QStringLiteral("1122.90.00"), QStringLiteral("OUTRAS TAXAS PELA PRESTAÇÃO DE SERVIÇOS"),
         false},
        {QStringLiteral("1122.90.01"), QStringLiteral("TAXA DE COLETA DE LIXO"), true},
        {QStringLiteral("1200.00.00"), QStringLiteral("RECEITA DE CONTRIBUIÇÕES"), false},
        {QStringLiteral("1210.00.00"), QStringLiteral("CONTRIBUIÇÕES SOCIAIS"), false},
        {QStringLiteral("1210.29.00"),
         QStringLiteral("CONTRIBUIÇÃO PARA O REGIME PRÓPRIO DE PREVIDÊNCIA"), false},
        {QStringLiteral("1210.29.01"),
         QStringLiteral("CONTRIBUIÇÃO DO SERVIDOR ATIVO CIVIL PARA O RPPS"), true},
        {QStringLiteral("1210.29.07"),
         QStringLiteral("CONTRIBUIÇÃO DO SERVIDOR INATIVO CIVIL PARA O RPPS"), true},
        {QStringLiteral("1230.00.00"),
         QStringLiteral("CONTRIBUIÇÃO PARA O CUSTEIO DA ILUMINAÇÃO PÚBLICA"), true},
        {QStringLiteral("1300.00.00"), QStringLiteral("RECEITA PATRIMONIAL"), false},
        {QStringLiteral("1320.00.00"), QStringLiteral("RECEITAS DE VALORES MOBILIÁRIOS"), false},
        {QStringLiteral("1325.00.00"), QStringLiteral("REMUNERAÇÃO DE DEPÓSITOS BANCÁRIOS"), false},
        {QStringLiteral("1325.02.00"),
         QStringLiteral("REMUNERAÇÃO DE DEPÓSITOS DE RECURSOS NÃO VINCULADOS"), true},
        {QStringLiteral("1328.00.00"), QStringLiteral("REMUNERAÇÃO DOS INVESTIMENTOS DO RPPS"),
         false},
        {QStringLiteral("1328.01.00"),
         QStringLiteral("REMUNERAÇÃO DOS INVESTIMENTOS DO RPPS EM RENDA FIXA"), true},
        {QStringLiteral("1700.00.00"), QStringLiteral("TRANSFERÊNCIAS CORRENTES"), false},
        {QStringLiteral("1720.00.00"), QStringLiteral("TRANSFERÊNCIAS INTERGOVERNAMENTAIS"), false},
        {QStringLiteral("1721.00.00"), QStringLiteral("TRANSFERÊNCIAS DA UNIÃO"), false},
        {QStringLiteral("1721.01.00"), QStringLiteral("PARTICIPAÇÃO NA RECEITA DA UNIÃO"), false},
        {QStringLiteral("1721.01.02"),
         QStringLiteral("COTA-PARTE DO FUNDO DE PARTICIPAÇÃO DOS MUNICÍPIOS - FPM"), true},
        {QStringLiteral("1721.01.05"), QStringLiteral("COTA-PARTE DO ITR"), true},
        {QStringLiteral("1721.33.00"), QStringLiteral("TRANSFERÊNCIAS DE RECURSOS DO SUS - UNIÃO"),
         false},
        {QStringLiteral("1721.33.10"),
         QStringLiteral("TRANSFERÊNCIAS DO SUS - BLOCO ATENÇÃO BÁSICA"), true},
        {QStringLiteral("1721.33.20"),
         QStringLiteral("TRANSFERÊNCIAS DO SUS - BLOCO MÉDIA E ALTA COMPLEXIDADE"), true},
        {QStringLiteral("1721.33.30"),
         QStringLiteral("TRANSFERÊNCIAS DO SUS - BLOCO VIGILÂNCIA EM SAÚDE"), true},
        {QStringLiteral("1721.33.40"),
         QStringLiteral("TRANSFERÊNCIAS DO SUS - BLOCO ASSISTÊNCIA FARMACÊUTICA"), true},
        {QStringLiteral("1721.33.50"),
         QStringLiteral("TRANSFERÊNCIAS DO SUS - BLOCO GESTÃO DO SUS"), true},
        {QStringLiteral("1721.34.00"), QStringLiteral("TRANSFERÊNCIAS DO FNAS"), false},
        {QStringLiteral("1721.34.01"), QStringLiteral("FNAS - PROTEÇÃO SOCIAL BÁSICA"), true},
        {QStringLiteral("1721.35.00"), QStringLiteral("TRANSFERÊNCIAS DO FNDE"), false},
        {QStringLiteral("1721.35.01"), QStringLiteral("TRANSFERÊNCIAS DO SALÁRIO-EDUCAÇÃO"), true},
        {QStringLiteral("1721.35.03"), QStringLiteral("TRANSFERÊNCIAS DIRETAS DO FNDE - PNAE"),
         true},
        {QStringLiteral("1721.36.00"),
         QStringLiteral("TRANSFERÊNCIA FINANCEIRA DO ICMS - DESONERAÇÃO - LC 87/96"), true},
        {QStringLiteral("1722.00.00"), QStringLiteral("TRANSFERÊNCIAS DOS ESTADOS"), false},
        {QStringLiteral("1722.01.00"), QStringLiteral("PARTICIPAÇÃO NA RECEITA DOS ESTADOS"),
         false},
        {QStringLiteral("1722.01.01"), QStringLiteral("COTA-PARTE DO ICMS"), true},
        {QStringLiteral("1722.01.02"), QStringLiteral("COTA-PARTE DO IPVA"), true},
        {QStringLiteral("1722.01.04"), QStringLiteral("COTA-PARTE DO IPI SOBRE EXPORTAÇÃO"), true},
        {QStringLiteral("1722.33.00"), QStringLiteral("TRANSFERÊNCIAS DE RECURSOS DO SUS - ESTADO"),
         false},
        {QStringLiteral("1722.33.01"),
         QStringLiteral("TRANSFERÊNCIAS DO ESTADO PARA A ATENÇÃO BÁSICA À SAÚDE"), true},
        {QStringLiteral("1722.99.00"), QStringLiteral("OUTRAS TRANSFERÊNCIAS DOS ESTADOS"), false},
        {QStringLiteral("1722.99.02"), QStringLiteral("TRANSFERÊNCIAS DO FUNDERSUL"), true},
        {QStringLiteral("1724.00.00"), QStringLiteral("TRANSFERÊNCIAS MULTIGOVERNAMENTAIS"), false},
        {QStringLiteral("1724.01.00"), QStringLiteral("TRANSFERÊNCIAS DE RECURSOS DO FUNDEB"),
         true},
        {QStringLiteral("1900.00.00"), QStringLiteral("OUTRAS RECEITAS CORRENTES"), false},
        {QStringLiteral("1910.00.00"), QStringLiteral("MULTAS E JUROS DE MORA"), false},
        {QStringLiteral("1911.00.00"), QStringLiteral("MULTAS E JUROS DE MORA DOS TRIBUTOS"),
         false},
        {QStringLiteral("1911.38.00"), QStringLiteral("MULTAS E JUROS DE MORA DO IPTU"), true},
        {QStringLiteral("1920.00.00"), QStringLiteral("INDENIZAÇÕES E RESTITUIÇÕES"), false},
        {QStringLiteral("1922.00.00"), QStringLiteral("RESTITUIÇÕES"), false},
        {QStringLiteral("1922.10.00"),
         QStringLiteral("COMPENSAÇÕES FINANCEIRAS ENTRE O RGPS E O RPPS"), true},
        {QStringLiteral("1930.00.00"), QStringLiteral("RECEITA DA DÍVIDA ATIVA"), false},
        {QStringLiteral("1931.00.00"), QStringLiteral("RECEITA DA DÍVIDA ATIVA TRIBUTÁRIA"), false},
        {QStringLiteral("1931.11.00"), QStringLiteral("RECEITA DA DÍVIDA ATIVA DO IPTU"), true},
        {QStringLiteral("2000.00.00"), QStringLiteral("RECEITAS DE CAPITAL"), false},
        {QStringLiteral("2100.00.00"), QStringLiteral("OPERAÇÕES DE CRÉDITO"), false},
        {QStringLiteral("2110.00.00"), QStringLiteral("OPERAÇÕES DE CRÉDITO INTERNAS"), false},
        {QStringLiteral("2114.00.00"),
         QStringLiteral("OPERAÇÕES DE CRÉDITO INTERNAS PARA INFRAESTRUTURA"), true},
        {QStringLiteral("7000.00.00"), QStringLiteral("RECEITAS CORRENTES INTRA-ORÇAMENTÁRIAS"),
         false},
        {QStringLiteral("7200.00.00"),
         QStringLiteral("RECEITA DE CONTRIBUIÇÕES - INTRA-ORÇAMENTÁRIAS"), false},
        {QStringLiteral("7210.00.00"),
         QStringLiteral("CONTRIBUIÇÕES SOCIAIS - INTRA-ORÇAMENTÁRIAS"), false},
        {QStringLiteral("7210.29.00"), QStringLiteral("CONTRIBUIÇÃO PATRONAL PARA O RPPS"), false},
        {QStringLiteral("7210.29.01"),
         QStringLiteral("CONTRIBUIÇÃO PATRONAL DE SERVIDOR ATIVO CIVIL PARA O RPPS"), true},
    };
    return list;
}

// Revenue sources as nature code, entity number, fund code and an integer. Twelve taxes times
// three funds give 36 generated rows, and 25 more are listed by hand, for 61 rows in all.
const QList<RevenueSource> &revenueSources()
{
    // The immediately invoked lambda lets the generated rows and the listed rows be assembled
    // inside the single static initialisation, so the loops run only once.
    static const QList<RevenueSource> list = [] {
        QList<RevenueSource> sources;
        // Taxes and shared taxes: split between ordinary resources and the education (25%) and
        // health (15%) shares, each with its own revenue item.
        const QList<QPair<const char *, int>> taxes{
            {"1112.02.00", 60},  {"1112.04.31", 40}, {"1112.08.00", 20}, {"1113.05.00", 60},
            {"1721.01.02", 400}, {"1721.01.05", 8},  {"1721.36.00", 6},  {"1722.01.01", 300},
            {"1722.01.02", 60},  {"1722.01.04", 4},  {"1911.38.00", 3},  {"1931.11.00", 12}};
        // The fund is the outer loop and the tax the inner one. Rows 0–11 therefore use 1.00.000,
        // rows 12–23 use 1.01.000 and rows 24–35 use 1.02.000, all for entity 1. Each tax keeps
        // its integer in all three funds; for example, 1721.01.02 appears three times with 400.
        for (const char *fund : {"1.00.000", "1.01.000", "1.02.000"})
            for (const auto &tax : taxes)
                sources.append(
                    {QString::fromLatin1(tax.first), 1, QString::fromLatin1(fund), tax.second});
        // A nature code may repeat here under a different fund. 1724.01.00 appears under 1.10.000
        // and 1.12.000, and 7210.29.01 and 1328.01.00 each appear under both 1.80.000 and
        // 1.82.000, so a source is identified by its nature and fund together. Entity 3 takes the
        // 1.18.5xx and 1.19.000 funds, and entity 4 takes the 1.80.000 and 1.82.000 funds.
        const QList<RevenueSource> others{
            {QStringLiteral("1121.99.01"), 1, QStringLiteral("1.00.000"), 8},
            {QStringLiteral("1122.90.01"), 1, QStringLiteral("1.00.000"), 10},
            {QStringLiteral("1325.02.00"), 1, QStringLiteral("1.00.000"), 6},
            {QStringLiteral("1230.00.00"), 1, QStringLiteral("1.05.000"), 1},
            {QStringLiteral("1724.01.00"), 1, QStringLiteral("1.10.000"), 1},
            {QStringLiteral("1724.01.00"), 1, QStringLiteral("1.12.000"), 1},
            {QStringLiteral("1721.35.01"), 1, QStringLiteral("1.13.000"), 1},
            {QStringLiteral("1721.35.03"), 1, QStringLiteral("1.14.015"), 1},
            {QStringLiteral("1721.34.01"), 1, QStringLiteral("1.23.020"), 1},
            {QStringLiteral("1722.99.02"), 1, QStringLiteral("1.28.000"), 1},
            {QStringLiteral("2114.00.00"), 1, QStringLiteral("1.70.000"), 1},
            {QStringLiteral("1721.33.10"), 3, QStringLiteral("1.18.501"), 1},
            {QStringLiteral("1721.33.20"), 3, QStringLiteral("1.18.502"), 1},
            {QStringLiteral("1721.33.30"), 3, QStringLiteral("1.18.503"), 1},
            {QStringLiteral("1721.33.40"), 3, QStringLiteral("1.18.504"), 1},
            {QStringLiteral("1721.33.50"), 3, QStringLiteral("1.18.505"), 1},
            {QStringLiteral("1722.33.01"), 3, QStringLiteral("1.19.000"), 1},
            {QStringLiteral("1210.29.01"), 4, QStringLiteral("1.80.000"), 40},
            {QStringLiteral("1210.29.07"), 4, QStringLiteral("1.80.000"), 6},
            {QStringLiteral("7210.29.01"), 4, QStringLiteral("1.80.000"), 60},
            {QStringLiteral("1328.01.00"), 4, QStringLiteral("1.80.000"), 20},
            {QStringLiteral("1922.10.00"), 4, QStringLiteral("1.80.000"), 6},
            {QStringLiteral("7210.29.01"), 4, QStringLiteral("1.82.000"), 3},
            {QStringLiteral("1328.01.00"), 4, QStringLiteral("1.82.000"), 1},
        };
        // Appending after the loop fixes the order as the 36 generated tax rows followed by these
        // 25.
        sources += others;
        return sources;
    }();
    return list;
}

const QList<Element> &elements()
{
    static const QList<Element> list{
        {QStringLiteral("3.1.90.01"),
         QStringLiteral("APOSENTADORIAS DO RPPS, RESERVA REMUNERADA E REFORMAS DOS MILITARES"),
         QStringLiteral("321110000")},
        {QStringLiteral("3.1.90.03"), QStringLiteral("PENSÕES DO RPPS E DO MILITAR"),
         QStringLiteral("322110000")},
        {QStringLiteral("3.1.90.11"),
         QStringLiteral("VENCIMENTOS E VANTAGENS FIXAS - PESSOAL CIVIL"),
         QStringLiteral("311110100")},
        {QStringLiteral("3.1.90.13"), QStringLiteral("OBRIGAÇÕES PATRONAIS"),
         QStringLiteral("312210000")},
        {QStringLiteral("3.1.91.13"), QStringLiteral("OBRIGAÇÕES PATRONAIS - INTRA-ORÇAMENTÁRIAS"),
         QStringLiteral("312110000")},
        {QStringLiteral("3.2.90.21"), QStringLiteral("JUROS SOBRE A DÍVIDA POR CONTRATO"),
         QStringLiteral("341110000")},
        {QStringLiteral("3.3.90.14"), QStringLiteral("DIÁRIAS - CIVIL"),
         QStringLiteral("332110000")},
        {QStringLiteral("3.3.90.30"), QStringLiteral("MATERIAL DE CONSUMO"),
         QStringLiteral("331119900")},
        {QStringLiteral("3.3.90.32"),
         QStringLiteral("MATERIAL, BEM OU SERVIÇO PARA DISTRIBUIÇÃO GRATUITA"),
         QStringLiteral("331119900")},
        {QStringLiteral("3.3.90.39"),
         QStringLiteral("OUTROS SERVIÇOS DE TERCEIROS - PESSOA JURÍDICA"),
         QStringLiteral("332319900")},
        {QStringLiteral("4.4.90.51"), QStringLiteral("OBRAS E INSTALAÇÕES"),
         QStringLiteral("123210500")},
        {QStringLiteral("4.4.90.52"), QStringLiteral("EQUIPAMENTOS E MATERIAL PERMANENTE"),
         QStringLiteral("123110100")},
        {QStringLiteral("4.6.90.71"), QStringLiteral("PRINCIPAL DA DÍVIDA CONTRATUAL RESGATADO"),
         QStringLiteral("222110000")},
    };
    return list;
}

// Searches the 13 elements linearly and returns a reference into the static list, valid for the
// program's lifetime. A miss throws with the code as detail, so any element passed to line() must
// also be listed in elements().
const Element &element(const QString &code)
{
    for (const Element &e : elements())
        if (e.code == code)
            return e;
    // Unlike named(), the detail carries only the code, since the message already says the code is
    // an expense element.
    throw SicomError(QStringLiteral("Elemento de despesa sem descrição nos dados de demonstração."),
                     code);
}

// Ten function codes, exactly those passed as the function argument of action(). A new function
// code needs an entry here, or the lookup throws.
QString functionName(const QString &code)
{
    static const QMap<QString, QString> names{
        {QStringLiteral("01"), QStringLiteral("LEGISLATIVA")},
        {QStringLiteral("04"), QStringLiteral("ADMINISTRAÇÃO")},
        {QStringLiteral("08"), QStringLiteral("ASSISTÊNCIA SOCIAL")},
        {QStringLiteral("09"), QStringLiteral("PREVIDÊNCIA SOCIAL")},
        {QStringLiteral("10"), QStringLiteral("SAÚDE")},
        {QStringLiteral("12"), QStringLiteral("EDUCAÇÃO")},
        {QStringLiteral("15"), QStringLiteral("URBANISMO")},
        {QStringLiteral("25"), QStringLiteral("ENERGIA")},
        {QStringLiteral("26"), QStringLiteral("TRANSPORTE")},
        {QStringLiteral("28"), QStringLiteral("ENCARGOS ESPECIAIS")},
    };
    return named(names, code, "função");
}

// The three-digit codes are strings, so the leading zero of "031" survives. All 18 subfunctions
// used by the actions, including action 1006's 302, have an entry.
QString subfunctionName(const QString &code)
{
    static const QMap<QString, QString> names{
        {QStringLiteral("031"), QStringLiteral("AÇÃO LEGISLATIVA")},
        {QStringLiteral("122"), QStringLiteral("ADMINISTRAÇÃO GERAL")},
        {QStringLiteral("123"), QStringLiteral("ADMINISTRAÇÃO FINANCEIRA")},
        {QStringLiteral("128"), QStringLiteral("FORMAÇÃO DE RECURSOS HUMANOS")},
        {QStringLiteral("244"), QStringLiteral("ASSISTÊNCIA COMUNITÁRIA")},
        {QStringLiteral("272"), QStringLiteral("PREVIDÊNCIA DO REGIME ESTATUTÁRIO")},
        {QStringLiteral("301"), QStringLiteral("ATENÇÃO BÁSICA")},
        {QStringLiteral("302"), QStringLiteral("ASSISTÊNCIA HOSPITALAR E AMBULATORIAL")},
        {QStringLiteral("303"), QStringLiteral("SUPORTE PROFILÁTICO E TERAPÊUTICO")},
        {QStringLiteral("304"), QStringLiteral("VIGILÂNCIA SANITÁRIA")},
        {QStringLiteral("305"), QStringLiteral("VIGILÂNCIA EPIDEMIOLÓGICA")},
        {QStringLiteral("361"), QStringLiteral("ENSINO FUNDAMENTAL")},
        {QStringLiteral("365"), QStringLiteral("EDUCAÇÃO INFANTIL")},
        {QStringLiteral("451"), QStringLiteral("INFRA-ESTRUTURA URBANA")},
        {QStringLiteral("452"), QStringLiteral("SERVIÇOS URBANOS")},
        {QStringLiteral("752"), QStringLiteral("ENERGIA ELÉTRICA")},
        {QStringLiteral("782"), QStringLiteral("TRANSPORTE RODOVIÁRIO")},
        {QStringLiteral("843"), QStringLiteral("SERVIÇO DA DÍVIDA INTERNA")},
    };
    return named(names, code, "subfunção");
}

// Category is the first part of an element code; the elements use only 3 and 4.
QString categoryName(const QString &code)
{
    static const QMap<QString, QString> names{
        {QStringLiteral("3"), QStringLiteral("DESPESAS CORRENTES")},
        {QStringLiteral("4"), QStringLiteral("DESPESAS DE CAPITAL")},
    };
    return named(names, code, "categoria");
}

// Group is the second part of an element code. 5 is absent because no listed element uses it.
QString groupName(const QString &code)
{
    static const QMap<QString, QString> names{
        {QStringLiteral("1"), QStringLiteral("PESSOAL E ENCARGOS SOCIAIS")},
        {QStringLiteral("2"), QStringLiteral("JUROS E ENCARGOS DA DÍVIDA")},
        {QStringLiteral("3"), QStringLiteral("OUTRAS DESPESAS CORRENTES")},
        {QStringLiteral("4"), QStringLiteral("INVESTIMENTOS")},
        {QStringLiteral("6"), QStringLiteral("AMORTIZAÇÃO DA DÍVIDA")},
    };
    return named(names, code, "grupo");
}

// Modality is the third part of an element code; 91 occurs only in 3.1.91.13.
QString modalityName(const QString &code)
{
    static const QMap<QString, QString> names{
        {QStringLiteral("90"), QStringLiteral("APLICAÇÕES DIRETAS")},
        {QStringLiteral("91"),
         QStringLiteral("APLICAÇÃO DIRETA DECORRENTE DE OPERAÇÃO ENTRE ÓRGÃOS, FUNDOS E "
                        "ENTIDADES (INTRA-ORÇAMENTÁRIA)")},
    };
    return named(names, code, "modalidade");
}

// Keys are the two middle digits of fund strings, so "1.18.501" gives "18". Each of the 15 middle
// parts used by the programme lines and the revenue sources has an entry here.
QString fundSpecificationName(const QString &code)
{
    // Names of the court's fund-source lists (MS_Fontes_Recursos_2012.xml and
    // MS_fonte_recursos_indireta_fundos.xml).
    static const QMap<QString, QString> names{
        {QStringLiteral("00"), QStringLiteral("Recursos Ordinários (Livres)")},
        {QStringLiteral("01"), QStringLiteral("Receitas de Impostos e de Transferências de "
                                              "Impostos - Educação (MDE 25%)")},
        {QStringLiteral("02"), QStringLiteral("Receitas de Impostos e de Transferências de "
                                              "Impostos - Saúde (ASPS 15%)")},
        {QStringLiteral("05"), QStringLiteral("Contribuição para o Custeio do Serviço de "
                                              "Iluminação Pública - COSIP")},
        {QStringLiteral("10"), QStringLiteral("Transferências do FUNDEB - Remuneração dos "
                                              "Profissionais do Magistério (60%)")},
        {QStringLiteral("12"), QStringLiteral("Transferências do FUNDEB - Outras Despesas da "
                                              "Educação Básica (40%)")},
        {QStringLiteral("13"), QStringLiteral("Transferência do Salário-Educação - Quota "
                                              "Municipal")},
        {QStringLiteral("14"), QStringLiteral("Outras Transferências do FNDE (PDDE, PNAE, PNATE "
                                              "e outros programas)")},
        {QStringLiteral("18"), QStringLiteral("Transferências do SUS - União (Fundo a Fundo, por "
                                              "Bloco de Financiamento)")},
        {QStringLiteral("19"), QStringLiteral("Transferências do SUS - Estado (Programas "
                                              "Estaduais de Saúde)")},
        {QStringLiteral("23"), QStringLiteral("Transferências do Fundo Nacional de Assistência "
                                              "Social - FNAS")},
        {QStringLiteral("28"), QStringLiteral("Transferências do Fundo de Desenvolvimento do "
                                              "Sistema Rodoviário - FUNDERSUL")},
        {QStringLiteral("70"), QStringLiteral("Recursos de Operações de Crédito")},
        {QStringLiteral("80"), QStringLiteral("RPPS - Plano Previdenciário")},
        {QStringLiteral("82"), QStringLiteral("RPPS - Taxa de Administração")},
    };
    return named(names, code, "especificação da fonte de recurso");
}

// Keys are the last three digits of fund strings. 000 covers most funds, while 015, 020 and 501 to
// 505 cover the detailed ones, such as 1.14.015 and 1.18.501 to 1.18.505.
QString fundDetailName(const QString &code)
{
    static const QMap<QString, QString> names{
        {QStringLiteral("000"), QStringLiteral("SEM DETALHAMENTO")},
        {QStringLiteral("015"), QStringLiteral("PNAE - ALIMENTAÇÃO ESCOLAR")},
        {QStringLiteral("020"), QStringLiteral("FNAS - PROTEÇÃO SOCIAL BÁSICA")},
        {QStringLiteral("501"), QStringLiteral("SUS - BLOCO ATENÇÃO BÁSICA")},
        {QStringLiteral("502"), QStringLiteral("SUS - BLOCO MÉDIA E ALTA COMPLEXIDADE")},
        {QStringLiteral("503"), QStringLiteral("SUS - BLOCO VIGILÂNCIA EM SAÚDE")},
        {QStringLiteral("504"), QStringLiteral("SUS - BLOCO ASSISTÊNCIA FARMACÊUTICA")},
        {QStringLiteral("505"), QStringLiteral("SUS - BLOCO GESTÃO DO SUS")},
    };
    return named(names, code, "detalhamento da fonte de recurso");
}

// Holds the same 15 keys as fundSpecificationName(), so a new fund specification needs entries in
// both maps, or one lookup throws while the other succeeds. The error label is the same as there,
// so both failures read alike.
QString fundShortName(const QString &code)
{
    static const QMap<QString, QString> names{
        {QStringLiteral("00"), QStringLiteral("RECURSOS ORDINÁRIOS")},
        {QStringLiteral("01"), QStringLiteral("EDUCAÇÃO - MDE 25%")},
        {QStringLiteral("02"), QStringLiteral("SAÚDE - ASPS 15%")},
        {QStringLiteral("05"), QStringLiteral("COSIP - ILUMINAÇÃO PÚBLICA")},
        {QStringLiteral("10"), QStringLiteral("FUNDEB 60%")},
        {QStringLiteral("12"), QStringLiteral("FUNDEB 40%")},
        {QStringLiteral("13"), QStringLiteral("SALÁRIO-EDUCAÇÃO")},
        {QStringLiteral("14"), QStringLiteral("PROGRAMAS DO FNDE")},
        {QStringLiteral("18"), QStringLiteral("SUS - UNIÃO")},
        {QStringLiteral("19"), QStringLiteral("SUS - ESTADO")},
        {QStringLiteral("23"), QStringLiteral("FNAS")},
        {QStringLiteral("28"), QStringLiteral("FUNDERSUL")},
        {QStringLiteral("70"), QStringLiteral("OPERAÇÕES DE CRÉDITO")},
        {QStringLiteral("80"), QStringLiteral("RPPS - PLANO PREVIDENCIÁRIO")},
        {QStringLiteral("82"), QStringLiteral("RPPS - TAXA DE ADMINISTRAÇÃO")},
    };
    return named(names, code, "especificação da fonte de recurso");
}

// Measure units as code, name and a two-digit string. The codes UN, M and M2 are exactly the unit
// arguments used by the actions.
const QList<MeasureUnit> &measureUnits()
{
    static const QList<MeasureUnit> list{
        {QStringLiteral("UN"), QStringLiteral("UNIDADE"), QStringLiteral("01")},
        {QStringLiteral("M"), QStringLiteral("METRO"), QStringLiteral("11")},
        {QStringLiteral("M2"), QStringLiteral("METRO QUADRADO"), QStringLiteral("12")},
    };
    return list;
}

// A fixed pool of 30 first names. Its order and length are part of the data, so changing either
// changes which name a given index selects.
const QList<QString> &firstNames()
{
    static const QList<QString> list{
        QStringLiteral("ANA"),      QStringLiteral("ANTÔNIO"),  QStringLiteral("BEATRIZ"),
        QStringLiteral("CARLOS"),   QStringLiteral("CLÁUDIA"),  QStringLiteral("DANIEL"),
        QStringLiteral("EDUARDO"),  QStringLiteral("ELAINE"),   QStringLiteral("FÁBIO"),
        QStringLiteral("FERNANDA"), QStringLiteral("GABRIELA"), QStringLiteral("HELENA"),
        QStringLiteral("JOÃO"),     QStringLiteral("JOSÉ"),     QStringLiteral("JULIANA"),
        QStringLiteral("LUCAS"),    QStringLiteral("LUÍZA"),    QStringLiteral("MARCOS"),
        QStringLiteral("MARIA"),    QStringLiteral("MÁRCIO"),   QStringLiteral("PATRÍCIA"),
        QStringLiteral("PAULO"),    QStringLiteral("RAFAEL"),   QStringLiteral("RENATA"),
        QStringLiteral("ROBERTO"),  QStringLiteral("SÉRGIO"),   QStringLiteral("SIMONE"),
        QStringLiteral("TATIANE"),  QStringLiteral("VALDIR"),   QStringLiteral("VÂNIA"),
    };
    return list;
}

// A fixed pool of 26 surnames. As with the first names, editing or reordering it changes which
// entry a given index returns.
const QList<QString> &surnames()
{
    static const QList<QString> list{
        QStringLiteral("ALMEIDA"),  QStringLiteral("ARAÚJO"),   QStringLiteral("BARBOSA"),
        QStringLiteral("CARDOSO"),  QStringLiteral("CARVALHO"), QStringLiteral("CORRÊA"),
        QStringLiteral("COSTA"),    QStringLiteral("DIAS"),     QStringLiteral("FERREIRA"),
        QStringLiteral("GOMES"),    QStringLiteral("LIMA"),     QStringLiteral("MARTINS"),
        QStringLiteral("MELO"),     QStringLiteral("MENDES"),   QStringLiteral("MOREIRA"),
        QStringLiteral("NOGUEIRA"), QStringLiteral("OLIVEIRA"), QStringLiteral("PEREIRA"),
        QStringLiteral("RAMOS"),    QStringLiteral("RIBEIRO"),  QStringLiteral("ROCHA"),
        QStringLiteral("SANTOS"),   QStringLiteral("SILVA"),    QStringLiteral("SOUZA"),
        QStringLiteral("TEIXEIRA"), QStringLiteral("VIEIRA"),
    };
    return list;
}

// A fixed pool of 10 street names; each entry already includes its street or avenue prefix.
const QList<QString> &streets()
{
    static const QList<QString> list{
        QStringLiteral("AVENIDA NOVE DE JULHO"), QStringLiteral("RUA MARECHAL RONDON"),
        QStringLiteral("RUA DUQUE DE CAXIAS"),   QStringLiteral("AVENIDA BRASIL"),
        QStringLiteral("RUA SETE DE SETEMBRO"),  QStringLiteral("RUA TIRADENTES"),
        QStringLiteral("RUA RUI BARBOSA"),       QStringLiteral("RUA CASTRO ALVES"),
        QStringLiteral("RUA PRESIDENTE VARGAS"), QStringLiteral("AVENIDA DOS IPÊS"),
    };
    return list;
}

// A fixed pool of 6 district names; its order and length matter in the same way as the name pools.
const QList<QString> &districts()
{
    static const QList<QString> list{
        QStringLiteral("CENTRO"),
        QStringLiteral("JARDIM PRIMAVERA"),
        QStringLiteral("VILA SÃO PEDRO"),
        QStringLiteral("JARDIM AMÉRICA"),
        QStringLiteral("VILA INDEPENDÊNCIA"),
        QStringLiteral("JARDIM SANTA RITA"),
    };
    return list;
}

} // namespace DemoDataCatalog
