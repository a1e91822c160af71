/*
 * Loads, checks and stores organ changes in TCEMS_ALT_ORGAO, and reads entities from TABEMPRESA.
 * Input arrives as text in an OrganChangeInput. check names the first bad field; fromInput either
 * throws that message or converts the input into numbers and dd/MM/yyyy dates. insert and update
 * then bind the result through values, each in its own transaction, with absent numbers, invalid
 * dates and empty text bound as typed nulls.
 */
#include "registers/OrganChangeRegister.h"

#include "common/Funcoes.h"
#include "common/SicomError.h"
#include "data/Sql.h"
#include "data/TransactionGuard.h"
#include "registers/RegisterMessages.h"

namespace {

using OrganChangeRegister::Check;
using OrganChangeRegister::Field;

// An empty optional binds a qint64-typed null, so the column gets NULL.
QVariant numberValue(const std::optional<qint64> &number)
{
    return number ? QVariant::fromValue(*number) : QVariant(QMetaType::fromType<qint64>());
}

// An invalid or default QDate binds a date-typed null, never a value.
QVariant dateValue(const QDate &date)
{
    return date.isValid() ? QVariant(date) : QVariant(QMetaType::fromType<QDate>());
}

// Text that Funcoes::Empty reports as empty binds NULL; any other text is stored unchanged.
QVariant textValue(const QString &text)
{
    if (Funcoes::Empty(text))
        return QVariant(QMetaType::fromType<QString>());
    return text;
}

// A NULL column gives an empty optional instead of 0.
std::optional<qint64> optionalNumber(const ResultSet &rows, int row, const QString &column)
{
    if (rows.value(row, column).isNull())
        return std::nullopt;
    return rows.integer(row, column);
}

// Trims, then requires the whole text to parse as a qint64: " 42 " gives 42, while "", "4a" and
// values that overflow give nullopt.
std::optional<qint64> number(const QString &text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

// Parses in one fixed day/month/year order; an impossible day yields an invalid QDate.
QDate date(const QString &text)
{
    return QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// The order EMPRESA, ORGAO_ORI, UNID_ORI, ORGAO_DEST, UNID_DEST, DATA_INICIO, DATA_FIM,
// JUSTIFICATIVA matches the INSERT columns after ID and the SET list of the UPDATE.
QVariantList values(const OrganChange &change)
{
    return {QVariant::fromValue(change.empresa), numberValue(change.orgaoOri),
            numberValue(change.unidOri),         numberValue(change.orgaoDest),
            numberValue(change.unidDest),        dateValue(change.dataInicio),
            dateValue(change.dataFim),           textValue(change.justificativa)};
}

} // namespace

namespace OrganChangeRegister {

// Rows come back ordered by ID, and nullable numbers stay empty instead of becoming 0.
QList<OrganChange> load(const QSqlDatabase &db)
{
    const ResultSet rows = Sql::select(
        db,
        QStringLiteral("SELECT ID, EMPRESA, ORGAO_ORI, UNID_ORI, ORGAO_DEST, UNID_DEST, "
                       "DATA_INICIO, DATA_FIM, JUSTIFICATIVA FROM TCEMS_ALT_ORGAO ORDER BY ID"));
    QList<OrganChange> list;
    for (int i = 0; i < rows.size(); ++i) {
        OrganChange change;
        change.id = rows.integer(i, QStringLiteral("ID"));
        change.empresa = rows.integer(i, QStringLiteral("EMPRESA"));
        change.orgaoOri = optionalNumber(rows, i, QStringLiteral("ORGAO_ORI"));
        change.unidOri = optionalNumber(rows, i, QStringLiteral("UNID_ORI"));
        change.orgaoDest = optionalNumber(rows, i, QStringLiteral("ORGAO_DEST"));
        change.unidDest = optionalNumber(rows, i, QStringLiteral("UNID_DEST"));
        change.dataInicio = rows.date(i, QStringLiteral("DATA_INICIO"));
        change.dataFim = rows.date(i, QStringLiteral("DATA_FIM"));
        change.justificativa = rows.text(i, QStringLiteral("JUSTIFICATIVA"));
        list << change;
    }
    return list;
}

// Runs the checks in three passes and returns the first failure with its field. First come
// required fields, then numeric parsing, then date validity and order. Dates count as missing when
// they hold no digits, so a date mask holding only separators is reported as required rather than
// invalid.
Check check(const OrganChangeInput &input)
{
    using namespace RegisterMessages;
    if (Funcoes::Empty(input.orgaoOri))
        return {kOrgaoOrigemObrigatorio, Field::OrgaoOri};
    if (Funcoes::Empty(input.unidOri))
        return {kUnidadeOrigemObrigatorio, Field::UnidOri};
    if (Funcoes::Empty(input.orgaoDest))
        return {kOrgaoDestinoObrigatorio, Field::OrgaoDest};
    if (Funcoes::Empty(input.unidDest))
        return {kUnidadeDestinoObrigatorio, Field::UnidDest};
    if (Funcoes::OnlyDigit(input.dataInicio).isEmpty())
        return {kDataInicioObrigatorio, Field::DataInicio};
    if (Funcoes::OnlyDigit(input.dataFim).isEmpty())
        return {kDataFimObrigatorio, Field::DataFim};
    if (Funcoes::Empty(input.empresa))
        return {kEntidadeObrigatorio, Field::Empresa};
    // What the typed fields would refuse on posting.
    struct Typed
    {
        const QString *text;
        Field field;
        // A reference bound to the RegisterMessages constants, which outlive the array.
        const QString &name;
    };
    const Typed numbers[] = {{&input.orgaoOri, Field::OrgaoOri, kCampoOrgaoOrigem},
                             {&input.unidOri, Field::UnidOri, kCampoUnidadeOrigem},
                             {&input.orgaoDest, Field::OrgaoDest, kCampoOrgaoDestino},
                             {&input.unidDest, Field::UnidDest, kCampoUnidadeDestino},
                             {&input.empresa, Field::Empresa, kCampoEntidade}};
    for (const Typed &typed : numbers)
        if (!number(*typed.text))
            return {numeroInvalido(typed.name), typed.field};
    const QDate inicio = date(input.dataInicio);
    const QDate fim = date(input.dataFim);
    if (!inicio.isValid())
        return {dataInvalida(kCampoDataInicio), Field::DataInicio};
    if (!fim.isValid())
        return {dataInvalida(kCampoDataFim), Field::DataFim};
    // The organ or unit existed at its origin from the start to the end date.
    if (fim < inicio)
        return {kDataFimAnterior, Field::DataFim};
    return {};
}

// After check passes, every number parses, so the dereference of empresa cannot meet an empty
// optional. The justification is not required and is stored uppercased and cut to its first 255
// characters.
OrganChange fromInput(const OrganChangeInput &input, qint64 id)
{
    const Check result = check(input);
    if (!result.ok())
        throw SicomError(result.message);
    OrganChange change;
    change.id = id;
    change.empresa = *number(input.empresa);
    change.orgaoOri = number(input.orgaoOri);
    change.unidOri = number(input.unidOri);
    change.orgaoDest = number(input.orgaoDest);
    change.unidDest = number(input.unidDest);
    change.dataInicio = date(input.dataInicio);
    change.dataFim = date(input.dataFim);
    change.justificativa = input.justificativa.toUpper().left(255);
    return change;
}

qint64 insert(const QSqlDatabase &db, const OrganChange &change)
{
    TransactionGuard transaction(db);
    QVariantList params{QVariant::fromValue(qint64(0))};
    params << values(change);
    // The key is sent as 0: the table's trigger gives the next one.
    const QVariant id = Sql::scalar(
        db,
        QStringLiteral("INSERT INTO TCEMS_ALT_ORGAO (ID, EMPRESA, ORGAO_ORI, UNID_ORI, "
                       "ORGAO_DEST, UNID_DEST, DATA_INICIO, DATA_FIM, JUSTIFICATIVA) VALUES "
                       "(?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING ID"),
        params);
    // An INSERT that returns no ID throws before commit.
    if (id.isNull())
        throw SicomError(RegisterMessages::kErroGravar,
                         QStringLiteral("INSERT INTO TCEMS_ALT_ORGAO: sem ID"));
    transaction.commit();
    return id.toLongLong();
}

// The ID is bound last so that it fills the WHERE mark.
void update(const QSqlDatabase &db, const OrganChange &change)
{
    TransactionGuard transaction(db);
    QVariantList params = values(change);
    params << QVariant::fromValue(change.id);
    const int rows = Sql::execute(
        db,
        QStringLiteral("UPDATE TCEMS_ALT_ORGAO SET EMPRESA = ?, ORGAO_ORI = ?, UNID_ORI = ?, "
                       "ORGAO_DEST = ?, UNID_DEST = ?, DATA_INICIO = ?, DATA_FIM = ?, "
                       "JUSTIFICATIVA = ? WHERE ID = ?"),
        params);
    // No updated row means the ID no longer exists, so the throw skips the commit.
    if (rows < 1)
        throw SicomError(RegisterMessages::kRegistroExcluidoPorOutro,
                         QStringLiteral("Record/Key deleted: TCEMS_ALT_ORGAO %1").arg(change.id));
    transaction.commit();
}

// An ID with no row deletes nothing and still commits.
void remove(const QSqlDatabase &db, qint64 id)
{
    TransactionGuard transaction(db);
    Sql::execute(db, QStringLiteral("DELETE FROM TCEMS_ALT_ORGAO WHERE ID = ?"),
                 {QVariant::fromValue(id)});
    transaction.commit();
}

// CodAudesp and COD_UNID may be NULL and then stay empty.
std::optional<EntityInfo> findEntity(const QSqlDatabase &db, qint64 empresa)
{
    const ResultSet rows = Sql::select(
        db,
        QStringLiteral(
            "select empresa,nome, CodAudesp, COD_UNID from TABEMPRESA where empresa = ?"),
        {QVariant::fromValue(empresa)});
    if (rows.isEmpty())
        return std::nullopt;
    return EntityInfo{rows.integer(0, QStringLiteral("EMPRESA")),
                      rows.text(0, QStringLiteral("NOME")),
                      optionalNumber(rows, 0, QStringLiteral("CODAUDESP")),
                      optionalNumber(rows, 0, QStringLiteral("COD_UNID"))};
}

// Only empresa and nome are read, so both optional numbers of each entry stay empty.
QList<EntityInfo> entities(const QSqlDatabase &db)
{
    const ResultSet rows =
        Sql::select(db, QStringLiteral("select empresa, nome from tabempresa order by empresa"));
    QList<EntityInfo> list;
    for (int i = 0; i < rows.size(); ++i)
        list.append({rows.integer(i, QStringLiteral("EMPRESA")),
                     rows.text(i, QStringLiteral("NOME")), std::nullopt, std::nullopt});
    return list;
}

} // namespace OrganChangeRegister
