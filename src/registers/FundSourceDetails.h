#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

// A fund-source detail (VINGRUPO).
struct FundDetail
{
    QString vingrupo;
    QString nome;
};

// A sub-detail of a detail (VINCODIGO), with its detail's name when read for a tree.
struct FundSubDetail
{
    QString vingrupo;
    QString vincodigo;
    QString nome;
    QString tipo;   // "R" own resources, "U" funds, "O" other links
    QString classe; // "D" direct, "A" indirect ("E" for the built-in pair)
    QString detalhamento;
    std::optional<qint64> empresa;
    QString vincodigoTce;
    QString vingrupoNome;
};

// The details and sub-details of the fund sources (suite tables VINGRUPO and VINCODIGO): the
// searches that fill the detail trees, the built-in pair 001/001, and the registers' checks,
// saves and deletions.
namespace FundSourceDetails {

// The three-character form of a typed code: blank stays blank, a shorter code is padded with
// leading "0".
QString padCode(const QString &code);

// The built-in pair: detail "001" "ORDINÁRIO", sub-detail "001" "Recurso Próprio Município".
bool isBuiltIn(const QString &vingrupo, const QString &vincodigo);
// Creates the built-in detail and sub-detail when VINGRUPO is empty; true when it did.
// Throws SicomError.
bool ensureBuiltIn(const QSqlDatabase &db);

// The rows of a detail tree, ordered by detail and sub-detail:
// - `text` (not blank): the sub-details whose name holds every word of it, ordered by the
//   detail's and then the sub-detail's name;
// - `onlyInUse`: the sub-details some revenue, expense or bank account uses;
// - otherwise all of them.
// `criterion` (a list of quoted detail codes, see FundSourceCorrection::criterionCodes) keeps the
// sub-details of those details only; a criterion holding "X" keeps all. Throws SicomError.
QList<FundSubDetail> search(const QSqlDatabase &db, const QString &text = {},
                            const QString &criterion = {}, bool onlyInUse = false);

// One branch of a tree: a detail and its sub-details.
struct TreeNode
{
    QString vingrupo;
    QString text; // detail + "   " + name
    QList<FundSubDetail> children;
};
// The text of a sub-detail's node: detail, one blank, sub-detail, three blanks, name.
QString childText(const FundSubDetail &sub);
// Groups the rows into branches, a new branch at each change of detail.
QList<TreeNode> tree(const QList<FundSubDetail> &rows);

enum class LocateBy { GroupAndCode, Code };
// The first sub-detail whose node text starts with `filter` (GroupAndCode: its first seven
// characters, detail blank sub-detail) or whose sub-detail is `filter` (Code); {-1, -1} when
// none (or the filter is blank). Returns {branch, child}.
std::pair<int, int> locate(const QList<TreeNode> &nodes, const QString &filter, LocateBy by);

QList<FundDetail> details(const QSqlDatabase &db);
std::optional<FundDetail> findDetail(const QSqlDatabase &db, const QString &vingrupo);
std::optional<FundSubDetail> findSubDetail(const QSqlDatabase &db, const QString &vingrupo,
                                           const QString &vincodigo);

// The check of a sub-detail before it is stored: detail, sub-detail and tipo are required.
// Empty when it may be stored.
QString check(const FundSubDetail &sub);
// Stores a sub-detail in a transaction: a new one (`original` empty) is inserted, a stored one
// (`original` = its detail and sub-detail as read) is updated. The built-in pair keeps its codes,
// name, tipo and classe. Throws SicomError (a check, a duplicate key, the database).
void save(const QSqlDatabase &db, const FundSubDetail &sub,
          const std::optional<std::pair<QString, QString>> &original = {});
// Deletes a sub-detail; refused (SicomError) while any commitment (DESPES) uses it.
void remove(const QSqlDatabase &db, const QString &vingrupo, const QString &vincodigo);

// Stores a detail (new when `original` is empty). Throws SicomError: an empty code, a duplicate.
void saveDetail(const QSqlDatabase &db, const FundDetail &detail,
                const std::optional<QString> &original = {});
// Deletes a detail; refused (SicomError) while it has sub-details.
void removeDetail(const QSqlDatabase &db, const QString &vingrupo);

} // namespace FundSourceDetails
