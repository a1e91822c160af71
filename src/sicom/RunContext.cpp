#include "sicom/RunContext.h"

#include "sicom/ErrorLog.h"
#include "sicom/RunState.h"

RunContext::RunContext(RunState &state, RunObserver &observer, RecordWriter &writer, ErrorLog &log,
                       QSqlDatabase db, QString pastaD, QString pastaTD)
    : state(state), observer(observer), writer(writer), log(log), db(std::move(db)),
      pastaD(std::move(pastaD)), pastaTD(std::move(pastaTD))
{}

QDate RunContext::hoje() const
{
    return dataGeracao.isValid() ? dataGeracao : QDate::currentDate();
}

const OrganTypeList &RunContext::CdsEnt()
{
    if (!m_cdsEnt)
        m_cdsEnt = OrganTypeList::load(pastaD);
    return *m_cdsEnt;
}

void RunContext::Log(const QString &item, const QString &descricao, const QString &resolver)
{
    log.Log(state.Arq, item, descricao, resolver, state.Seq);
}
