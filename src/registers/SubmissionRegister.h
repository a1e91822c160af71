#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// One delivered month of TCE_ENVIO: the state, entity, year and month identify it.
struct Submission
{
    QString uf;
    qint64 empresa = 0;
    int ano = 0;
    int mes = 0;
    QDate dtEnvio;
    QString versao;
};

// The submission register: which months of which entity were delivered to the court. The
// generation of a month after January needs the previous month's row (PreChecks).
namespace SubmissionRegister {

// The installation's state (EST of CADCLI, upper case) and fiscal year (MEXER).
struct Client
{
    QString uf;
    int ano = 0;
};
// No value when CADCLI has no row. Throws SicomError.
std::optional<Client> client(const QSqlDatabase &db);

// An entity as the selectors list it: the code in four digits, " - " and the name.
struct EntityEntry
{
    qint64 empresa = 0;
    QString nome;
    QString entry;
};
QList<EntityEntry> entities(const QSqlDatabase &db);
// The entity's name; empty when there is no such entity.
QString entityName(const QSqlDatabase &db, qint64 empresa);

// Rows of one state and entity, every year, by year and month.
QList<Submission> list(const QSqlDatabase &db, const QString &uf, qint64 empresa);
std::optional<Submission> find(const QSqlDatabase &db, const QString &uf, qint64 empresa, int ano,
                               int mes);

// The program's version as the rows record it: major, minor, release and build joined by ".".
QString programVersion();

// The checks of a row before it is stored; the first failing one's message, empty when it may
// be stored.
QString check(const Submission &submission);

// Stores a row in one transaction. A new row (`inserting`) takes the state from CADCLI and
// refuses a month already recorded; a changed row keeps its key (state, entity, year, month)
// and stores its delivery date. Failures throw SicomError and leave the table as it was.
void save(const QSqlDatabase &db, Submission submission, bool inserting);
// Deletes a row in one transaction; a row that is not there throws SicomError.
void remove(const QSqlDatabase &db, const Submission &key);

// Records the delivery of a month of the installation's year for an entity (the command line):
// the state and year from CADCLI and this program's version. Throws SicomError with the
// person's message when the entity does not exist, the month is already recorded or the row
// cannot be stored.
Submission record(const QSqlDatabase &db, qint64 empresa, int mes, const QDate &dtEnvio);

} // namespace SubmissionRegister
