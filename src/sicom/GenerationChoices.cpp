/*
 * Supplies the generation window's choices from the database and from the file registry: the
 * entity list and the reading of an entry back to a code, an entity's organ and unit codes, and
 * the file checklists. Checklist entries are identified by their leading code (checklistCode) and
 * vetoed ones by their "(VETADO)" suffix. Both checklist builders start from FileRegistry's texts,
 * so the ticks follow the window's order.
 */
#include "sicom/GenerationChoices.h"

#include "common/FileNames.h"
#include "common/Funcoes.h"
#include "common/SicomError.h"
#include "data/Interaction.h"
#include "data/Sql.h"
#include "sicom/FileRegistry.h"
#include "sicom/GenerationMessages.h"
#include "sicom/OrganTypeList.h"

namespace GenerationChoices {

namespace {

// A code the window shows as two digits; a blank code stays empty.
QString twoDigits(const QString &code)
{
    const QString compact = Funcoes::AllTrim(code);
    // A blank or all-space code stays empty instead of being padded.
    return compact.isEmpty() ? QString() : Funcoes::Funcoes_StrZero(compact, 2);
}

} // namespace

bool organTypesDefined(const QString &pastaD, Interaction &interaction)
{
    // Only whether the file is present is checked; its contents are not read here.
    if (!FileNames::find(pastaD, OrganTypeList::fileName()).isEmpty())
        return true;
    interaction.showMessage(GenerationMessages::tipoOrgaoNaoDefinido(),
                            GenerationMessages::tituloAtencao(), Interaction::MessageKind::Warning);
    return false;
}

QList<Entity> entities(const QSqlDatabase &db)
{
    const ResultSet rows =
        Sql::select(db, QStringLiteral("SELECT * FROM TABEMPRESA ORDER BY EMPRESA "));
    QList<Entity> list;
    list.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        // The code is read as an integer and written back as text, so the Entity code has no
        // leading zeros.
        const QString code = QString::number(rows.integer(i, QStringLiteral("EMPRESA")));
        // Four digits; a longer code is kept whole so that it can be read back.
        list.append({code, Funcoes::funcoes_tce_STRZERO(code, 4) + QStringLiteral(" - ") +
                               rows.text(i, QStringLiteral("NOME")).trimmed()});
    }
    return list;
}

QString entityCode(const QString &entry)
{
    // "0001 - PREFEITURA" gives head "0001" and code "1". An entry without " - " takes the whole
    // trimmed text as its head, and text that is no number gives an empty code.
    const QString head = entry.section(QStringLiteral(" - "), 0, 0).trimmed();
    bool ok = false;
    const qint64 code = head.toLongLong(&ok);
    return ok && !head.isEmpty() ? QString::number(code) : QString();
}

OrganUnit organUnit(const QSqlDatabase &db, const QString &codEntidade)
{
    bool ok = false;
    // A code that is no number returns empty organ and unit codes without querying.
    const qint64 code = codEntidade.trimmed().toLongLong(&ok);
    if (!ok)
        return {};
    const ResultSet rows =
        Sql::select(db,
                    QStringLiteral("select distinct   B.EMPRESA,   b.codaudesp as codorgao,   "
                                   "b.COD_UNID as codunid from   TABEMPRESA B where   "
                                   "b.empresa = ?"),
                    {code});
    // An entity missing from TABEMPRESA also gives both codes empty.
    if (rows.isEmpty())
        return {};
    return {twoDigits(rows.text(QStringLiteral("codorgao"))),
            twoDigits(rows.text(QStringLiteral("codunid")))};
}

QStringList checklistTexts(RunType type)
{
    return FileRegistry::checklistTexts(type);
}

bool isVetoed(const QString &text)
{
    // The text is trimmed and upper-cased first, so "(vetado) " at the end also counts.
    return text.trimmed().toUpper().endsWith(QStringLiteral("(VETADO)"));
}

QString checklistCode(const QString &text)
{
    // Leading blanks are removed before the cut, so "  IDE   - ..." still gives "IDE".
    return text.trimmed().section(QLatin1Char(' '), 0, 0);
}

QList<RunState::ChecklistEntry> checklist(RunType type, bool ticked)
{
    QList<RunState::ChecklistEntry> entries;
    // A vetoed entry is unticked even when ticked is true.
    for (const QString &text : checklistTexts(type))
        entries.append({text, ticked && !isVetoed(text)});
    return entries;
}

QList<RunState::ChecklistEntry> checklist(RunType type, const QStringList &codes)
{
    // Every entry starts unticked; only the codes asked for are ticked below.
    QList<RunState::ChecklistEntry> entries = checklist(type, false);
    QStringList choosable;
    for (const RunState::ChecklistEntry &entry : std::as_const(entries))
        if (!isVetoed(entry.text))
            choosable << checklistCode(entry.text);
    for (const QString &code : codes) {
        // The wanted code is trimmed and upper-cased, so "orgao" is compared as "ORGAO".
        const QString wanted = code.trimmed().toUpper();
        // Vetoed codes never enter choosable, so asking for one throws like an unknown code. The
        // message shows the code as given.
        if (!choosable.contains(wanted))
            throw SicomError(QStringLiteral("O arquivo \"%1\" não pode ser escolhido no %2. "
                                            "Arquivos disponíveis: %3.")
                                 .arg(code, GenerationSettings::runTypeText(type),
                                      choosable.join(QStringLiteral(", "))),
                             QStringLiteral("GenerationChoices::checklist"));
        // Every entry with that code is ticked, and a code given twice just ticks it again.
        for (RunState::ChecklistEntry &entry : entries)
            if (checklistCode(entry.text) == wanted)
                entry.ticked = true;
    }
    return entries;
}

} // namespace GenerationChoices
