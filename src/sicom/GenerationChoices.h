#pragma once

#include "sicom/GenerationSettings.h"
#include "sicom/RunState.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class Interaction;

// What the generation window offers to choose from, as data that the window and the command
// line show: the entity list with the court codes of an entity, the file checklists of the two
// submissions, and the check that opens the window.
namespace GenerationChoices {

// ---- Opening the window ---------------------------------------------------------------------

// Whether the court organs of the municipality (TIPO_ORGAO.XML, any case) are in the year's
// folder. Without them the window cannot work: the warning "Cadastro de TIPO DE ORGAO ainda não
// definido. ..." is shown (title "Atenção") and false returned, and the window closes.
bool organTypesDefined(const QString &pastaD, Interaction &interaction);

// ---- Entities -------------------------------------------------------------------------------

struct Entity
{
    QString code; // TABEMPRESA.EMPRESA as integer text ("1")
    QString text; // list entry: the code as four digits, " - ", the name ("0001 - PREFEITURA")
};

// Every entity of the database, in code order.
QList<Entity> entities(const QSqlDatabase &db);

// The entity code of a list entry ("0001 - PREFEITURA" gives "1"); empty when the entry does not
// start with a code.
QString entityCode(const QString &entry);

// The court organ and unit codes of an entity as the window shows them: CODAUDESP and COD_UNID
// without blanks, zero-padded to two digits; a code the entity does not have stays empty.
struct OrganUnit
{
    QString orgao;
    QString unidade;
};
OrganUnit organUnit(const QSqlDatabase &db, const QString &codEntidade);

// ---- File checklists ------------------------------------------------------------------------

// The checklist entries of a submission in the window's order. Each starts with the code of its
// file (up to the first blank), the code padded to five characters, " - " and the file's title.
QStringList checklistTexts(RunType type);

// An entry that can never be chosen: its text ends with "(VETADO)" in any case (the BLC file).
bool isVetoed(const QString &text);

// The checklist of a submission with every entry ticked or unticked at once ("Marcar/Desmarcar
// Todos."); a vetoed entry stays unticked either way.
QList<RunState::ChecklistEntry> checklist(RunType type, bool ticked);

// The checklist with the entries of the given file codes ticked ("IDE", "orgao", any case) and
// the others unticked. A code the submission has no entry for, or a vetoed one, throws
// SicomError naming the codes that can be chosen.
QList<RunState::ChecklistEntry> checklist(RunType type, const QStringList &codes);

// The code of a checklist entry: its text up to the first blank ("ORGAO - ..." gives "ORGAO").
QString checklistCode(const QString &text);

} // namespace GenerationChoices
