#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class FundSourceCompatibility;

// One item whose fund source the court would reject: an expense account (DESPESA), a bank
// account (BANCO) or a revenue account (RECEITA). A wrong part holds its marker ("X", "XX",
// "XXX") until a code is chosen for it.
struct FundSourceItem
{
    QString tipo;      // "DESPESA", "BANCO", "RECEITA"
    QString categoria; // expense: CATEC; bank: empty; revenue: the dotted rubric
    qint64 empresa = 0;
    QString ficha; // account number, or the bank account's code
    QString fonteRecurso; // as stored: group.especificação.detail
    QString grupo;
    QString especificacao;
    QString detalhamento;
    QString subDetalhamento;
    QString erro;
    bool erroGrupo = false;
    bool erroEspecif = false;
    bool erroDetalhe = false;
    bool erroCatec = false; // the rubric is missing from the court's table
    // Allowed codes of a revenue rubric, each a comma-separated list of quoted codes.
    QString criterioGru;
    QString criterioEsp;
    QString criterioDet;

    static QString grupoMarker() { return QStringLiteral("X"); }
    static QString especificacaoMarker() { return QStringLiteral("XX"); }
    static QString detalhamentoMarker() { return QStringLiteral("XXX"); }

    // Whether a wrong part has been given a code since the list was built.
    bool grupoCorrected() const { return erroGrupo && grupo != grupoMarker(); }
    bool especificacaoCorrected() const
    {
        return erroEspecif && especificacao != especificacaoMarker();
    }
    bool detalhamentoCorrected() const
    {
        return erroDetalhe && detalhamento != detalhamentoMarker();
    }
    bool hasCorrection() const
    {
        return grupoCorrected() || especificacaoCorrected() || detalhamentoCorrected();
    }
};

// The correction of fund sources: the list of items the court would reject, and the corrections
// written back to the suite's tables.
namespace FundSourceCorrection {

// Expense accounts of the ledger (DESDIS, FICHA_EXTRA null) and bank accounts (DESCON) whose
// group, especificação or detail is not a court code (the codes of the generation's check).
// Throws SicomError.
QList<FundSourceItem> expenseAndBankItems(const QSqlDatabase &db);

// Revenue accounts of the ledger (RECDIS, EXTRA 'N') whose rubric is missing from the court's
// table, or whose group, especificação or detail the rubric does not accept. Throws SicomError.
QList<FundSourceItem> revenueItems(const QSqlDatabase &db, const FundSourceCompatibility &table);

// The whole list, ordered by tipo, categoria, entity and account. Without the compatibility
// table in `pastaTD` the revenue items are left out and `warning` receives the message saying
// so. An unreadable table or database throws SicomError.
QList<FundSourceItem> build(const QSqlDatabase &db, const QString &pastaTD,
                            QString *warning = nullptr);

// Orders the list by tipo, categoria, entity and account number.
void sort(QList<FundSourceItem> &items);

// The items whose categoria contains `text` without regard to case; a blank text keeps all.
QList<FundSourceItem> filterByCategoria(const QList<FundSourceItem> &items, const QString &text);

// The codes of a criterion ("'1','2'" gives 1 and 2).
QStringList criterionCodes(const QString &criterion);

// The codes a wrong group ("FONGRUPO") or especificação ("FONCODIGO") may take, with their
// descriptions: every group; the especificações of the criterion (all when it is empty).
// Throws SicomError.
struct SourceCode
{
    QString codigo;
    QString descricao;
};
QList<SourceCode> sourceCodes(const QSqlDatabase &db, const QString &kind,
                              const QString &criterion = {});

// Writes the chosen codes of every corrected item back to its tables (bank account: DESCON;
// expense: DESDIS and DESORC; revenue: RECORC and RECDIS), all in one transaction: a corrected
// detail also writes the sub-detail, and a detail without any sub-detail first receives the
// generic sub-detail "000". Returns the number of items written. A failure rolls everything back
// and throws SicomError with the message of the item's kind and the database's text.
int apply(const QSqlDatabase &db, const QList<FundSourceItem> &items);

} // namespace FundSourceCorrection
