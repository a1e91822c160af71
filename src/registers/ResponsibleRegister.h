#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// One row of RESPONSAVEIS: a person who answers for an entity's accounts in one role. Values are
// kept by column name (the columns of ResponsibleRegister::columns()); a missing or null value is
// an empty field.
struct Responsible
{
    QHash<QString, QVariant> values;

    QVariant value(const QString &column) const { return values.value(column); }
    QString text(const QString &column) const;
    QDate date(const QString &column) const { return values.value(column).toDate(); }
    qint64 number(const QString &column) const { return values.value(column).toLongLong(); }
    void set(const QString &column, const QVariant &value) { values.insert(column, value); }

    qint64 empresa() const { return number(QStringLiteral("EMPRESA")); }
    // 0 for a person not stored yet.
    qint64 codigo() const { return number(QStringLiteral("CODIGO")); }
};

// The responsible-persons register: the columns the window edits, the lists it offers, the
// first filling from the entity table, the search of the list page, the checks of "Confirmar"
// and the transactional save.
namespace ResponsibleRegister {

enum class TextCase { AsTyped, Upper, Lower };
enum class Kind { Integer, Text, Date };

// A column of RESPONSAVEIS that the register reads and writes.
struct ColumnDef
{
    QString name;
    Kind kind = Kind::Text;
    int length = 0; // characters the column holds (text)
    TextCase textCase = TextCase::AsTyped;
};

// The columns in window order (EMPRESA and CODIGO first). ATIVO and TIPO_RESP are not among
// them: this register never writes them.
const QList<ColumnDef> &columns();
const ColumnDef *columnDef(const QString &name);

// "Tipo de Cargo", "Situação do Cargo" and "UF CRC/OAB", in list order.
const QStringList &roles();
const QStringList &posts();
const QStringList &states();

// "Campo para Pesquisa:" entries (column names of the table, "NOME" preselected).
const QStringList &searchFields();
QString defaultSearchField();

// Fills an empty RESPONSAVEIS from the role columns of TABEMPRESA, in one transaction: every
// entity, every role group (accountant, treasurer, spending authoriser, finance, authority,
// manager) with a name becomes one row, numbered on from the highest CODIGO. Returns the number
// of rows written; 0 (and nothing done) when the table holds any row. Throws SicomError, with
// nothing written, when a row cannot be stored.
int seedFromEntities(const QSqlDatabase &db);

// The rows of the list page: `field` (one of searchFields(); empty: no filter) containing
// `text` (case-insensitive, taken literally; blank: no filter), ordered by entity, code, CPF,
// name and role. Throws SicomError.
QList<Responsible> search(const QSqlDatabase &db, const QString &field = {},
                          const QString &text = {});
// One row by its code; no value when there is none. Throws SicomError.
std::optional<Responsible> find(const QSqlDatabase &db, qint64 codigo);
// The number a new person receives: the highest CODIGO plus one. Throws SicomError.
qint64 nextCode(const QSqlDatabase &db);
// Name of an entity; no value when there is no entity with that code. Throws SicomError.
std::optional<QString> entityName(const QSqlDatabase &db, qint64 empresa);

// The fields of the window as typed (dates as DD/MM/YYYY, possibly the blank mask) turned into a
// row: text columns cased as their column asks, dates read, a CPF of eleven digits formatted.
// `invalidDate` receives the column of a date that cannot be read.
Responsible fromTyped(const QHash<QString, QString> &typed, QString *invalidDate = nullptr);

// A failed check of "Confirmar": its message and the column whose field gets the focus.
struct Check
{
    QString message; // empty: the row may be stored
    QString column;
    bool ok() const { return message.isEmpty(); }
};
// The checks of "Confirmar" in order: the entity is required and must exist, a CPF that is
// not blank must be valid, the role is required. Throws SicomError when the database cannot
// be read.
Check check(const QSqlDatabase &db, const Responsible &person);

// Stores a person in a transaction of its own: a new one (CODIGO 0) gets the highest CODIGO
// plus one read inside the transaction, a stored one is updated by its code. Returns the code.
// The checks are made again; a failure rolls back and throws SicomError, leaving the stored row
// as it was.
qint64 save(const QSqlDatabase &db, const Responsible &person);
// Deletes a person by code in a transaction. Throws SicomError (also when there is no such row).
void remove(const QSqlDatabase &db, qint64 codigo);

// The seeding's derived values: the last four digits of an address, a telephone's area code
// and its number (the digits from the third on, at most eight).
QString houseNumber(const QString &address);
QString areaCode(const QString &phone);
QString phoneNumber(const QString &phone);

} // namespace ResponsibleRegister
