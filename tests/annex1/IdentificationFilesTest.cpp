// The identification files of the planning submission (IDE, ORGAO, ISI, UOC): the bytes of each
// file against a file written by hand, the log entries the data problems give, and the cases of
// a database without plan, without installation record or without the court's organ list.

#include "IdentificationTestSupport.h"

#include "Version.h"
#include "common/Funcoes.h"
#include "common/SicomError.h"
#include "sicom/RecordWriter.h"
#include "sicom/RunContext.h"
#include "sicom/annex1/IdentificationFiles.h"
#include "sicom/annex1/SoftwareSupplier.h"

namespace {

const QString Duplicado = QStringLiteral("Existe código de órgão Duplicado entre as Entidades.");
const QString CampoOrgao = QStringLiteral("SICOM > Configurações > Entidade > Campo Órgão ");
const QString CampoCodigoOrgao =
    QStringLiteral("SICOM > Configurações > Entidade > Campo Código do Orgão");

QString tipoDiferente(const char *entidade, const char *informado, const char *certo)
{
    return QStringLiteral("O Tipo da Unidade Orçamentária da Entidade \"%1\" esta diferente dos "
                          "relacionados pelo TCE (Informado: \"%2\" - o Certo: \"%3\").")
        .arg(QString::fromUtf8(entidade), QString::fromUtf8(informado), QString::fromUtf8(certo));
}

QString tipoVazio(const char *entidade)
{
    return QStringLiteral("O Tipo da Unidade Orçamentária da entidade \"%1\" não pode ser vazio")
        .arg(QString::fromUtf8(entidade));
}

TEST_F(IdentificationTest, WritesTheFourFilesAsTheCourtReadsThem)
{
    run({QStringLiteral("IDE"), QStringLiteral("ORGAO"), QStringLiteral("ISI"),
         QStringLiteral("UOC")});

    // Entity 8 (extinguished in 2014) is not in ORGAO, 7 (extinguished in 2015) is; both
    // entities of organ 5 are written; UOC has the units whose actions are in force on
    // 01.01.2015, the unit name of entity 5 cut to 50 characters and then trimmed, and the
    // accented names in Windows-1252.
    EXPECT_TRUE(producedAsExpected(QStringLiteral("IDE.TXT")));
    EXPECT_TRUE(producedAsExpected(QStringLiteral("ORGAO.TXT")));
    EXPECT_TRUE(producedAsExpected(QStringLiteral("UOC2015.TXT")));
    for (const char *code : {"IDE", "ORGAO", "ISI", "UOC"}) {
        const FileRoutine *routine = SubAnnexI::routine(QString::fromLatin1(code));
        ASSERT_NE(routine, nullptr) << code;
        const QString name =
            routine->name == QLatin1String("IDE") || routine->name == QLatin1String("ORGAO")
                ? routine->name + QStringLiteral(".TXT")
                : routine->name + QStringLiteral("2015.TXT");
        EXPECT_TRUE(fileMatchesLayouts(produced(name), routine->layouts)) << name.toStdString();
    }

    const std::vector<std::string> want{
        entry("ERRO", "ORGAO.TXT", "Código do Órgão", 1, Duplicado, CampoOrgao),
        entry("ERRO", "ORGAO.TXT", "Tipo da Unidade Orçamentária", 3, tipoDiferente("3", "4", "10"),
              CampoCodigoOrgao),
        entry("ERRO", "ORGAO.TXT", "Tipo da Unidade Orçamentária", 4, tipoVazio("4"), CampoOrgao),
        entry("ERRO", "ORGAO.TXT", "CPF do Gestor", 4,
              QStringLiteral("O número do CPF do gestor da entidade FUNDO MUNICIPAL DE "
                             "ASSISTÊNCIA SOCIAL não pode ser vazio"),
              QStringLiteral("SICOM > Configurações > Entidade > Aba Autoridade > Campo CPF ")),
        // Organ 9 is in the list of another municipality only.
        entry("ERRO", "ORGAO.TXT", "Tipo da Unidade Orçamentária", 8, tipoDiferente("9", "99", ""),
              CampoCodigoOrgao),
        entry("ERRO", "UOC2015.TXT", "Código do Órgão", 1, Duplicado, CampoOrgao),
        entry("ERRO", "UOC2015.TXT", "Código da Unidade", 3,
              QStringLiteral("O código da unidade não pode ser igual a zero. "),
              QStringLiteral("Corrigir em Configurações > Unidade Orçamentária. Orgão: 3, "
                             "Unidade: FUNDO MUNICIPAL DE SAÚDE")),
        entry("ERRO", "UOC2015.TXT", "Tipo da Unidade Orçamentária", 3,
              tipoDiferente("3", "4", "10"), CampoCodigoOrgao),
        // A blank unit code trips both unit checks; the second "igual a zero" entry is a
        // duplicate of entity 3's (the hint is not compared) and is only counted.
        entry("ERRO", "UOC2015.TXT", "Código da Unidade", 4,
              QStringLiteral("O código da unidade FUNDO MUNICIPAL DE ASSISTÊNCIA SOCIAL não pode "
                             "ser vazio"),
              QString()),
        entry("ERRO", "UOC2015.TXT", "Tipo da Unidade Orçamentária", 4, tipoVazio("4"), CampoOrgao),
        entry("ERRO", "UOC2015.TXT", "Tipo da Unidade Orçamentária", 7,
              tipoDiferente("9", "99", ""), CampoCodigoOrgao),
    };
    EXPECT_EQ(entries(), want);
    EXPECT_EQ(state.ErroIgnorado, 1);
    EXPECT_EQ(state.ErrosGeral, 11);

    ASSERT_EQ(observer.fileRows.size(), 4);
    EXPECT_EQ(observer.fileRows[0].caption, QStringLiteral("IDE.TXT"));
    EXPECT_EQ(observer.fileRows[0].icon, FileListRow::ComSucesso);
    EXPECT_EQ(observer.fileRows[1].status, QStringLiteral("5 REGISTROS COM ERROS!"));
    EXPECT_EQ(observer.fileRows[1].lines, QStringLiteral("9"));
    EXPECT_EQ(observer.fileRows[2].caption, QStringLiteral("ISI2015.TXT"));
    EXPECT_EQ(observer.fileRows[2].icon, FileListRow::ComSucesso);
    EXPECT_EQ(observer.fileRows[3].status, QStringLiteral("6 REGISTROS COM ERROS!"));
}

TEST_F(IdentificationTest, IdeWithoutPlanRecordZeroFillsThePlanYears)
{
    // The guidelines law recorded first is a new-law record too, but not of the plan.
    db.run(QStringLiteral("DELETE FROM PPA_CADASTRO WHERE MODULO = 'PPA';"));
    run({QStringLiteral("IDE")});
    EXPECT_TRUE(producedAsExpected(QStringLiteral("IDE.TXT"), QStringLiteral("IDE_SEM_PPA.TXT")));
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(IdentificationTest, IdeWithoutInstallationRecordIsEmptyAndLogged)
{
    db.run(QStringLiteral("DELETE FROM CADCLI;"));

    // A run cannot even tell the fiscal year...
    try {
        run({QStringLiteral("IDE")});
        FAIL() << "a run without CADCLI must be refused";
    } catch (const SicomError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("CADCLI"))) << e.message().toStdString();
    }
    EXPECT_FALSE(QDir(saida()).exists());

    // ...and the routine itself writes an empty IDE with both values logged as missing.
    state.PathTXT = saida() + QLatin1Char('/');
    state.checklist = SubAnnexI::checklist({QStringLiteral("IDE")});
    QDir().mkpath(saida());
    RecordWriter writer(state, observer, db.connection());
    RunContext ctx(state, observer, writer, log, db.connection(), pastaD(), pastaTD());
    ANEXO_I_IDE(ctx);

    EXPECT_EQ(bytes(produced(QStringLiteral("IDE.TXT"))), QByteArray());
    const std::vector<std::string> want{
        entry("ERRO", "IDE.TXT", "Código do Municipio", 1,
              QStringLiteral("O código do municipio não pode ser vazio"),
              QStringLiteral("SICOM > Configurações > Municipio > Campo Municipio")),
        entry("ERRO", "IDE.TXT", "Ano Referência LOA", 1,
              QStringLiteral("O ano de referência LOA não pode ser vazio"),
              QStringLiteral("Módulo Orçamento > Parâmetros > Orçamentário")),
    };
    EXPECT_EQ(entries(), want);
}

TEST_F(IdentificationTest, IsiKeepsItsLengthWithAccentsAndCharactersOutsideWindows1252)
{
    SubAnnexI::prepareRunState(state, db.connection(), saida(), {QStringLiteral("ISI")});
    QDir().mkpath(saida());
    RecordWriter writer(state, observer, db.connection());
    RunContext ctx(state, observer, writer, log, db.connection(), pastaD(), pastaTD());

    SoftwareSupplier supplier;
    supplier.cnpj = QStringLiteral("11222333000181");
    supplier.tipo = QStringLiteral("2");
    supplier.razaoSocial = QStringLiteral("JOSÉ & IRMÃOS – INFORMÁTICA LTDA");
    supplier.endereco = // longer than its 50 characters: cut
        QStringLiteral("AVENIDA AFONSO PENA, 2500, CONJUNTO 304 - EDIFÍCIO CENTRAL");
    supplier.bairro = QStringLiteral("JARDIM DOS ESTADOS");
    supplier.cidade = QStringLiteral("CAMPO GRANDE");
    supplier.uf = QStringLiteral("MS");
    supplier.cep = QStringLiteral("79002075");
    supplier.telefone = QStringLiteral("6733214455");
    supplier.email = QStringLiteral("contato@jose-irmaos.com.br");
    supplier.cpfContato = QStringLiteral("52998224725");
    supplier.nomeContato = QStringLiteral("ANDRZEJ ŁUKASZEWSKI"); // Ł: no Windows-1252 form
    supplier.emailContato = QStringLiteral("andrzej@jose-irmaos.com.br");
    supplier.nomeSistema = QStringLiteral("SICOM-MS");
    supplier.versaoSistema = QStringLiteral("80123");
    ANEXO_I_ISI(ctx, supplier);

    EXPECT_TRUE(producedAsExpected(QStringLiteral("ISI2015.TXT")));
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(IdentificationTest, IsiOfTheBuildNamesAValidSupplierAndTheProgramVersion)
{
    const SoftwareSupplier supplier = SoftwareSupplier::fromBuild();
    EXPECT_TRUE(Funcoes::ValidaCNPJ(supplier.cnpj)) << supplier.cnpj.toStdString();
    EXPECT_EQ(supplier.cnpj.size(), 14);
    EXPECT_TRUE(Funcoes::ValidaCPF(supplier.cpfContato)) << supplier.cpfContato.toStdString();
    EXPECT_EQ(supplier.cpfContato.size(), 11);
    EXPECT_EQ(supplier.cep.size(), 8);
    EXPECT_LE(supplier.telefone.size(), 10);
    EXPECT_EQ(supplier.uf.size(), 2);
    EXPECT_EQ(supplier.tipo.size(), 1);
    EXPECT_EQ(supplier.versaoSistema,
              Funcoes::OnlyDigit(QStringLiteral(SICOM_VERSION)).leftJustified(4, u'0'));

    run({QStringLiteral("ISI")});
    const QString path = produced(QStringLiteral("ISI2015.TXT"));
    EXPECT_TRUE(fileMatchesLayouts(path, SubAnnexI::routine(QStringLiteral("ISI"))->layouts));
    const QByteArray file = bytes(path);
    EXPECT_EQ(file.mid(2, 14), supplier.cnpj.toLatin1());
    // Version: 10 characters before the sequence of the data line.
    EXPECT_EQ(file.mid(518, 10).trimmed(), supplier.versaoSistema.toLatin1());
}

TEST_F(IdentificationTest, OrganFilesNeedTheCourtsOrganList)
{
    QFile::remove(pastaD() + QStringLiteral("/Tipo_Orgao.xml"));
    try {
        run({QStringLiteral("IDE"), QStringLiteral("ORGAO")});
        FAIL() << "ORGAO without TIPO_ORGAO.XML must end the run";
    } catch (const SicomError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("TIPO_ORGAO.XML")))
            << e.message().toStdString();
    }
    // IDE, before it, was written whole.
    EXPECT_TRUE(producedAsExpected(QStringLiteral("IDE.TXT")));
}

} // namespace
