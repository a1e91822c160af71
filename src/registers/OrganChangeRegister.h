#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// A change of an entity's organ or budget unit during the year (TCEMS_ALT_ORGAO).
struct OrganChange
{
    qint64 id = 0; // 0: a new row; the database gives the key
    qint64 empresa = 0;
    std::optional<qint64> orgaoOri;
    std::optional<qint64> unidOri;
    std::optional<qint64> orgaoDest;
    std::optional<qint64> unidDest;
    QDate dataInicio;
    QDate dataFim;
    QString justificativa;
};

// The change register's fields as typed ("Confirmar" reads these texts).
struct OrganChangeInput
{
    QString empresa;
    QString orgaoOri;
    QString unidOri;
    QString orgaoDest;
    QString unidDest;
    QString dataInicio; // DD/MM/YYYY, as the date field shows it
    QString dataFim;
    QString justificativa;
};

namespace OrganChangeRegister {

// The field a failed check points at.
enum class Field { None, OrgaoOri, UnidOri, OrgaoDest, UnidDest, DataInicio, DataFim, Empresa };

struct Check
{
    QString message; // empty: the row may be stored
    Field field = Field::None;
    bool ok() const { return message.isEmpty(); }
};

// An entity as the change register looks it up.
struct EntityInfo
{
    qint64 empresa = 0;
    QString nome;
    std::optional<qint64> codAudesp;
    std::optional<qint64> codUnid;
};

// Every change. Throws SicomError.
QList<OrganChange> load(const QSqlDatabase &db);

// The checks of "Confirmar", in order; then the texts must be whole numbers and valid dates.
Check check(const OrganChangeInput &input);
// The row the input stands for (`id` kept). Throws SicomError when a check fails.
OrganChange fromInput(const OrganChangeInput &input, qint64 id = 0);

// Inserts a row (key from the database) and returns its key; stores a changed row; deletes a
// row. Each in a transaction of its own; a failure rolls back and throws SicomError.
qint64 insert(const QSqlDatabase &db, const OrganChange &change);
void update(const QSqlDatabase &db, const OrganChange &change);
void remove(const QSqlDatabase &db, qint64 id);

// The entity of a code, with its current organ and unit; no value when there is none.
std::optional<EntityInfo> findEntity(const QSqlDatabase &db, qint64 empresa);
// Every entity (code and name), for the entity search window.
QList<EntityInfo> entities(const QSqlDatabase &db);

} // namespace OrganChangeRegister
