#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

// A receipt-like liquidation document (VIEWLIQ) of kind CONTRATO, DIÁRIA, RECIBO or OUTROS:
// the number and series the liquidation file reports.
struct LiquidationDocument
{
    qint64 pkemp = 0;
    qint64 numsub = 0;
    QString nempg; // commitment number
    QDate datae;
    QString doc;
    std::optional<qint64> numeroDoc;
    QString serieDoc;
};

// An annulled invoice (NOTA of a liquidation annulment): the number and series reported to the
// court in place of the invoice's own.
struct AnnulledInvoice
{
    qint64 pkemp = 0;
    qint64 numsub = 0;
    QString nempg;
    QString nota;
    QString serie;
    QDate dtlan;
    std::optional<qint64> numeroDocTce;
    QString serieDocTce;
};

// "Controle de Documentos": the document numbers and series of one entity and month, listed and
// corrected. Values are bound; every save is one transaction.
namespace DocumentControl {

// The document kinds of the selector: the counter kinds of TCE_CONTROLE, then "NF ANULADA".
QStringList documentKinds(const QSqlDatabase &db);
// Whether a kind of the selector lists annulled invoices (compared after trimming).
bool listsInvoices(const QString &kind);

// Receipt-like documents of the entity liquidated in the month of the installation's year with a
// positive value, by date and commitment.
QList<LiquidationDocument> documents(const QSqlDatabase &db, qint64 empresa, int month);
// Invoices of the entity's liquidation annulments (negative value, document "NOTA FISCAL") of
// the month of the installation's year.
QList<AnnulledInvoice> annulledInvoices(const QSqlDatabase &db, qint64 empresa, int month);

// A number typed in a grid: blank is no number; anything else must be a whole number of at
// most 64 bits, not negative. No value and `ok` false when it cannot be read.
std::optional<qint64> parseNumber(const QString &text, bool *ok);

// Stores the number and series of each document (series of at most 8 characters) in one
// transaction; a document that is no longer there, a series too long or a database failure
// throws SicomError and stores nothing.
void saveDocuments(const QSqlDatabase &db, const QList<LiquidationDocument> &documents);
void saveInvoices(const QSqlDatabase &db, const QList<AnnulledInvoice> &invoices);

} // namespace DocumentControl
