#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// A document counter of TCE_CONTROLE: the last number issued for a kind of liquidation document
// (RECIBO, FOLHA, CUPOM) of an entity and year, numbering from MES_INICIO on.
struct DocumentCounter
{
    QString uf;
    qint64 empresa = 0;
    int ano = 0;
    QString tipoControle;
    qint64 controle = 0;
    std::optional<int> mesInicio;
};

// "Controle TCE": the counters that the generation's adjustment step advances, listed and
// corrected.
namespace CounterControl {

// The entity's counters by year and kind.
QList<DocumentCounter> load(const QSqlDatabase &db, qint64 empresa);

// The highest number already given to a liquidation document that the counter numbers: the
// documents of its kinds (RECIBO: CONTRATO, DIÁRIA, RECIBO, OUTROS; FOLHA: FOLHA DE PAGAMEN;
// CUPOM: BILHETE PASSAGEM) of the entity and year, from the counter's first month on. No value
// when none has a number.
std::optional<qint64> highestNumberGiven(const QSqlDatabase &db, const DocumentCounter &counter);

// Stores the counters and start months in one transaction. A counter below a number already
// given (the next document would repeat a number), a negative counter or a start month outside 1
// to 12 throws SicomError with the person's message and stores nothing.
void save(const QSqlDatabase &db, const QList<DocumentCounter> &counters);

} // namespace CounterControl
