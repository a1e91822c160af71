// The organ checks shared by the identification files: the organ-type check against the court's
// organ list of the municipality, and the duplicate organ codes.

#include "IdentificationTestSupport.h"

#include "common/SicomError.h"
#include "sicom/OrganChecks.h"
#include "sicom/OrganTypeList.h"
#include "sicom/RecordWriter.h"
#include "sicom/RunContext.h"

namespace {

// One call of BuscaOrgao: the entity, the organ code and the type as the entity holds them, and
// the log lines the call must leave, in log order, each as item, message and hint joined by " | ";
// an empty vector means the call logs nothing.
struct BuscaOrgaoCase
{
    const char *entidade;
    const char *codAudesp;
    const char *tipo;
    std::vector<std::string> logged; // item | message | hint
};

// Builds an expected line in the same " | " form the test builds from each entry's arquivo,
// descricao and resolver, so whole logs compare as plain string vectors.
std::string logged(const char *item, const QString &message, const char *hint)
{
    return QStringList{QString::fromUtf8(item), message, QString::fromUtf8(hint)}
        .join(QStringLiteral(" | "))
        .toStdString();
}

const char *const CampoOrgao = "SICOM > Configurações > Entidade > Campo Órgão ";
const char *const CampoCodigo = "SICOM > Configurações > Entidade > Campo Código do Orgão";

// The third argument is the type the municipality's list gives for the organ; it is empty when the
// organ is not in that list, as for organ 9 and for entity 10, whose organ code is empty.
QString diferente(const char *entidade, const char *informado, const char *certo)
{
    return QStringLiteral("O Tipo da Unidade Orçamentária da Entidade \"%1\" esta diferente dos "
                          "relacionados pelo TCE (Informado: \"%2\" - o Certo: \"%3\").")
        .arg(QString::fromUtf8(entidade), QString::fromUtf8(informado), QString::fromUtf8(certo));
}

// Whatever it logs, BuscaOrgao must hand back the type it was given. A blank organ code or type ("
// ", "  ") is logged like an empty one, and an empty organ code also logs the type comparison
// against an empty listed type.
TEST_F(IdentificationTest, BuscaOrgaoChecksTheTypeAgainstTheMunicipalitysList)
{
    const QString orgaoVazio =
        QStringLiteral("O código do órgão da Entidade \"10\" não pode ser vazio");
    const QString tipoVazio =
        QStringLiteral("O Tipo da Unidade Orçamentária da entidade \"%1\" não pode ser vazio");
    const std::vector<BuscaOrgaoCase> cases{
        {"1", "1", "1", {}},
        // The list keeps codes as integers: a code written with its leading zero is the same.
        {"1", "01", "01", {}},
        {"3",
         "3",
         "4",
         {logged("Tipo da Unidade Orçamentária", diferente("3", "4", "10"), CampoCodigo)}},
        // Organ 9 is only in the list of another municipality.
        {"9",
         "9",
         "99",
         {logged("Tipo da Unidade Orçamentária", diferente("9", "99", ""), CampoCodigo)}},
        {"4", "4", "", {logged("Tipo da Unidade Orçamentária", tipoVazio.arg(4), CampoOrgao)}},
        {"4", "4", "  ", {logged("Tipo da Unidade Orçamentária", tipoVazio.arg(4), CampoOrgao)}},
        {"10",
         "",
         "1",
         {logged("Código do Órgão", orgaoVazio, CampoOrgao),
          logged("Tipo da Unidade Orçamentária", diferente("10", "1", ""), CampoCodigo)}},
        {"10",
         " ",
         "",
         {logged("Código do Órgão", orgaoVazio, CampoOrgao),
          logged("Tipo da Unidade Orçamentária", tipoVazio.arg(10), CampoOrgao)}},
    };

    // These run values reach every entry: Arq becomes tipoArquivo and Seq becomes registro, as
    // checked inside the loop.
    state.CodMunic = QStringLiteral("9");
    state.Arq = QStringLiteral("ORGAO.TXT");
    state.Seq = 5;
    RecordWriter writer(state, observer);
    // An empty QSqlDatabase is passed, so these cases expect BuscaOrgao to work from the organ
    // list in pastaD() alone.
    RunContext ctx(state, observer, writer, log, QSqlDatabase(), pastaD(), pastaTD());
    for (const BuscaOrgaoCase &c : cases) {
        // Starts a new log run for each case, so the entries compared below are those of this case
        // alone.
        log.startRun();
        const QString tipo = QString::fromUtf8(c.tipo);
        EXPECT_EQ(
            BuscaOrgao(ctx, QString::fromUtf8(c.entidade), QString::fromUtf8(c.codAudesp), tipo),
            tipo);
        std::vector<std::string> got;
        for (const ErrorLog::Entry &e : log.entries()) {
            EXPECT_EQ(e.tipoArquivo, QStringLiteral("ORGAO.TXT"));
            EXPECT_EQ(e.registro, 5);
            got.push_back(QStringList{e.arquivo, e.descricao, e.resolver}
                              .join(QStringLiteral(" | "))
                              .toStdString());
        }
        // The case's fields are streamed so that a failure inside the loop shows which case
        // failed.
        EXPECT_EQ(got, c.logged) << "entidade " << c.entidade << ", órgão \"" << c.codAudesp
                                 << "\", tipo \"" << c.tipo << "\"";
    }
}

TEST_F(IdentificationTest, VerificaOrgaoDuplicadoFindsSharedOrganCodes)
{
    RecordWriter writer(state, observer);
    RunContext ctx(state, observer, writer, log, db.connection(), pastaD(), pastaTD());
    // Entities 5 and 6 sharing an organ code makes the check return true.
    EXPECT_TRUE(VerificaOrgaoDuplicado(ctx)); // entities 5 and 6 share organ 5

    db.run(QStringLiteral("UPDATE TABEMPRESA SET CODAUDESP = 6 WHERE EMPRESA = 6;"));
    // The context is made again from db.connection() after the script, because running a script
    // closes the connection.
    RunContext fixed(state, observer, writer, log, db.connection(), pastaD(), pastaTD());
    EXPECT_FALSE(VerificaOrgaoDuplicado(fixed));
}

// An empty temporary folder has no organ-type list, so the load must throw a SicomError, and its
// message must start with the text the user sees.
TEST(OrganTypeListTest, MissingFileIsAClearError)
{
    QTemporaryDir dir;
    try {
        OrganTypeList::load(dir.path());
        FAIL() << "a folder without TIPO_ORGAO.XML must be refused";
    } catch (const SicomError &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Cadastro de TIPO DE ORGAO ainda não "
                                                          "definido")))
            << e.message().toStdString();
    }
}

} // namespace
