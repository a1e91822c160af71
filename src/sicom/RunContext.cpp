/*
 * Holds what a file routine needs during a run and builds some parts on demand. The organ list is
 * read from pastaD at the first CdsEnt call and kept, and the accounting entries are created empty
 * at first use. The balance table is made in the constructor with a reference back to this
 * context. Log forwards to the error log with the current Arq and Seq. error and warning set
 * Advertencia before logging, and open wraps the registry entry of a code in a SicomFile.
 */
#include "sicom/RunContext.h"

#include "common/SicomError.h"
#include "sicom/BalanceTable.h"
#include "sicom/AccountingEntries.h"
#include "sicom/ErrorLog.h"
#include "sicom/FileRegistry.h"
#include "sicom/RunState.h"
#include "sicom/SicomFile.h"

RunContext::RunContext(RunState &state, RunObserver &observer, RecordWriter &writer, ErrorLog &log,
                       QSqlDatabase db, QString pastaD, QString pastaTD)
    : state(state), observer(observer), writer(writer), log(log), db(std::move(db)),
      pastaD(std::move(pastaD)), pastaTD(std::move(pastaTD)),
      m_balance(std::make_unique<BalanceTable>(*this))
{}

RunContext::~RunContext() = default;

QDate RunContext::hoje() const
{
    // A default, invalid date counts as not set.
    return dataGeracao.isValid() ? dataGeracao : QDate::currentDate();
}

const OrganTypeList &RunContext::CdsEnt()
{
    if (!m_cdsEnt)
        m_cdsEnt = OrganTypeList::load(pastaD);
    return *m_cdsEnt;
}

AccountingEntries &RunContext::entries()
{
    if (!m_entries)
        m_entries = std::make_shared<AccountingEntries>();
    return *m_entries;
}

void RunContext::Log(const QString &item, const QString &descricao, const QString &resolver)
{
    // Seq here is the number the next written line will carry, because GravaLinha advances it
    // after each line.
    log.Log(state.Arq, item, descricao, resolver, state.Seq);
}

void RunContext::error(const LogEntry &entry)
{
    state.Advertencia = false;
    Log(entry.item, entry.message, entry.hint);
}

void RunContext::warning(const LogEntry &entry)
{
    state.Advertencia = true;
    Log(entry.item, entry.message, entry.hint);
}

SicomFile RunContext::open(const QString &code)
{
    const FileRoutine *file = FileRegistry::find(state.runType, code);
    // A code missing from the registry of the run type throws.
    if (!file)
        throw SicomError(QStringLiteral("Erro interno: o arquivo %1 não está no registro dos "
                                        "arquivos.")
                             .arg(code),
                         QStringLiteral("RunContext::open"));
    return SicomFile(*this, *file);
}
