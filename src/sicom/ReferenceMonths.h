#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class Interaction;

// The reference months a monthly submission may be produced for: the months up to the date the
// entity's accounting diary has been closed (TABEMPRESA.TRAVA), newest first.
namespace ReferenceMonths {

struct MonthList
{
    // "03 - MARÇO", "02 - FEVEREIRO", "01 - JANEIRO"; or the single entry
    // "< SEM FINALIZAÇÃO DO DIARIO >" when the diary has no closing date.
    QStringList entries;
    int selected = 0; // the entry to select: the latest closed month
    // Text of the diary label: "Diario finalizado em \"31/03/2015\"", or empty.
    QString diaryLabel;
    // No entity was given: "Entidade Não Identificada!" was shown, the list is left as it was
    // (entries is empty) and its first entry is to be selected.
    bool entityMissing = false;
};

// The month list of an entity (code as integer text). A code that is not a number counts as no
// entity; an entity without a row in TABEMPRESA has no closing date.
MonthList Habilita_MesReferencia(const QSqlDatabase &db, const QString &codEntidade,
                                 Interaction &interaction);

// "03 - MARÇO": the month as two digits, " - ", its name in upper case. Empty outside 1-12.
QString entry(int month);

// The month of a list entry ("03 - MARÇO" gives 3): its first two characters when they are a
// month 01-12; 0 for any other entry, "< SEM FINALIZAÇÃO DO DIARIO >" and the empty one.
int monthOf(const QString &entry);

// Whether leaving the month list on this position ticks "Gerar Arquivos do Plano de Contas":
// the seventh and later entries (the list runs newest first).
bool ticksChartOfAccounts(int position);

} // namespace ReferenceMonths
