#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

// The generation window's hidden filter box (Ctrl+F11): a list of whole numbers that restricts
// some monthly files to those commitments (EMP, ANL, LQD, ALQ: the commitment number) or
// sub-functions (AOC). It is empty in normal use. The text is only ever read as numbers, each
// one bound as a parameter of the file's query; any other text is refused before the run.
namespace NumberFilter {

// The numbers of `text`: whole numbers separated by commas, blanks around them allowed
// ("12, 15,20"). An empty or blank text gives an empty list (no filter). Anything else (a
// semicolon, a word, a sign, an empty item, a number of more than 18 digits) throws SicomError
// with a message for the person.
QList<qint64> parse(const QString &text);

// The query's restriction for `numbers`: `prefix` followed by "(?, ?, ...)" with one
// placeholder per number, the numbers appended to `params` in order. Empty (and nothing
// appended) when there are no numbers. `prefix` is the caller's own SQL text, never input:
//
//     QVariantList params{ctx.state.entidade, ctx.state.dataIni, ctx.state.dataFim};
//     const QString sql = QString::fromUtf8(EmpSql) +
//                         NumberFilter::clause(" AND A.nempg IN ", ctx.state.filtro, params);
QString clause(const QString &prefix, const QList<qint64> &numbers, QVariantList &params);

} // namespace NumberFilter
