#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The balance-sheet line each fund source (group and especificação) belongs to, per balance
// type (module table CADVINCULO_FR_BG_MS), read by the annex reports.
namespace BalanceSheetLinks {

inline const QString kAnexo13 = QStringLiteral("ANEXO 13");
inline const QString kAnexo14C = QStringLiteral("ANEXO 14C");

// "ANEXO 13", "ANEXO 14C".
const QStringList &balanceTypes();
// The balance lines of a type, in their order (14C lines but the first begin with their
// two-digit line code); empty for an unknown type.
const QStringList &lines(const QString &balanco);

struct Row
{
    QString fongrupo;
    QString foncodigo;
    QString descricao;
    QString vinculo; // empty: not linked
};

// The fund sources of a balance type with their stored lines: the sources of the revenue and
// expense accounts (EXTRA 'N'), group 1 with every especificação, and for ANEXO 14C the
// catch-all row 0/00 first; ordered by group and especificação. Throws SicomError.
QList<Row> load(const QSqlDatabase &db, const QString &balanco);

// Replaces the stored rows of the balance type with `rows`, in one transaction. An unknown type
// or a line that is not one of the type's is refused with SicomError and nothing changes.
void save(const QSqlDatabase &db, const QString &balanco, const QList<Row> &rows);

} // namespace BalanceSheetLinks
