// The contracts file CON of the monthly submission: the bytes of March 2015 against a file written
// by hand from the field tables (contracts, works, term extensions, value changes, rescission),
// the contracts a month leaves out, and the checks of a contract with their texts.

#include "FileRoutineFixture.h"

#include "sicom/FileRegistry.h"
#include "sicom/GenerationChoices.h"
#include "sicom/annex2/ContractFiles.h"

#include <QStringDecoder>

namespace {

class ContractFilesTest : public FileRoutineFixture
{
protected:
    ContractFilesTest()
        : FileRoutineFixture(QStringLiteral("annex2/fixtures/contratos.sql"),
                             QStringLiteral("annex2/expected"), false)
    {}

    // Every line of the produced file in the layouts of the registry's CON entry.
    ::testing::AssertionResult inLayouts(const QString &name) const
    {
        return fileMatchesLayouts(
            produced(name),
            FileRegistry::find(RunType::SubAnnexII, QStringLiteral("CON"))->layouts);
    }

    // The lines of a produced file, decoded, without their line ends.
    QStringList lines(const QString &name) const
    {
        QStringDecoder decoder("windows-1252");
        const QString text = decoder.decode(bytes(produced(name)));
        QStringList result = text.split(QStringLiteral("\r\n"));
        if (!result.isEmpty() && result.constLast().isEmpty())
            result.removeLast();
        return result;
    }

    // One statement run as a script on the test's database.
    void exec(const QString &sql) { db.run(sql + QLatin1Char(';')); }
    void exec(const char *sql) { exec(QString::fromUtf8(sql)); }
};

QString contrato(const char *numero)
{
    return QStringLiteral(" Contrato: \"") + QString::fromUtf8(numero) + QStringLiteral("\" ");
}

TEST_F(ContractFilesTest, MarchOfTheExecutive)
{
    // 0001/14 and 0001/15 share a number: each keeps its own records. 0001/15 is the example of
    // 10.000,00 + 2.000,00 - 500,00 (new values 12.000,00 and 11.500,00); A12/15, paid by two
    // commitments, reports its one increase once (6.000,00). The legislature's contract, one
    // committed in February only and one with only an annulment and an extra-budgetary
    // commitment in March are not in the file.
    ANEXO_II_CON(monthly(1, {QStringLiteral("CON")}));
    EXPECT_TRUE(producedAsExpected(QStringLiteral("CON0315.TXT")));
    EXPECT_TRUE(inLayouts(QStringLiteral("CON0315.TXT")));
    // Five record types of 939 characters, the closing record with 931 blanks.
    const FileRoutine *con = FileRegistry::find(RunType::SubAnnexII, QStringLiteral("CON"));
    EXPECT_EQ(LayoutCheck::checkLayouts(con->layouts), QStringList());
    EXPECT_EQ(con->layouts.size(), 5);
    EXPECT_EQ(con->layouts.first().lineLength(), 939);
    EXPECT_EQ(con->closingBlankWidth(), 931);

    // 0005/14 (line 8): an inexigibilidade without legal basis, justification, reason or bid
    // process, its year in two digits; its work without sub-subject (line 9).
    const std::vector<std::string> want{
        entry("ERRO", "CON0315.TXT", "Fundamento Legal", 8,
              QStringLiteral("O Fundamento Legal é Obrigatório.") + contrato("0005"),
              QStringLiteral("Contas > Cadastros Auxiliares > Contratos > Campo Fundam. Legal ")),
        entry("ERRO", "CON0315.TXT", "Justificativa para Contratação", 8,
              QStringLiteral("A Justificativa para Contratação é Obrigatório.") + contrato("0005"),
              QStringLiteral("Contas > Cadastros Auxiliares > Contratos > Campo Justificativa "
                             "para Contratação ")),
        entry("ERRO", "CON0315.TXT", "Razão da Escolha do Fornecedor", 8,
              QStringLiteral("A Razão da Escolha do Fornecedor é Obrigatório.") + contrato("0005"),
              QStringLiteral("Contas > Cadastros Auxiliares > Contratos > Campo Razão da Escolha "
                             "do Fornecedor ")),
        entry("ERRO", "CON0315.TXT", "Numero/Ano da Licitação do Contrato", 8,
              QStringLiteral("Numero/Ano da Licitação do Contrato é Obrigatório quando a "
                             "modalidade da licitação for 10,11 ou 99.") +
                  contrato("0005"),
              QStringLiteral("Contas > Cadastro Auxiliares > Contratos > Campo Nº Proc. Licit.")),
        entry("ERRO", "CON0315.TXT", "Ano do Contrato", 8,
              QStringLiteral("O Ano do Contrato está Incorreto.") + contrato("0005"),
              QStringLiteral("Contas > Cadastro Auxiliares > Contratos > Campo Ano.")),
        entry("ERRO", "CON0315.TXT", "Sub Assunto do Contrato", 9,
              QStringLiteral("O código do Sub Assunto do contrato não pode ficar em branco.") +
                  contrato("0005"),
              QStringLiteral("Módulo Contas > Contratos > campo Tipo Contrato Obra")),
    };
    EXPECT_EQ(entries(), want);
}

TEST_F(ContractFilesTest, TheOtherEntityAndAMonthWithoutContracts)
{
    // The legislature's file holds its own contract only, under its organ and unit codes.
    ANEXO_II_CON(monthly(2, {QStringLiteral("CON")}));
    const QStringList camara = lines(QStringLiteral("CON0315.TXT"));
    ASSERT_EQ(camara.size(), 2);
    EXPECT_TRUE(camara.at(0).startsWith(QStringLiteral("100202") + QString(16, u'0') +
                                        QStringLiteral("00032015") + QStringLiteral("1")))
        << camara.at(0).left(40).toStdString();
    EXPECT_TRUE(camara.at(1).startsWith(QStringLiteral("99")));
    EXPECT_TRUE(inLayouts(QStringLiteral("CON0315.TXT")));

    // January has no commitment linked to a contract: the closing record only.
    ANEXO_II_CON(monthly(1, {QStringLiteral("CON")}, 1));
    EXPECT_TRUE(
        producedAsExpected(QStringLiteral("CON0115.TXT"), QStringLiteral("CON0115_VAZIO.TXT")));
}

TEST_F(ContractFilesTest, AnEmptyOrganCodeIsLoggedForTheContract)
{
    RunContext &c = monthly(2, {QStringLiteral("CON")});
    state.EdtOrgao.clear();
    ANEXO_II_CON(c);
    const std::vector<std::string> want{
        entry("ERRO", "CON0315.TXT", "Código do Órgão", 1,
              QStringLiteral("O código do órgão não pode ser vazio"),
              QStringLiteral("SICOM > Configurações > Entidade > Campo Órgão "))};
    EXPECT_EQ(entries(), want);
    EXPECT_TRUE(inLayouts(QStringLiteral("CON0315.TXT")));
}

TEST_F(ContractFilesTest, ChecksOfTheBiddingBasis)
{
    // Contract A12/15 changed field by field; the items logged for it, in order.
    struct Case
    {
        const char *modalidade;
        const char *fundamento;
        const char *justificativa;
        const char *razao;
        const char *proclic;
        const char *ano;
        std::vector<std::string> items;
    };
    const std::vector<Case> cases{
        {"13", nullptr, nullptr, nullptr, nullptr, "2015", {}},
        {nullptr, nullptr, nullptr, nullptr, "000034/15", "2015", {"Modalidade da Licitação"}},
        {"10", "01", nullptr, nullptr, "000034/15", "2015", {}},
        {"10", "02", nullptr, nullptr, "000034/15", "2015", {}},
        {"10",
         "03",
         nullptr,
         nullptr,
         "000034/15",
         "2015",
         {"Justificativa para Contratação", "Razão da Escolha do Fornecedor"}},
        {"10",
         nullptr,
         "J",
         nullptr,
         "000034/15",
         "2015",
         {"Fundamento Legal", "Razão da Escolha do Fornecedor"}},
        {"11", "01", "J", nullptr, "000034/15", "2015", {"Razão da Escolha do Fornecedor"}},
        {"11", "01", "J", "R", nullptr, "2015", {"Numero/Ano da Licitação do Contrato"}},
        {"99", nullptr, nullptr, nullptr, nullptr, "2015", {"Numero/Ano da Licitação do Contrato"}},
        {"13", nullptr, nullptr, nullptr, nullptr, "215", {"Ano do Contrato"}},
    };
    auto quoted = [](const char *value) {
        return value ? QStringLiteral("'%1'").arg(QString::fromUtf8(value))
                     : QStringLiteral("NULL");
    };
    for (const Case &c : cases) {
        exec(QStringLiteral("UPDATE CONTRATOS SET MODALIDADE_LIC = %1, FUNDAMENTACAOLEGAL = %2, "
                            "JUSTIFICATIVA = %3, RAZAOESCOLHA = %4, PROCLIC = %5, ANO = %6 "
                            "WHERE CODIGO = 'A12/15'")
                 .arg(quoted(c.modalidade), quoted(c.fundamento), quoted(c.justificativa),
                      quoted(c.razao), quoted(c.proclic), quoted(c.ano)));
        log.startRun();
        ANEXO_II_CON(monthly(1, {QStringLiteral("CON")}));
        std::vector<std::string> items;
        for (const ErrorLog::Entry &e : log.entries())
            if (e.descricao.contains(QStringLiteral("\"A12/\"")) ||
                (e.arquivo == QStringLiteral("Modalidade da Licitação")))
                items.push_back(e.arquivo.toStdString());
        EXPECT_EQ(items, c.items) << "modalidade " << (c.modalidade ? c.modalidade : "NULL")
                                  << ", fundamento " << (c.fundamento ? c.fundamento : "NULL");
    }
}

TEST_F(ContractFilesTest, LegalBasisOnlyForDispensaAndInexigibilidade)
{
    // A pregão keeps none of the three texts of a hiring without bidding, though they are filled.
    exec("UPDATE CONTRATOS SET MODALIDADE_LIC = '13' WHERE CODIGO = 'A12/15'");
    ANEXO_II_CON(monthly(1, {QStringLiteral("CON")}));
    QString a12;
    for (const QString &line : lines(QStringLiteral("CON0315.TXT")))
        if (line.startsWith(QStringLiteral("100101") + QString(18, u'0') + QStringLiteral("12")))
            a12 = line;
    ASSERT_FALSE(a12.isEmpty());
    // After the key (31), document, dates, type, object, value, creditor and its type (397):
    // modality, basis, justification, reason.
    EXPECT_EQ(a12.mid(397, 2), QStringLiteral("13"));
    EXPECT_EQ(a12.mid(399, 2), QStringLiteral("00"));
    EXPECT_EQ(a12.mid(401, 495), QString(495, u' '));
    EXPECT_EQ(a12.mid(896, 12), QStringLiteral("000000342015"));
}

TEST_F(ContractFilesTest, RescissionAmendmentNumberIsNeverCut)
{
    // The rescission takes five characters of the term; a number of five digits is written
    // whole (the line is then longer than the layout) and logged, never cut to another number.
    exec("INSERT INTO CONTRATOSADITAMENTO (CONTRATO, TERMO, DTLAN, VALOR) "
         "VALUES ('0005/14', '012345/14', '20.03.2015', 0)");
    ANEXO_II_CON(monthly(1, {QStringLiteral("CON")}));
    QStringList rescisoes;
    for (const QString &line : lines(QStringLiteral("CON0315.TXT")))
        if (line.startsWith(QStringLiteral("23")))
            rescisoes << line;
    ASSERT_EQ(rescisoes.size(), 2);
    EXPECT_EQ(rescisoes.at(0).mid(31, 4), QStringLiteral("0001"));
    EXPECT_EQ(rescisoes.at(1).mid(31, 5 + 16),
              QStringLiteral("1234525032015") + QStringLiteral("25032015"));
    EXPECT_EQ(rescisoes.at(1).size(), 940);

    bool logged = false;
    for (const ErrorLog::Entry &e : log.entries())
        logged = logged || (e.arquivo == QStringLiteral("Número do Termo Aditivo") &&
                            e.descricao.contains(QStringLiteral("\"12345\"")) &&
                            e.descricao.endsWith(contrato("0005")));
    EXPECT_TRUE(logged) << (entries().empty() ? std::string() : entries().back());
}

} // namespace
