/*
 * Writes the monthly identification files IDE, ORGAO, ISI and UOC and checks the data they draw
 * from. Each ANEXO_II_* function opens its file through the RunContext and returns if there is
 * none. It then selects rows with the SQL texts above, bound to the run's state, and writes one
 * record per row with a layout from MonthlyIdentificationLayouts. FieldValues built here supply or
 * replace the row's columns. Faults go to ctx.error, and most of them still let the record be
 * written. For each unit, UOC writes record 10 and then passes the unit's responsible persons, one
 * by one, to UnitResponsibles: add checks a row and writes its record 11 to 14, and finish then
 * reports the kinds that never appeared.
 */
#include "sicom/annex2/IdentificationFiles.h"

#include "common/Funcoes.h"
#include "sicom/Checks.h"
#include "sicom/OrganChecks.h"
#include "sicom/RunContext.h"
#include "sicom/RunObserver.h"
#include "sicom/RunState.h"
#include "sicom/SicomFile.h"
#include "sicom/annex1/SoftwareSupplier.h"
#include "sicom/annex2/IdentificationMessages.h"

namespace Msg = MonthlyIdentificationMessages;
namespace L = MonthlyIdentificationLayouts;

namespace {

using Layouts::blanks;
using Layouts::field;

// The entity of the run.
const char *const IdeSql = "select * from tabempresa where empresa = ?";

// The entity with the organ code of the run.
const char *const OrgaoSql =
    "select A.EMPRESA, CAST(? AS VARCHAR(10)) AS CODORGAO, A.TIPO_TCE AS TipoOrgao, a.Nome as "
    "DescOrgao, a.cgc as CNPJ from TabEmpresa a where a.empresa = ?";

// The entity's manager. With several managers registered, the one whose mandate covers the
// reference month comes first (then the first registered), so that the file never names a
// former manager by chance.
const char *const GestorSql =
    "SELECT First 1 * FROM RESPONSAVEIS WHERE EMPRESA = ? and TIPO_RELAT IN ('GESTOR') "
    "ORDER BY CASE WHEN (DATA_INICIO IS NULL OR DATA_INICIO <= ?) AND (DATA_FIM IS NULL OR "
    "DATA_FIM >= ?) THEN 0 ELSE 1 END, CODIGO";

// The entity as budget unit, with the organ and unit codes of the run: whatever its plan
// ("Gerar UOC sem constar no Planejamento"), ...
const char *const UocSemPlanejamentoSql =
    "SELECT DISTINCT B.Empresa, B.TIPO_TCE AS TipoOrgao, CAST(? AS VARCHAR(10)) AS CODORGAO, "
    "CAST(? AS VARCHAR(10)) AS CodUnid, B.NOME as DescUnid, Coalesce(B.COD_TCE, '00') as "
    "numConsolidacao, B.* FROM TABEMPRESA B WHERE B.empresa = ?";

// ... or only when it has actions of the multi-year plan that are new, or included by a plan law
// in force on 1 January of the fiscal year.
const char *const UocSql =
    "SELECT DISTINCT B.Empresa, B.TIPO_TCE AS TipoOrgao, CAST(? AS VARCHAR(10)) AS CODORGAO, "
    "CAST(? AS VARCHAR(10)) AS CodUnid, B.NOME as DescUnid, Coalesce(B.COD_TCE, '00') as "
    "numConsolidacao, B.* FROM PPA_ACOES A INNER JOIN TABEMPRESA B ON B.empresa = A.EMPRESA "
    "WHERE B.empresa = ? AND ((A.TIPO_LANC = 'NV') OR (A.TIPO_LANC = 'IN' AND A.CODLEI IN ( "
    "SELECT Z.CODLEI FROM PPA_CADASTRO Z WHERE Z.DTINIALT <= '01.01.'||(SELECT CAST(CADCLI.MEXER "
    "AS VARCHAR(4)) FROM CADCLI))) )";

// The unit's responsible persons: managers and expense authorisers (11), accountants (12),
// internal control (13), legal department (14), each kind by its start date (and, for one
// start date, in the order they were registered).
const char *const ResponsaveisSql =
    "SELECT DISTINCT case when TIPO_RELAT IN ('GESTOR','ORDENADOR') then '11' when TIPO_RELAT IN "
    "('CONTADOR') then '12' when TIPO_RELAT IN ('CONTROLE INTERNO') then '13' when TIPO_RELAT IN "
    "('SETOR JURIDICO') then '14' else '0' end as ordemReg, R.* FROM RESPONSAVEIS R WHERE "
    "EMPRESA = ? and TIPO_RELAT IN ('CONTADOR','GESTOR','ORDENADOR','CONTROLE INTERNO','SETOR "
    "JURIDICO') Order by ordemReg, Tipo_relat, Data_inicio, Codigo";

// Reads the named column of the current row as text.
QString col(const ResultSet &row, const char *name)
{
    return row.text(QString::fromLatin1(name));
}

// "Rua das Flores" and "120" as the files write them: "Rua das Flores,120".
QString endereco(const ResultSet &row)
{
    // Joins the columns untrimmed and without checking them. An empty NUMERO still leaves the
    // comma, as in "Rua das Flores,".
    return col(row, "ENDERECO") + QLatin1Char(',') + col(row, "NUMERO");
}

// Values of the head of records 11 to 14 and of the fields they share; records 11 to 13 end
// with the fixed "06", record 14 does not.
FieldValues responsavel(const RunState &s, const ResultSet &row, bool fixo)
{
    // CODORGAO and CodUnid come from the run's edited organ and unit codes, not from the row, so
    // every person record carries the codes of the run.
    FieldValues values{{QStringLiteral("CODORGAO"), s.EdtOrgao},
                       {QStringLiteral("CodUnid"), s.EdtUnidade},
                       {QStringLiteral("dataInicio"), s.DataINI},
                       {QStringLiteral("dataFim"), s.DataFIM},
                       {QStringLiteral("endereco"), endereco(row)},
                       {QStringLiteral("telefone"),
                        MonthlyIdentification::telefone(col(row, "DDDFONE"), col(row, "FONE"))}};
    // Records 11 to 13 have a two-digit "fixo" field; the layout of record 14 has none, so the
    // juridical sector passes false.
    if (fixo)
        values << qMakePair(QStringLiteral("fixo"), QStringLiteral("06"));
    return values;
}

// The checks and record of one responsible person of a unit.
class UnitResponsibles
{
public:
    // Built once per unit. It keeps references to the context and the file, so it must not outlive
    // them.
    UnitResponsibles(RunContext &ctx, SicomFile &file, QString empresa)
        : m_ctx(ctx), m_file(file), m_empresa(std::move(empresa))
    {}

    // Expects the rows in ResponsaveisSql order. The duplicate check compares each row only with
    // the previous one, so only adjacent rows with the same kind and start date are caught.
    void add(const ResultSet &row)
    {
        m_any = true;
        // The private checks read the row through m_row, so they may only run inside add; the
        // pointer is cleared at the end.
        m_row = &row;
        m_tipo = col(row, "TIPO_RELAT").trimmed();
        m_codigo = col(row, "CODIGO").trimmed();
        // Empty when PROVIMENTO is not one of the four known texts; the contador and juridical
        // branches report that through situacaoVazia.
        const QString situacao = MonthlyIdentification::situacaoCargo(col(row, "PROVIMENTO"));

        // The key is the trimmed kind followed by the raw start date. Example: two GESTOR rows,
        // both starting on the same day, give equal keys, so the second is reported. It is still
        // checked and written.
        const QString chave = m_tipo + col(row, "DATA_INICIO");
        if (chave == m_chaveAnterior)
            m_ctx.error({Msg::itemRegistroDuplicado(), Msg::registroDuplicado(m_tipo, m_empresa),
                         Msg::resolverProcure(m_tipo, QStringLiteral("."))});
        else
            m_chaveAnterior = chave;

        const QString cpf = col(row, "CPF");
        // An empty CPF gives the empty-field error, and only a non-empty CPF goes to ValidaCPF, so
        // a row gets at most one of the two CPF errors.
        if (Funcoes::Empty(cpf))
            vazio("CPF", "CPF", " > CPF.");
        else if (!Funcoes::ValidaCPF(cpf))
            m_ctx.error({QStringLiteral("CPF"), Msg::cpfInvalido(m_tipo, m_empresa, m_codigo),
                         Msg::resolverProcure(m_tipo, QStringLiteral(" > CPF."))});
        vazio("EMAIL", "E-Mail", " > E-Mail.");
        vazio("ENDERECO", "Endereço", " > Endereço.");
        vazio("NUMERO", "Nº do Endereço", " > Numero do Endereço.");
        vazio("BAIRRO", "Bairro", " > Bairro.");
        vazio("MUNICIPIO", "Municipio", " > Municipio.");
        vazio("ESTADO", "Estado", " > Estado do Municipio.");

        // Worked out before the values because it decides whether responsavel adds "fixo".
        const bool juridico = m_tipo == QLatin1String("SETOR JURIDICO");
        FieldValues values = responsavel(m_ctx.state, row, !juridico);
        if (m_tipo == QLatin1String("GESTOR") || m_tipo == QLatin1String("ORDENADOR")) {
            mandato(QStringLiteral("GESTOR ou ORDENADOR de Despesa"),
                    QStringLiteral("Gestor ou Ordenador"));
            // Record 11 tells the two kinds apart only by this field: "2" for GESTOR and "3" for
            // ORDENADOR.
            values << qMakePair(QStringLiteral("tipoResponsavel"), m_tipo == QLatin1String("GESTOR")
                                                                       ? QStringLiteral("2")
                                                                       : QStringLiteral("3"));
            m_file.write(L::uocGestor(), row, values);
            m_gestor = true;
        } else if (m_tipo == QLatin1String("CONTADOR")) {
            mandato(QStringLiteral("Contador"), QStringLiteral("Contador"));
            // The kind is passed explicitly so that the message names CONTADOR whatever the
            // spacing of TIPO_RELAT.
            vazio("CRC", "Numero do CRC", " > Numero do CRC.", "CONTADOR");
            vazio("UF_CRC", "UF do CRC", " > UF do CRC.", "CONTADOR");
            situacaoVazia(situacao, QStringLiteral("CONTADOR"));
            terceirizada(situacao, QStringLiteral("contador"), QStringLiteral("Contador"));
            values << qMakePair(QStringLiteral("situacaoCargo"), situacao);
            m_file.write(L::uocContador(), row, values);
            m_contador = true;
        } else if (m_tipo == QLatin1String("CONTROLE INTERNO")) {
            mandato(QStringLiteral("Controle Interno"), QStringLiteral("Controle Interno"));
            m_file.write(L::uocControle(), row, values);
            m_controle = true;
        } else if (juridico) {
            mandato(QStringLiteral("Setor Juridico"), QStringLiteral("Setor Juridico"));
            // The OAB number comes from the CRC column, cut to 8 characters to fit the numeroOab
            // field (N, 8) of record 14.
            const QString oab = col(row, "CRC").left(8);
            const QString tipo = QStringLiteral("SETOR JURIDICO");
            const QString resolverOab =
                Msg::resolverProcure(tipo, QStringLiteral(" > Numero do CRC."));
            // An empty value gives the empty-field error, and only a non-empty value is tested
            // with Funcoes::SeTemCaracter.
            if (Funcoes::Empty(oab))
                m_ctx.error({Msg::itemNumeroCrc(),
                             Msg::campoVazio(Msg::itemNumeroCrc(), tipo, m_empresa, m_codigo),
                             resolverOab});
            else if (Funcoes::SeTemCaracter(oab))
                m_ctx.error({Msg::itemNumeroCrc(), Msg::crcInvalido(tipo, m_empresa, m_codigo),
                             resolverOab});
            vazio("UF_CRC", "UF do CRC", " > UF do CRC.", "SETOR JURIDICO");
            situacaoVazia(situacao, tipo);
            terceirizada(situacao, QStringLiteral("Setor Juridico"),
                         QStringLiteral("Setor Juridico"));
            values << qMakePair(QStringLiteral("situacaoCargo"), situacao)
                   << qMakePair(QStringLiteral("numeroOab"), oab);
            m_file.write(L::uocJuridico(), row, values);
            m_juridico = true;
        }
        // The caller reuses one ResultSet for every row, so the pointer is dropped and is never
        // read outside add.
        m_row = nullptr;
    }

    // After the unit's rows: each kind of responsible person it lacks, or that it has none.
    void finish()
    {
        const QString resolver = Msg::resolverCadastro();
        // With no rows at all, a single "no responsible" error stands for every missing kind.
        if (!m_any) {
            m_ctx.error({Msg::itemResponsaveis(), Msg::nenhumResponsavel(m_empresa), resolver});
            return;
        }
        // Each missing kind gives its own error. m_gestor covers both GESTOR and ORDENADOR.
        if (!m_gestor)
            m_ctx.error(
                {Msg::itemOrdenadorGestor(), Msg::ordenadorGestorInexistente(m_empresa), resolver});
        if (!m_contador)
            m_ctx.error({Msg::itemContador(), Msg::contadorInexistente(m_empresa), resolver});
        if (!m_controle)
            m_ctx.error(
                {Msg::itemControleInterno(), Msg::controleInternoInexistente(m_empresa), resolver});
        if (!m_juridico)
            m_ctx.error(
                {Msg::itemSetorJuridico(), Msg::setorJuridicoInexistente(m_empresa), resolver});
    }

private:
    // An empty column: "<item> do <tipo> esta sem preenchimento. ...", hint "... > <onde>".
    // `tipo` is the person's TIPO_RELAT unless the text names it otherwise.
    void vazio(const char *column, const char *item, const char *onde, const char *tipo = nullptr)
    {
        // Returns without error when the column has content; only empty columns are reported.
        if (!Funcoes::Empty(col(*m_row, column)))
            return;
        // With no override, the message names the row's trimmed TIPO_RELAT.
        const QString quem = tipo ? QString::fromUtf8(tipo) : m_tipo;
        const QString texto = QString::fromUtf8(item);
        m_ctx.error({texto, Msg::campoVazio(texto, quem, m_empresa, m_codigo),
                     Msg::resolverProcure(quem, QString::fromUtf8(onde))});
    }

    void mandato(const QString &quem, const QString &procure)
    {
        // A missing start date, a missing end date, or both give one single mandate error.
        if (Funcoes::Empty(col(*m_row, "DATA_INICIO")) || Funcoes::Empty(col(*m_row, "DATA_FIM")))
            m_ctx.error({Msg::itemMandato(), Msg::mandatoVazio(quem, m_empresa, m_codigo),
                         Msg::resolverMandato(procure)});
    }

    void situacaoVazia(const QString &situacao, const QString &tipo)
    {
        if (situacao.isEmpty())
            m_ctx.error({Msg::itemSituacaoCargo(),
                         Msg::campoVazio(Msg::itemSituacaoCargo(), tipo, m_empresa, m_codigo),
                         Msg::resolverProcure(tipo, QStringLiteral(" > Situação do Cargo."))});
    }

    void terceirizada(const QString &situacao, const QString &quem, const QString &procure)
    {
        // "04" is the code situacaoCargo gives to "TERC. PESSOA JURIDICA". Only then must the
        // outsourced firm's CNPJ be filled.
        if (situacao == QLatin1String("04") && Funcoes::Empty(col(*m_row, "CNPJ_EMPRESA_TERC")))
            m_ctx.error({Msg::itemCnpjTerceirizada(),
                         Msg::cnpjTerceirizadaVazio(quem, m_empresa, m_codigo),
                         Msg::resolverCnpjTerceirizada(procure)});
    }

    RunContext &m_ctx;
    SicomFile &m_file;
    QString m_empresa;
    // Valid only during add; null otherwise.
    const ResultSet *m_row = nullptr;
    QString m_tipo;
    QString m_codigo;
    // The key of the last row not reported as a duplicate. It starts empty.
    QString m_chaveAnterior;
    bool m_any = false;
    // The flags record which kinds were written, and finish reports each one left false.
    bool m_gestor = false; // manager or expense authoriser
    bool m_contador = false;
    bool m_controle = false;
    bool m_juridico = false;
};

} // namespace

namespace MonthlyIdentification {

QString telefone(const QString &ddd, const QString &fone)
{
    // Joins the area code and the number, then passes them through Funcoes::Funcoes_StrZero with
    // width 10, the width of every telefone field here.
    return Funcoes::Funcoes_StrZero(ddd + fone, 10);
}

QString situacaoCargo(const QString &provimento)
{
    // The comparison is exact and case-sensitive after trimming. Any other text returns an empty
    // string.
    const QString p = provimento.trimmed();
    if (p == QLatin1String("CARGO EFETIVO"))
        return QStringLiteral("01");
    // QStringLiteral is used here because the text has a non-ASCII letter, which a QLatin1String
    // comparison would read byte by byte.
    if (p == QStringLiteral("CARGO COMISSÃO"))
        return QStringLiteral("02");
    if (p == QLatin1String("TERC. PESSOA FISICA"))
        return QStringLiteral("03");
    if (p == QLatin1String("TERC. PESSOA JURIDICA"))
        return QStringLiteral("04");
    return {};
}

} // namespace MonthlyIdentification

namespace MonthlyIdentificationLayouts {

const RecordLayout &ide()
{
    // Each layout is a function-local static, built on the first call and shared afterwards. Its
    // fields are given as name, format and width, after the record type.
    static const RecordLayout layout(QStringLiteral("10"),
                                     {field("codMunicipio", "N", 4), field("TIPO_TCE", "N", 2),
                                      field("exercicio", "N", 4), field("mes", "N", 2),
                                      field("dataGeracao", "DSBarra", 8)});
    return layout;
}

const RecordLayout &orgao()
{
    static const RecordLayout layout(
        QStringLiteral("10"),
        {field("CODORGAO", "N", 2), field("CPF", "CPFSemPontos", 11),
         field("inicioPeriodo", "texto", 8), field("fimPeriodo", "texto", 8),
         field("DescOrgao", "S", 50), field("TipoOrgao", "N", 2), field("CNPJ", "CPFSemPontos", 14),
         field("NOME", "S", 50), field("CARGO", "S", 50), field("endereco", "S", 50),
         field("BAIRRO", "S", 20), field("MUNICIPIO", "S", 20), field("ESTADO", "S", 2),
         field("CEP", "N", 8), field("telefone", "texto", 10), field("EMAIL", "S", 100)});
    return layout;
}

const RecordLayout &isi()
{
    // The fixo0 to fixo3 fields are not supplier data; ANEXO_II_ISI fills them itself.
    static const RecordLayout layout(QStringLiteral("10"), {field("cnpjFornecedor", "S", 14),
                                                            field("tipoFornecedor", "S", 1),
                                                            field("razaoSocial", "S", 100),
                                                            field("endereco", "S", 50),
                                                            field("bairro", "S", 20),
                                                            field("cidade", "S", 20),
                                                            field("uf", "S", 2),
                                                            field("cep", "N", 8),
                                                            field("telefone", "N", 10),
                                                            field("emailFornecedor", "S", 80),
                                                            field("cpfContato", "N", 11),
                                                            field("nomeContato", "S", 50),
                                                            field("emailContato", "S", 100),
                                                            field("nomeSistema", "S", 50),
                                                            field("versaoSistema", "S", 10),
                                                            field("fixo0", "S", 1),
                                                            blanks(100),
                                                            field("fixo1", "S", 1),
                                                            field("fixo2", "S", 1),
                                                            field("fixo3", "S", 1)});
    return layout;
}

const RecordLayout &uoc()
{
    // The unit record carries only codes, name and consolidation number, then 326 blanks.
    static const RecordLayout layout(QStringLiteral("10"),
                                     {field("CODORGAO", "N", 2), field("CodUnid", "N", 2),
                                      field("DescUnid", "S", 50), field("numConsolidacao", "S", 2),
                                      blanks(326)});
    return layout;
}

const RecordLayout &uocGestor()
{
    // The only person record with tipoResponsavel. Its two-digit "fixo" gets "06" from
    // responsavel.
    static const RecordLayout layout(
        QStringLiteral("11"),
        {field("CODORGAO", "N", 2), field("CodUnid", "N", 2), field("CPF", "CPFSemPontos", 11),
         field("dataInicio", "DSBarra", 8), field("tipoResponsavel", "N", 1),
         field("dataFim", "DSBarra", 8), field("NOME", "S", 50), field("CARGO", "S", 50),
         field("endereco", "S", 50), field("BAIRRO", "S", 20), field("MUNICIPIO", "S", 20),
         field("ESTADO", "S", 2), field("CEP", "N", 8), field("telefone", "texto", 10),
         field("EMAIL", "S", 80), field("fixo", "N", 2), blanks(58)});
    return layout;
}

const RecordLayout &uocContador()
{
    static const RecordLayout layout(
        QStringLiteral("12"),
        {field("CODORGAO", "N", 2), field("CodUnid", "N", 2), field("CPF", "CPFSemPontos", 11),
         field("dataInicio", "DSBarra", 8), field("dataFim", "DSBarra", 8), field("NOME", "S", 50),
         field("CRC", "S", 11), field("UF_CRC", "S", 2), field("situacaoCargo", "S", 2),
         field("CNPJ_EMPRESA_TERC", "CPFSemPontos", 14), field("RAZAO_EMPRESA_TERC", "S", 80),
         field("endereco", "S", 50), field("BAIRRO", "S", 20), field("MUNICIPIO", "S", 20),
         field("ESTADO", "S", 2), field("CEP", "N", 8), field("telefone", "texto", 10),
         field("EMAIL", "S", 80), field("fixo", "N", 2)});
    return layout;
}

const RecordLayout &uocControle()
{
    static const RecordLayout layout(
        QStringLiteral("13"),
        {field("CODORGAO", "N", 2), field("CodUnid", "N", 2), field("CPF", "CPFSemPontos", 11),
         field("dataInicio", "DSBarra", 8), field("dataFim", "DSBarra", 8), field("NOME", "S", 50),
         field("endereco", "S", 50), field("BAIRRO", "S", 20), field("MUNICIPIO", "S", 20),
         field("ESTADO", "S", 2), field("CEP", "N", 8), field("telefone", "texto", 10),
         field("EMAIL", "S", 80), field("fixo", "N", 2), blanks(109)});
    return layout;
}

const RecordLayout &uocJuridico()
{
    // Has numeroOab and no "fixo" field, matching responsavel being called with false for the
    // juridical sector.
    static const RecordLayout layout(
        QStringLiteral("14"),
        {field("CODORGAO", "N", 2), field("CodUnid", "N", 2), field("CPF", "CPFSemPontos", 11),
         field("dataInicio", "DSBarra", 8), field("dataFim", "DSBarra", 8), field("NOME", "S", 50),
         field("numeroOab", "N", 8), field("UF_CRC", "S", 2), field("situacaoCargo", "S", 2),
         field("CNPJ_EMPRESA_TERC", "CPFSemPontos", 14), field("RAZAO_EMPRESA_TERC", "S", 80),
         field("endereco", "S", 50), field("BAIRRO", "S", 20), field("MUNICIPIO", "S", 20),
         field("ESTADO", "S", 2), field("CEP", "N", 8), field("telefone", "texto", 10),
         field("EMAIL", "S", 80), blanks(5)});
    return layout;
}

} // namespace MonthlyIdentificationLayouts

void ANEXO_II_IDE(RunContext &ctx)
{
    // Without a file to write, the function does nothing, and no check runs either.
    auto file = ctx.open(QStringLiteral("IDE"));
    if (!file)
        return;
    const RunState &s = ctx.state;
    // A missing municipality code is reported, but the record is still written with the empty
    // code.
    if (Funcoes::Empty(s.CodMunic))
        ctx.error({Msg::itemCodigoMunicipio(), Msg::municipioVazio(), Msg::resolverMunicipio()});

    // Without the entity's row the file stays empty.
    ResultSet rows = file.select(Msg::grupoIde(), IdeSql, {s.entidade});
    // The file holds one record per entity row.
    for (const ResultSet &row : file.rows(rows))
        file.write(
            L::ide(), row,
            {{QStringLiteral("codMunicipio"), s.CodMunic},
             {QStringLiteral("exercicio"), s.Exerc},
             {QStringLiteral("mes"), s.Mes},
             {QStringLiteral("dataGeracao"), ctx.hoje().toString(QStringLiteral("dd/MM/yyyy"))}});
}

void ANEXO_II_ORGAO(RunContext &ctx)
{
    auto file = ctx.open(QStringLiteral("ORGAO"));
    if (!file)
        return;
    const RunState &s = ctx.state;
    // Bound in the query's order: the organ code fills the CAST and the entity fills the WHERE
    // clause.
    ResultSet rows = file.select(Msg::grupoOrgao(), OrgaoSql, {s.EdtOrgao, s.entidade});
    // Reported once; the loop below then writes nothing.
    if (rows.isEmpty())
        ctx.error({Msg::itemOrgaoEntidade(), Msg::orgaoInexistente(s.CodENTIDADE),
                   Msg::resolverEntidade()});

    for (const ResultSet &row : file.rows(rows)) {
        const QString empresa = col(row, "EMPRESA").trimmed();
        const QString codOrgao = col(row, "CODORGAO");
        // The record's TipoOrgao is the value BuscaOrgao returns, not the column as read.
        const QString tipoOrgao = BuscaOrgao(ctx, empresa, codOrgao, col(row, "TipoOrgao"));
        if (Funcoes::Empty(col(row, "CNPJ")))
            ctx.error({Msg::itemCnpjEntidade(), Msg::cnpjEntidadeVazio(col(row, "DescOrgao")),
                       Msg::resolverCnpjEntidade()});

        // The end of the month is bound to DATA_INICIO <= ? and the start of the month to DATA_FIM
        // >= ?. So a mandate comes first when it begins by the month's end and does not end before
        // its start.
        const ResultSet gestor =
            file.select(Msg::grupoGestor(), GestorSql,
                        {row.value(QStringLiteral("EMPRESA")), s.dataFim, s.dataIni});
        if (gestor.isEmpty()) {
            ctx.error({Msg::itemResponsaveis(), Msg::gestorInexistente(empresa, codOrgao),
                       Msg::resolverResponsaveisConfiguracoes()});
            // An entity without a manager gets no ORGAO record, since most of the record's fields
            // come from the manager.
            continue;
        }

        struct Required
        {
            const char *column;
            const char *item;
            const char *texto;
        };
        // Each empty column gives its own error, and the record is still written.
        static const Required required[] = {
            {"ENDERECO", "Logradouro Residêncial", "O Logradouro Residêncial do GESTOR"},
            {"BAIRRO", "Bairro Residêncial", "O Bairro Residêncial do GESTOR"},
            {"CEP", "CEP Residêncial", "O CEP Residêncial do GESTOR"},
            {"MUNICIPIO", "Cidade Residêncial", "A Cidade Residêncial do GESTOR"},
            {"ESTADO", "UF Residêncial", "O Estado Residêncial do GESTOR"},
            {"CPF", "CPF do Gestor", "O CPF do GESTOR"},
            {"CARGO", "Cargo do Gestor", "O Cargo do GESTOR"},
            {"DATA_INICIO", "Data Inicio de Mandato", "A Data Inicio de Mandato do GESTOR"},
            {"DATA_FIM", "Data Fim de Mandato", "A Data Fim de Mandato do GESTOR"},
        };
        for (const Required &r : required)
            if (Funcoes::Empty(col(gestor, r.column)))
                ctx.error({QString::fromUtf8(r.item),
                           Msg::gestorCampoVazio(QString::fromUtf8(r.texto), empresa, codOrgao),
                           Msg::resolverGestor()});

        // The period is the reference month whatever the mandate; a missing mandate date gives
        // zeros instead.
        const QString mesAno = s.Mes + s.Exerc;
        // Eight zeros fill an 8-wide period field when the matching mandate date is missing.
        const QString zeros = QStringLiteral("00000000");
        // Written from these values alone. Example: for Mes "03", inicioPeriodo is "0103" followed
        // by Exerc, and fimPeriodo begins with the day Funcoes::PegaDia gives for the run's month
        // and year.
        file.write(
            L::orgao(),
            {{QStringLiteral("CODORGAO"), codOrgao},
             {QStringLiteral("CPF"), col(gestor, "CPF")},
             {QStringLiteral("inicioPeriodo"),
              Funcoes::Empty(col(gestor, "DATA_INICIO")) ? zeros : QStringLiteral("01") + mesAno},
             {QStringLiteral("fimPeriodo"), Funcoes::Empty(col(gestor, "DATA_FIM"))
                                                ? zeros
                                                : Funcoes::PegaDia(s.mes, s.ano) + mesAno},
             {QStringLiteral("DescOrgao"), col(row, "DescOrgao")},
             {QStringLiteral("TipoOrgao"), tipoOrgao},
             {QStringLiteral("CNPJ"), col(row, "CNPJ")},
             {QStringLiteral("NOME"), col(gestor, "NOME")},
             {QStringLiteral("CARGO"), col(gestor, "CARGO")},
             {QStringLiteral("endereco"), endereco(gestor)},
             {QStringLiteral("BAIRRO"), col(gestor, "BAIRRO")},
             {QStringLiteral("MUNICIPIO"), col(gestor, "MUNICIPIO")},
             {QStringLiteral("ESTADO"), col(gestor, "ESTADO")},
             {QStringLiteral("CEP"), col(gestor, "CEP").left(8)},
             {QStringLiteral("telefone"),
              MonthlyIdentification::telefone(col(gestor, "DDDFONE"), col(gestor, "FONE"))},
             {QStringLiteral("EMAIL"), col(gestor, "EMAIL")}});
    }
}

void ANEXO_II_ISI(RunContext &ctx)
{
    // Uses the supplier data held in the build.
    ANEXO_II_ISI(ctx, SoftwareSupplier::fromBuild());
}

void ANEXO_II_ISI(RunContext &ctx, const SoftwareSupplier &supplier)
{
    // Sets the record group before opening, since this file selects no rows.
    ctx.state.DescrREG = Msg::grupoIsi();
    auto file = ctx.open(QStringLiteral("ISI"));
    if (!file)
        return;
    // One record is written, so the partial progress has a range of 1.
    ctx.observer.setPartialProgressRange(1);
    FieldValues values = supplier.fields();
    // The four fixed fields of the ISI layout are added to the supplier's fields.
    values += {{QStringLiteral("fixo0"), QStringLiteral("0")},
               {QStringLiteral("fixo1"), QStringLiteral("1")},
               {QStringLiteral("fixo2"), QStringLiteral("1")},
               {QStringLiteral("fixo3"), QStringLiteral("1")}};
    file.write(L::isi(), values);
}

void ANEXO_II_UOC(RunContext &ctx)
{
    auto file = ctx.open(QStringLiteral("UOC"));
    if (!file)
        return;
    const RunState &s = ctx.state;
    // The setting chooses between all units and only the units with current multi-year plan
    // actions. Both queries bind the same three values, in the same order.
    ResultSet rows =
        file.select(Msg::grupoUoc(), s.settings.checkGerarUoc ? UocSemPlanejamentoSql : UocSql,
                    {s.EdtOrgao, s.EdtUnidade, s.entidade});
    // Reported once, when no unit qualifies; the file then holds no unit records.
    if (rows.isEmpty())
        ctx.error(
            {Msg::itemUnidades(), Msg::unidadeSemPlanejamento(), Msg::resolverPlanejamento()});

    for (const ResultSet &row : file.rows(rows)) {
        const QString codOrgao = col(row, "CODORGAO");
        const QString codUnid = col(row, "CodUnid");
        // The name as the file holds it: its first 50 characters without the blanks around.
        const QString descUnid = col(row, "DescUnid").left(50).trimmed();

        // The code checks report but do not stop the unit's record from being written.
        Checks::codigoOrgao(ctx, codOrgao, Msg::orgaoDaUnidadeVazio(descUnid));
        Checks::codigoUnidade(ctx, codUnid, descUnid, CheckMessages::resolverUnidadeZero(codOrgao));
        if (Funcoes::Empty(descUnid))
            ctx.error({Msg::itemNomeUnidade(), Msg::nomeUnidadeVazio(codUnid), {}});

        file.write(L::uoc(), row,
                   {{QStringLiteral("DescUnid"), descUnid},
                    {QStringLiteral("numConsolidacao"),
                     Funcoes::funcoes_tce_STRZERO(col(row, "numConsolidacao").trimmed(), 2)}});

        const QString empresa = col(row, "Empresa").trimmed();
        // The persons are selected by the unit's own Empresa, so each unit is checked only against
        // its own people.
        const ResultSet pessoas = file.select(Msg::grupoResponsaveis(), ResponsaveisSql,
                                              {row.value(QStringLiteral("Empresa"))});
        UnitResponsibles responsibles(ctx, file, empresa);
        // A copy is needed because navigating the rows changes the ResultSet, and pessoas is
        // const. add gets the same object on every row.
        ResultSet walk = pessoas;
        for (walk.first(); !walk.eof(); walk.next())
            responsibles.add(walk);
        // Runs after the last row, so every kind seen for the unit has set its flag.
        responsibles.finish();
        // Puts the record group back to UOC before the next unit.
        ctx.state.DescrREG = Msg::grupoUoc();
    }
}
