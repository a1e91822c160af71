// The identification files of the monthly submission (IDE, ORGAO, ISI, UOC) of March 2015: the
// bytes of each file against a file written by hand, and the log entries the data problems of
// the entities and their responsible persons give.

#include "FileRoutineFixture.h"

#include "sicom/FileRegistry.h"
#include "sicom/GenerationChoices.h"
#include "sicom/annex1/SoftwareSupplier.h"
#include "sicom/annex2/IdentificationFiles.h"

namespace {

// Each test runs against the database built from identificacao.sql and compares what it produces
// with the hand-written files under annex2/expected. The constructor also places the organ-type
// XML from the annex1 fixtures in pastaD() before any test body runs.
class MonthlyIdentificationTest : public FileRoutineFixture
{
protected:
    MonthlyIdentificationTest()
        : FileRoutineFixture(QStringLiteral("annex2/fixtures/identificacao.sql"),
                             QStringLiteral("annex2/expected"), false)
    {
        // The copy is stored under the upper-case name TIPO_ORGAO.XML. QFile::copy does not
        // overwrite a file that already exists at the target.
        QFile::copy(QStringLiteral(SICOM_TESTS_DIR "/annex1/fixtures/Tipo_Orgao.xml"),
                    pastaD() + QStringLiteral("/TIPO_ORGAO.XML"));
    }

    // Every line of the produced file in the layouts of its registry entry.
};

// This menu path is the hint of every "não foi cadastrado" entry, and procure() builds on it.
const QString Cadastro = QStringLiteral("SICOM > Cadastro > Responsáveis");

// The campo argument brings its own " > " and its final period. For example, procure("ORDENADOR",
// " > CPF.") gives "SICOM > Cadastro > Responsáveis > Procure por ORDENADOR > CPF.", and
// procure("CONTROLE INTERNO", ".") ends in "Procure por CONTROLE INTERNO.".
QString procure(const char *tipo, const char *campo)
{
    return Cadastro + QStringLiteral(" > Procure por ") + QString::fromUtf8(tipo) +
           QString::fromUtf8(campo);
}

// The leading space separates the suffix from the message's closing period. For example,
// codigo("1/3") appended to "CPF do ORDENADOR esta inválido." gives "... inválido. Código da
// Empresa/Responsável: 1/3".
QString codigo(const char *empresaResponsavel)
{
    return QStringLiteral(" Código da Empresa/Responsável: ") +
           QString::fromUtf8(empresaResponsavel);
}

// Entity 1 has complete data. The file must match byte for byte, every line must fit the IDE
// layouts, and the run must log nothing.
TEST_F(MonthlyIdentificationTest, IdeCarriesTheEntityTypeAndTheMonth)
{
    // monthly(entity, files) builds the March 2015 run for the listed files only. produced() later
    // reads what the routine wrote.
    ANEXO_II_IDE(monthly(1, {QStringLiteral("IDE")}));
    EXPECT_TRUE(producedAsExpected(QStringLiteral("IDE.TXT")));
    EXPECT_TRUE(inLayouts(QStringLiteral("IDE"), QStringLiteral("IDE.TXT")));
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(MonthlyIdentificationTest, IdeWithoutMunicipalityCodeOrEntity)
{
    // An empty municipality code is logged at line 1 and written as zeros.
    RunContext &c = monthly(1, {QStringLiteral("IDE")});
    // The code is cleared after monthly() and before the routine runs, so the IDE routine reads an
    // empty municipality code.
    state.CodMunic.clear();
    ANEXO_II_IDE(c);
    EXPECT_TRUE(
        producedAsExpected(QStringLiteral("IDE.TXT"), QStringLiteral("IDE_SEM_MUNICIPIO.TXT")));
    // entry(level, file, item, line, message, hint) gives the string form that entries() returns.
    // The whole log is therefore compared as one ordered vector, so both the wording and the order
    // must match.
    const std::vector<std::string> want{
        entry("ERRO", "IDE.TXT", "Código do Municipio", 1,
              QStringLiteral("O código do municipio não pode ser vazio"),
              QStringLiteral("SICOM > Configurações > Municipio > Campo Municipio"))};
    EXPECT_EQ(entries(), want);

    // An entity without its register row gives a file without any line.
    ANEXO_II_IDE(monthly(9, {QStringLiteral("IDE")}));
    // The file is zero bytes, with no closing record either. The LQD and ALQ files of a month
    // without data still hold one record.
    EXPECT_EQ(bytes(produced(QStringLiteral("IDE.TXT"))), QByteArray());
}

TEST_F(MonthlyIdentificationTest, OrgaoNamesTheManagerInOffice)
{
    // Of the two managers, the one whose mandate covers March (registered second); the
    // telephone typed with its area code again keeps its last ten digits.
    ANEXO_II_ORGAO(monthly(1, {QStringLiteral("ORGAO")}));
    EXPECT_TRUE(producedAsExpected(QStringLiteral("ORGAO.TXT")));
    EXPECT_TRUE(inLayouts(QStringLiteral("ORGAO"), QStringLiteral("ORGAO.TXT")));
    // Google Test evaluates the streamed message only when the check fails. So front() is only
    // reached when the log holds at least one entry.
    EXPECT_TRUE(log.isEmpty()) << entries().front();
}

TEST_F(MonthlyIdentificationTest, OrgaoOfAnEntityWithoutManagerOrCnpj)
{
    ANEXO_II_ORGAO(monthly(2, {QStringLiteral("ORGAO")}));
    EXPECT_TRUE(
        producedAsExpected(QStringLiteral("ORGAO.TXT"), QStringLiteral("ORGAO_SEM_GESTOR.TXT")));
    const std::vector<std::string> want{
        entry(
            "ERRO", "ORGAO.TXT", "CNPJ da Entidade", 1,
            QStringLiteral("O número do CNPJ da entidade CÂMARA MUNICIPAL DE AQUIDAUANA não "
                           "pode ser vazio"),
            QStringLiteral("SICOM > Configurações > Entidade > Aba Dados Entidade > Campo CNPJ ")),
        entry("ERRO", "ORGAO.TXT", "Responsaveis", 1,
              QStringLiteral("Nenhum Responsavel Gestor foi cadastrado. Empresa/Orgão: 2/02"),
              QStringLiteral("SICOM > Configurações > Responsáveis")),
    };
    EXPECT_EQ(entries(), want);
}

TEST_F(MonthlyIdentificationTest, OrgaoWithAManagerWithoutData)
{
    // One entry per empty field; the period is zeros without mandate dates; the organ type
    // differs from the court's list.
    ANEXO_II_ORGAO(monthly(3, {QStringLiteral("ORGAO")}));
    EXPECT_TRUE(producedAsExpected(QStringLiteral("ORGAO.TXT"),
                                   QStringLiteral("ORGAO_GESTOR_SEM_DADOS.TXT")));
    // All the empty-field entries of the manager share this hint.
    const QString hint =
        QStringLiteral("SICOM > Configurações > Responsáveis > Procure por Gestor.");
    auto vazio = [&](const char *item, const char *texto) {
        return entry("ERRO", "ORGAO.TXT", item, 1,
                     QString::fromUtf8(texto) +
                         QStringLiteral(" esta sem preenchimento. Empresa/Orgão: 3/03"),
                     hint);
    };
    // The organ-type entry comes first, then the residential address, CPF, post and the two
    // mandate dates. Any change in the order in which the routine checks fields fails this
    // comparison.
    const std::vector<std::string> want{
        entry("ERRO", "ORGAO.TXT", "Tipo da Unidade Orçamentária", 1,
              QStringLiteral("O Tipo da Unidade Orçamentária da Entidade \"3\" esta diferente dos "
                             "relacionados pelo TCE (Informado: \"4\" - o Certo: \"10\")."),
              QStringLiteral("SICOM > Configurações > Entidade > Campo Código do Orgão")),
        vazio("Logradouro Residêncial", "O Logradouro Residêncial do GESTOR"),
        vazio("Bairro Residêncial", "O Bairro Residêncial do GESTOR"),
        vazio("CEP Residêncial", "O CEP Residêncial do GESTOR"),
        vazio("Cidade Residêncial", "A Cidade Residêncial do GESTOR"),
        vazio("UF Residêncial", "O Estado Residêncial do GESTOR"),
        vazio("CPF do Gestor", "O CPF do GESTOR"),
        vazio("Cargo do Gestor", "O Cargo do GESTOR"),
        vazio("Data Inicio de Mandato", "A Data Inicio de Mandato do GESTOR"),
        vazio("Data Fim de Mandato", "A Data Fim de Mandato do GESTOR"),
    };
    EXPECT_EQ(entries(), want);
}

TEST_F(MonthlyIdentificationTest, OrgaoOfAnEntityNotRegistered)
{
    // Entity 9 has no organ row. Its file is compared with ORGAO_VAZIO.TXT rather than tested for
    // zero bytes as IDE's is, and exactly one entry is expected.
    ANEXO_II_ORGAO(monthly(9, {QStringLiteral("ORGAO")}));
    EXPECT_TRUE(producedAsExpected(QStringLiteral("ORGAO.TXT"), QStringLiteral("ORGAO_VAZIO.TXT")));
    const std::vector<std::string> want{
        entry("ERRO", "ORGAO.TXT", "Orgão da Entidade", 1,
              QStringLiteral("Não existe cadastro de Orgão da entidade 9"),
              QStringLiteral("SICOM > Configurações > Entidade "))};
    EXPECT_EQ(entries(), want);
}

// The supplier's data are not read from the database. Each field is set here and passed to the
// routine beside the run. The log is not checked in this test.
TEST_F(MonthlyIdentificationTest, IsiIdentifiesTheSupplierForTheMonth)
{
    SoftwareSupplier supplier;
    supplier.cnpj = QStringLiteral("11222333000181");
    supplier.tipo = QStringLiteral("2");
    // The name holds accented letters, an ampersand and an en dash. ISI0315.TXT fixes how each of
    // them ends up in the file.
    supplier.razaoSocial = QStringLiteral("JOSÉ & IRMÃOS – INFORMÁTICA LTDA");
    supplier.endereco =
        QStringLiteral("AVENIDA AFONSO PENA, 1000, SALA 1201, EDIFÍCIO CENTRO EMPRESARIAL");
    supplier.bairro = QStringLiteral("CENTRO");
    supplier.cidade = QStringLiteral("CAMPO GRANDE");
    supplier.uf = QStringLiteral("MS");
    supplier.cep = QStringLiteral("79002075");
    supplier.telefone = QStringLiteral("6733214455");
    supplier.email = QStringLiteral("contato@jose-irmaos.com.br");
    supplier.cpfContato = QStringLiteral("52998224725");
    supplier.nomeContato = QStringLiteral("ANA CONTATO");
    supplier.emailContato = QStringLiteral("ana@jose-irmaos.com.br");
    supplier.nomeSistema = QStringLiteral("SICOM-MS");
    supplier.versaoSistema = QStringLiteral("1000");
    // The file name carries the month and year: ISI0315.TXT for March 2015.
    ANEXO_II_ISI(monthly(1, {QStringLiteral("ISI")}), supplier);
    EXPECT_TRUE(producedAsExpected(QStringLiteral("ISI0315.TXT")));
    EXPECT_TRUE(inLayouts(QStringLiteral("ISI"), QStringLiteral("ISI0315.TXT")));
}

TEST_F(MonthlyIdentificationTest, UocWritesTheUnitAndEachKindOfResponsiblePerson)
{
    ANEXO_II_UOC(monthly(1, {QStringLiteral("UOC")}));
    // Records 11 (both managers and the authoriser), 12, 13 (two), 14; the treasurer is not a
    // kind of the file. Names and the CRC longer than their fields are cut; the legal adviser's
    // bar number "12A45" is written zero-padded; a telephone without area code is padded.
    EXPECT_TRUE(producedAsExpected(QStringLiteral("UOC0315.TXT")));
    EXPECT_TRUE(inLayouts(QStringLiteral("UOC"), QStringLiteral("UOC0315.TXT")));

    const std::vector<std::string> want{
        entry("ERRO", "UOC0315.TXT", "CPF", 4,
              QStringLiteral("CPF do ORDENADOR esta inválido.") + codigo("1/3"),
              procure("ORDENADOR", " > CPF.")),
        entry("ERRO", "UOC0315.TXT", "Data Inicio/Fim de Mandato", 4,
              QStringLiteral("A Data Inicio ou Fim de Mandato do GESTOR ou ORDENADOR de Despesa "
                             "esta sem preenchimento.") +
                  codigo("1/3"),
              procure("Gestor ou Ordenador", " > Campo Data Inicio ou Fim de Mandato.")),
        entry("ERRO", "UOC0315.TXT", "E-Mail", 5,
              QStringLiteral("E-Mail do CONTADOR esta sem preenchimento.") + codigo("1/4"),
              procure("CONTADOR", " > E-Mail.")),
        entry("ERRO", "UOC0315.TXT", "CNPJ da Empresa Terceirizada", 5,
              QStringLiteral("CNPJ da empresa terceirizada do contador com preenchimento "
                             "obrigatório.") +
                  codigo("1/4"),
              procure("Contador", " > Campo CNPJ da Empresa Terceirizada.")),
        entry("ERRO", "UOC0315.TXT", "Nº do Endereço", 6,
              QStringLiteral("Nº do Endereço do CONTROLE INTERNO esta sem preenchimento.") +
                  codigo("1/5"),
              procure("CONTROLE INTERNO", " > Numero do Endereço.")),
        entry("ERRO", "UOC0315.TXT", "Registro Duplicado", 7,
              QStringLiteral("Existe mais de 1 CONTROLE INTERNO cadastrado. Empresa: 1"),
              procure("CONTROLE INTERNO", ".")),
        entry("ERRO", "UOC0315.TXT", "Numero do CRC", 8,
              QStringLiteral("Numero do CRC do SETOR JURIDICO com caracteres inválidos "
                             "(Necessário somente Numeros).") +
                  codigo("1/7"),
              procure("SETOR JURIDICO", " > Numero do CRC.")),
    };
    EXPECT_EQ(entries(), want);
}

TEST_F(MonthlyIdentificationTest, UocNamesTheKindsOfResponsiblePersonsAUnitLacks)
{
    // Entity 2 has a plan action included by a law in force on 1 January, and only an
    // accountant.
    ANEXO_II_UOC(monthly(2, {QStringLiteral("UOC")}));
    EXPECT_TRUE(producedAsExpected(QStringLiteral("UOC0315.TXT"),
                                   QStringLiteral("UOC0315_SO_CONTADOR.TXT")));
    const std::vector<std::string> want{
        entry("ERRO", "UOC0315.TXT", "Ordenador/Gestor", 3,
              QStringLiteral("Responsavel Ordenador/Gestor não foi cadastrado. Empresa: 2"),
              Cadastro),
        entry("ERRO", "UOC0315.TXT", "Controle Interno", 3,
              QStringLiteral("Responsavel Controle Interno não foi cadastrado.Empresa: 2"),
              Cadastro),
        entry("ERRO", "UOC0315.TXT", "Setor Juridico", 3,
              QStringLiteral("Responsavel Setor Juridico não foi cadastrado.Empresa: 2"), Cadastro),
    };
    EXPECT_EQ(entries(), want);
}

TEST_F(MonthlyIdentificationTest, UocOutsideThePlanOnlyWhenAskedFor)
{
    // Entity 3's only action comes from a law in force after 1 January: no unit.
    ANEXO_II_UOC(monthly(3, {QStringLiteral("UOC")}));
    EXPECT_TRUE(
        producedAsExpected(QStringLiteral("UOC0315.TXT"), QStringLiteral("UOC0315_VAZIO.TXT")));
    // The message ends with a space after "PPA/LDO.". want is not const because the second run
    // below reuses it.
    std::vector<std::string> want{
        entry("ERRO", "UOC0315.TXT", "Unidades Orçamentárias", 1,
              QStringLiteral("Nenhuma Unidade orçamentária foi Encontrada com cadastro de "
                             "PPA/LDO. "),
              QStringLiteral("PPA/LDO > Programas PPA e LDO"))};
    EXPECT_EQ(entries(), want);

    // "Gerar UOC sem constar no Planejamento": the unit and its manager, every field of whom
    // is missing.
    log.startRun();
    RunContext &c = monthly(3, {QStringLiteral("UOC")});
    // The setting is changed after monthly() and before the routine runs, so this run reads it.
    state.settings.checkGerarUoc = true;
    ANEXO_II_UOC(c);
    EXPECT_TRUE(producedAsExpected(QStringLiteral("UOC0315.TXT"),
                                   QStringLiteral("UOC0315_GESTOR_SEM_DADOS.TXT")));
    auto vazio = [](const char *item, const char *campo, const char *onde) {
        return entry("ERRO", "UOC0315.TXT", item, 2,
                     QString::fromUtf8(campo) +
                         QStringLiteral(" do GESTOR esta sem preenchimento.") + codigo("3/10"),
                     procure("GESTOR", onde));
    };
    want = {
        vazio("CPF", "CPF", " > CPF."),
        vazio("E-Mail", "E-Mail", " > E-Mail."),
        vazio("Endereço", "Endereço", " > Endereço."),
        vazio("Nº do Endereço", "Nº do Endereço", " > Numero do Endereço."),
        vazio("Bairro", "Bairro", " > Bairro."),
        vazio("Municipio", "Municipio", " > Municipio."),
        vazio("Estado", "Estado", " > Estado do Municipio."),
        entry("ERRO", "UOC0315.TXT", "Data Inicio/Fim de Mandato", 2,
              QStringLiteral("A Data Inicio ou Fim de Mandato do GESTOR ou ORDENADOR de Despesa "
                             "esta sem preenchimento.") +
                  codigo("3/10"),
              procure("Gestor ou Ordenador", " > Campo Data Inicio ou Fim de Mandato.")),
        entry("ERRO", "UOC0315.TXT", "Contador", 3,
              QStringLiteral("Responsavel Contador não foi cadastrado.Empresa: 3"), Cadastro),
        entry("ERRO", "UOC0315.TXT", "Controle Interno", 3,
              QStringLiteral("Responsavel Controle Interno não foi cadastrado.Empresa: 3"),
              Cadastro),
        entry("ERRO", "UOC0315.TXT", "Setor Juridico", 3,
              QStringLiteral("Responsavel Setor Juridico não foi cadastrado.Empresa: 3"), Cadastro),
    };
    EXPECT_EQ(entries(), want);
}

TEST_F(MonthlyIdentificationTest, UocOfAUnitWithoutAnyResponsiblePerson)
{
    RunContext &c = monthly(4, {QStringLiteral("UOC")});
    state.settings.checkGerarUoc = true;
    ANEXO_II_UOC(c);
    EXPECT_TRUE(producedAsExpected(QStringLiteral("UOC0315.TXT"),
                                   QStringLiteral("UOC0315_SEM_RESPONSAVEIS.TXT")));
    const std::vector<std::string> want{
        entry("ERRO", "UOC0315.TXT", "Responsaveis", 2,
              QStringLiteral("Nenhum Responsavel foi cadastrado. Empresa: 4"), Cadastro)};
    EXPECT_EQ(entries(), want);
}

// This is table-driven. Each case changes one person in the database, runs UOC for an entity, and
// compares the log and the layouts.
TEST_F(MonthlyIdentificationTest, UocChecksOfTheAccountantAndTheLegalAdviser)
{
    const QString cadastrado = QStringLiteral(" não foi cadastrado.Empresa: ");
    auto falta = [&](const char *item, const char *quem, int empresa) {
        return entry("ERRO", "UOC0315.TXT", item, 3,
                     QStringLiteral("Responsavel ") + QString::fromUtf8(quem) + cadastrado +
                         QString::number(empresa),
                     Cadastro);
    };
    // The item also opens the message. For example, vazio("UF do CRC", "CONTADOR", " > UF do
    // CRC.", "2/9") gives "UF do CRC do CONTADOR esta sem preenchimento. Código da
    // Empresa/Responsável: 2/9".
    auto vazio = [](const char *item, const char *tipo, const char *onde, const char *quem) {
        return entry("ERRO", "UOC0315.TXT", item, 2,
                     QString::fromUtf8(item) + QStringLiteral(" do ") + QString::fromUtf8(tipo) +
                         QStringLiteral(" esta sem preenchimento.") + codigo(quem),
                     procure(tipo, onde));
    };
    // Unlike the GESTOR form, the kind appears as given in both the message and the hint. For
    // example, mandato("Contador", "2/9") gives "A Data Inicio ou Fim de Mandato do Contador esta
    // sem preenchimento." plus the 2/9 suffix.
    auto mandato = [](const char *quem, const char *codigoPessoa) {
        return entry("ERRO", "UOC0315.TXT", "Data Inicio/Fim de Mandato", 2,
                     QStringLiteral("A Data Inicio ou Fim de Mandato do ") +
                         QString::fromUtf8(quem) + QStringLiteral(" esta sem preenchimento.") +
                         codigo(codigoPessoa),
                     procure(quem, " > Campo Data Inicio ou Fim de Mandato."));
    };
    struct Case
    {
        const char *name;
        const char *update;
        int entidade;
        std::vector<std::string> entries;
    };
    // In the second case, person 7 is moved to entity 4, which otherwise has nobody. The provision
    // text is changed to "TERC. PESSOA JURIDICA", which situacaoCargo maps to "04", and the
    // outsourced-company CNPJ entry is then expected.
    const std::vector<Case> cases{
        {"contador sem CRC, UF, situação e fim de mandato",
         "UPDATE RESPONSAVEIS SET CRC = NULL, UF_CRC = NULL, PROVIMENTO = NULL, DATA_FIM = NULL "
         "WHERE CODIGO = 9;",
         2,
         {mandato("Contador", "2/9"),
          vazio("Numero do CRC", "CONTADOR", " > Numero do CRC.", "2/9"),
          vazio("UF do CRC", "CONTADOR", " > UF do CRC.", "2/9"),
          vazio("Situação do Cargo", "CONTADOR", " > Situação do Cargo.", "2/9"),
          entry("ERRO", "UOC0315.TXT", "Ordenador/Gestor", 3,
                QStringLiteral("Responsavel Ordenador/Gestor não foi cadastrado. Empresa: 2"),
                Cadastro),
          falta("Controle Interno", "Controle Interno", 2),
          falta("Setor Juridico", "Setor Juridico", 2)}},
        {"setor jurídico terceirizado sem OAB, UF e CNPJ",
         "UPDATE RESPONSAVEIS SET EMPRESA = 4, CRC = NULL, UF_CRC = NULL, DATA_INICIO = NULL, "
         "PROVIMENTO = 'TERC. PESSOA JURIDICA' WHERE CODIGO = 7;",
         4,
         {mandato("Setor Juridico", "4/7"),
          vazio("Numero do CRC", "SETOR JURIDICO", " > Numero do CRC.", "4/7"),
          vazio("UF do CRC", "SETOR JURIDICO", " > UF do CRC.", "4/7"),
          entry("ERRO", "UOC0315.TXT", "CNPJ da Empresa Terceirizada", 2,
                QStringLiteral("CNPJ da empresa terceirizada do Setor Juridico com "
                               "preenchimento obrigatório.") +
                    codigo("4/7"),
                procure("Setor Juridico", " > Campo CNPJ da Empresa Terceirizada.")),
          entry("ERRO", "UOC0315.TXT", "Ordenador/Gestor", 3,
                QStringLiteral("Responsavel Ordenador/Gestor não foi cadastrado. Empresa: 4"),
                Cadastro),
          falta("Contador", "Contador", 4), falta("Controle Interno", "Controle Interno", 4)}},
    };
    // The loop undoes no update, so each update stays for the rest of the test. The cases change
    // different persons, 9 and 7.
    for (const Case &c : cases) {
        // The case name is added to any failure reported within this iteration.
        SCOPED_TRACE(c.name);
        db.run(QString::fromUtf8(c.update));
        // The log is restarted per case, so entries() holds only this case's run.
        log.startRun();
        RunContext &context = monthly(c.entidade, {QStringLiteral("UOC")});
        state.settings.checkGerarUoc = true;
        ANEXO_II_UOC(context);
        EXPECT_EQ(entries(), c.entries);
        // Only the layouts are checked per case; no byte comparison is made.
        EXPECT_TRUE(inLayouts(QStringLiteral("UOC"), QStringLiteral("UOC0315.TXT")));
    }
}

// The two helpers are called directly, without the fixture or its database.
TEST(MonthlyIdentification, TelephoneAndPostSituation)
{
    using MonthlyIdentification::situacaoCargo;
    using MonthlyIdentification::telefone;
    // The result is ten digits with the punctuation dropped: area "67" and "3321-0000" give
    // "6733210000".
    EXPECT_EQ(telefone(QStringLiteral("67"), QStringLiteral("3321-0000")),
              QStringLiteral("6733210000"));
    // With no area code, the place of the area code is filled with zeros.
    EXPECT_EQ(telefone(QString(), QStringLiteral("3321-0000")), QStringLiteral("0033210000"));
    // The area 67 followed by the number's digits 6733210000 would make twelve digits. The result
    // is still the ten digits 6733210000.
    EXPECT_EQ(telefone(QStringLiteral("67"), QStringLiteral("(67) 3321-0000")),
              QStringLiteral("6733210000"));
    // Both parts empty still give ten zeros, never an empty string.
    EXPECT_EQ(telefone(QString(), QString()), QStringLiteral("0000000000"));

    // The codes come from the exact post text, from "01" to "04".
    EXPECT_EQ(situacaoCargo(QStringLiteral("CARGO EFETIVO")), QStringLiteral("01"));
    EXPECT_EQ(situacaoCargo(QStringLiteral("CARGO COMISSÃO")), QStringLiteral("02"));
    EXPECT_EQ(situacaoCargo(QStringLiteral("TERC. PESSOA FISICA")), QStringLiteral("03"));
    EXPECT_EQ(situacaoCargo(QStringLiteral("TERC. PESSOA JURIDICA")), QStringLiteral("04"));
    // Any other text, here ESTAGIÁRIO, gives an empty code.
    EXPECT_EQ(situacaoCargo(QStringLiteral("ESTAGIÁRIO")), QStringLiteral(""));
}

} // namespace
