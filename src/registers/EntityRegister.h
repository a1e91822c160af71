#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

class OrganFile;

// One entity of TABEMPRESA with the columns the court files need (the suite owns the table;
// this register edits the columns below EMPRESA and NOME).
struct Entity
{
    qint64 empresa = 0;
    QString nome;
    QString cgc;
    QString endereco;
    QString bairro;
    QString cep;
    QString fone;
    QString fax;
    std::optional<qint64> codAudesp; // court organ code (CodOrgao of TIPO_ORGAO.XML)
    std::optional<qint64> tipoTce;   // organ type (CodTipoOrgao)
    std::optional<qint64> codUnid;   // budget unit; empty: takes the organ code
    QString codTce;                  // consolidation number
    QString tipoTce2;                // kind of entity for the general balance sheet ("01".."13")
};

// The entity register: the court codes of each entity, the organ list it is chosen from, the
// checks and the transactional save.
namespace EntityRegister {

// A kind of entity for the general balance sheet (TIPO_TCE2).
struct BalanceKind
{
    QString code;
    QString name;
};
// The thirteen kinds in list order; the blank entry of the list is not among them.
const QList<BalanceKind> &balanceKinds();

// An organ of the municipality as the entity window lists it.
struct OrganChoice
{
    qint64 codOrgao = 0;
    std::optional<qint64> codTipoOrgao;
    QString entry;     // CodOrgao + " - " + Orgao
    QString typeLabel; // CodTipoOrgao + " - " + TipoOrgao
};

// Every entity, by code. Throws SicomError.
QList<Entity> load(const QSqlDatabase &db);
// One entity; no value when there is none with that code. Throws SicomError.
std::optional<Entity> find(const QSqlDatabase &db, qint64 empresa);

// The organs of the municipality in file order.
QList<OrganChoice> organChoices(const OrganFile &file, qint64 codMunic);
// Index in `choices` of the entity's organ; -1 when the entity has none or it is not listed.
int choiceOf(const QList<OrganChoice> &choices, const Entity &entity);
// The organ choice: organ code and organ type from the organ; an empty unit takes the organ
// code, a unit already given is kept.
void chooseOrgan(Entity &entity, const OrganChoice &organ);

// The checks of "Confirmar", in order: the organ is required, and no other entity may use the
// same organ code. The first failing check's message; empty when both pass. Throws SicomError
// when the database cannot be read.
QString check(const QSqlDatabase &db, const Entity &entity);

// Stores the entities in one transaction: the checks are made again inside it, and a failure of
// any row (check or database) rolls back every row and throws SicomError.
void save(const QSqlDatabase &db, const QList<Entity> &entities);

} // namespace EntityRegister
