/*
 * Reads and edits the court columns of TABEMPRESA. `load` and `find` share one SELECT and one row
 * mapper, which keeps nullable numeric columns as empty optionals. The organ list comes from the
 * rows of an OrganFile for one municipality; `choiceOf` finds an entity's organ in that list, and
 * `chooseOrgan` copies a picked organ into the entity. `save` repeats `check` for every entity
 * inside one TransactionGuard, before each entity's UPDATE. Any refusal, or an UPDATE that matches
 * no row, throws before `commit` is reached, so no partial commit happens.
 */
#include "registers/EntityRegister.h"

#include "common/Funcoes.h"
#include "common/SicomError.h"
#include "data/Sql.h"
#include "data/TransactionGuard.h"
#include "registers/OrganFile.h"
#include "registers/RegisterMessages.h"

namespace {

// Text that `Funcoes::Empty` reports as empty is bound as a typed null string rather than as the
// text itself, so such columns are stored as NULL.
QVariant textValue(const QString &text)
{
    if (Funcoes::Empty(text))
        return QVariant(QMetaType::fromType<QString>());
    return text;
}

// An absent number becomes a null of type qint64. The parameter therefore keeps an integer type
// even when it carries no value.
QVariant numberValue(const std::optional<qint64> &number)
{
    return number ? QVariant::fromValue(*number) : QVariant(QMetaType::fromType<qint64>());
}

// A NULL column gives no value, not the zero that `rows.integer` would otherwise yield. This lets
// "no organ" be told apart from organ 0.
std::optional<qint64> optionalNumber(const ResultSet &rows, int row, const QString &column)
{
    if (rows.value(row, column).isNull())
        return std::nullopt;
    return rows.integer(row, column);
}

// The WHERE or ORDER BY clause is appended by the caller, so this text must end with the table
// name.
const QString kSelect = QStringLiteral(
    "SELECT EMPRESA, NOME, CGC, ENDERECO, BAIRRO, CEP, FONE, FAX, CODAUDESP, TIPO_TCE, COD_UNID, "
    "COD_TCE, TIPO_TCE2 FROM TABEMPRESA");

QList<Entity> entitiesOf(const ResultSet &rows)
{
    QList<Entity> list;
    for (int i = 0; i < rows.size(); ++i) {
        Entity entity;
        entity.empresa = rows.integer(i, QStringLiteral("EMPRESA"));
        entity.nome = rows.text(i, QStringLiteral("NOME"));
        entity.cgc = rows.text(i, QStringLiteral("CGC"));
        entity.endereco = rows.text(i, QStringLiteral("ENDERECO"));
        entity.bairro = rows.text(i, QStringLiteral("BAIRRO"));
        entity.cep = rows.text(i, QStringLiteral("CEP"));
        entity.fone = rows.text(i, QStringLiteral("FONE"));
        entity.fax = rows.text(i, QStringLiteral("FAX"));
        entity.codAudesp = optionalNumber(rows, i, QStringLiteral("CODAUDESP"));
        entity.tipoTce = optionalNumber(rows, i, QStringLiteral("TIPO_TCE"));
        entity.codUnid = optionalNumber(rows, i, QStringLiteral("COD_UNID"));
        entity.codTce = rows.text(i, QStringLiteral("COD_TCE"));
        entity.tipoTce2 = rows.text(i, QStringLiteral("TIPO_TCE2"));
        list << entity;
    }
    return list;
}

} // namespace

namespace EntityRegister {

const QList<BalanceKind> &balanceKinds()
{
    static const QList<BalanceKind> kinds{
        {QStringLiteral("01"), QStringLiteral("AUTARQUIA")},
        {QStringLiteral("02"), QStringLiteral("CAMARA MUNICIPAL")},
        {QStringLiteral("03"), QStringLiteral("CONSORCIOS")},
        {QStringLiteral("04"), QStringLiteral("EMPRESA PUBLICA")},
        {QStringLiteral("05"), QStringLiteral("FUNDACAO")},
        {QStringLiteral("06"), QStringLiteral("FUNDEB")},
        {QStringLiteral("07"), QStringLiteral("FUNDO MUNICIPAL")},
        {QStringLiteral("08"), QStringLiteral("FUNDO MUNICIPAL DE SAUDE")},
        {QStringLiteral("09"), QStringLiteral("PREFEITURA MUNICIPAL")},
        {QStringLiteral("10"), QStringLiteral("RPPS MUNICIPAL")},
        {QStringLiteral("11"), QStringLiteral("SECRETARIA DE MUNICIPIO")},
        {QStringLiteral("12"), QStringLiteral("SOCIEDADE DE ECONOMIA MISTA")},
        {QStringLiteral("13"), QStringLiteral("SEM MOVIMENTO")},
    };
    return kinds;
}

QList<Entity> load(const QSqlDatabase &db)
{
    // Ordered by code, so the list has a stable order for display.
    return entitiesOf(Sql::select(db, kSelect + QStringLiteral(" ORDER BY EMPRESA ASC")));
}

std::optional<Entity> find(const QSqlDatabase &db, qint64 empresa)
{
    // EMPRESA is expected to be unique, so at most the first mapped row is used.
    const QList<Entity> found = entitiesOf(Sql::select(
        db, kSelect + QStringLiteral(" WHERE EMPRESA = ?"), {QVariant::fromValue(empresa)}));
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

QList<OrganChoice> organChoices(const OrganFile &file, qint64 codMunic)
{
    QList<OrganChoice> choices;
    // `rowsOf` gives indices into `rows()`, which keeps the file order of the municipality's
    // organs.
    for (int index : file.rowsOf(codMunic)) {
        const DataPacketRow &row = file.rows().at(index);
        OrganChoice choice;
        choice.codOrgao = row.integer(QStringLiteral("CodOrgao"));
        // A blank organ type leaves `codTipoOrgao` empty. A non-numeric type is not blank, so
        // `toLongLong` turns it into 0.
        const QString type = row.value(QStringLiteral("CodTipoOrgao")).trimmed();
        if (!type.isEmpty())
            choice.codTipoOrgao = type.toLongLong();
        // Labels use the raw file values: organ "45" named "CAMARA" gives the entry "45 - CAMARA".
        choice.entry = row.value(QStringLiteral("CodOrgao")) + QStringLiteral(" - ") +
                       row.value(QStringLiteral("Orgao"));
        choice.typeLabel = row.value(QStringLiteral("CodTipoOrgao")) + QStringLiteral(" - ") +
                           row.value(QStringLiteral("TipoOrgao"));
        choices << choice;
    }
    return choices;
}

int choiceOf(const QList<OrganChoice> &choices, const Entity &entity)
{
    // Without an organ code there is nothing to match, and -1 is the "no selection" index.
    if (!entity.codAudesp)
        return -1;
    for (int i = 0; i < choices.size(); ++i)
        if (choices.at(i).codOrgao == *entity.codAudesp)
            return i;
    return -1;
}

void chooseOrgan(Entity &entity, const OrganChoice &organ)
{
    // The organ type is always replaced, even by an empty one when the organ has none.
    entity.codAudesp = organ.codOrgao;
    entity.tipoTce = organ.codTipoOrgao;
    // Only an empty unit is filled. Choosing organ 45 for an entity without a unit sets the unit
    // to 45; choosing organ 46 afterwards keeps 45, because the unit is then set.
    if (!entity.codUnid)
        entity.codUnid = organ.codOrgao;
}

QString check(const QSqlDatabase &db, const Entity &entity)
{
    if (!entity.codAudesp)
        return RegisterMessages::kOrgaoObrigatorio;
    // The organ code is compared as the number it is; any other entity holding it refuses the
    // save, whichever row the database happens to return first.
    const ResultSet others = Sql::select(
        db, QStringLiteral("SELECT EMPRESA FROM TABEMPRESA WHERE CODAUDESP = ? AND EMPRESA <> ?"),
        {QVariant::fromValue(*entity.codAudesp), QVariant::fromValue(entity.empresa)});
    if (!others.isEmpty())
        return RegisterMessages::kOrgaoEmUso;
    return QString();
}

void save(const QSqlDatabase &db, const QList<Entity> &entities)
{
    TransactionGuard transaction(db);
    for (const Entity &entity : entities) {
        // The check runs inside the transaction, so entities updated earlier in this same loop are
        // already visible to the duplicate-organ query.
        const QString problem = check(db, entity);
        if (!problem.isEmpty())
            throw SicomError(problem, QStringLiteral("TABEMPRESA %1").arg(entity.empresa));
        const int rows = Sql::execute(
            db,
            QStringLiteral("UPDATE TABEMPRESA SET CGC = ?, ENDERECO = ?, BAIRRO = ?, CEP = ?, "
                           "FONE = ?, FAX = ?, CODAUDESP = ?, TIPO_TCE = ?, COD_UNID = ?, "
                           "COD_TCE = ?, TIPO_TCE2 = ? WHERE EMPRESA = ?"),
            {textValue(entity.cgc), textValue(entity.endereco), textValue(entity.bairro),
             textValue(entity.cep), textValue(entity.fone), textValue(entity.fax),
             numberValue(entity.codAudesp), numberValue(entity.tipoTce),
             numberValue(entity.codUnid), textValue(entity.codTce), textValue(entity.tipoTce2),
             QVariant::fromValue(entity.empresa)});
        // No row updated means the entity's code no longer exists in the table, so the whole save
        // is refused.
        if (rows < 1)
            throw SicomError(
                RegisterMessages::kRegistroExcluidoPorOutro,
                QStringLiteral("Record/Key deleted: TABEMPRESA %1").arg(entity.empresa));
    }
    transaction.commit();
}

} // namespace EntityRegister
