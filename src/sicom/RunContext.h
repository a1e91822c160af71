#pragma once

#include "sicom/OrganTypeList.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include <memory>
#include <optional>

// One entry of the error log as a file routine states it: the item concerned, what is wrong
// and where to correct it (may be empty).
struct LogEntry
{
    QString item;
    QString message;
    QString hint;
};

class BalanceTable;
class AccountingEntries;
class ErrorLog;
class RecordWriter;
class SicomFile;
class RunObserver;
struct RunState;

// What a file routine works with during a run, passed to it explicitly: the run values, the
// person's side of the run, the record writer, the error log, the year's database and the
// module's folders. The generation window, the command-line program and the tests build one per
// run; nothing of it is global.
class RunContext
{
public:
    // pastaD: the year's files of the module (folder kind "D": TIPO_ORGAO.XML, ...);
    // pastaTD: the tables shared by all years (folder kind "TD": the court's code lists).
    RunContext(RunState &state, RunObserver &observer, RecordWriter &writer, ErrorLog &log,
               QSqlDatabase db, QString pastaD, QString pastaTD);
    ~RunContext();

    RunState &state;
    RunObserver &observer;
    RecordWriter &writer;
    ErrorLog &log;
    QSqlDatabase db;
    QString pastaD;
    QString pastaTD;

    // The generation date the files carry (IDE); today when not set. A run that must be
    // reproduced (tests, a re-generation of a given day) sets it.
    QDate dataGeracao;
    QDate hoje() const;

    // Records a log entry for the file being written: Log(Arq, item, descricao, resolver, Seq).
    void Log(const QString &item, const QString &descricao, const QString &resolver);
    // The same as one value, as an error or as a warning.
    void error(const LogEntry &entry);
    void warning(const LogEntry &entry);

    // Opens the file `code` of the run's sub-annex (its registry entry names it, sets its
    // closing record and its checklist entry). The file is not open when it is not ticked or
    // the run was stopped: the routine then returns. See SicomFile.
    SicomFile open(const QString &code);

    // The court's organ list of the municipality (TIPO_ORGAO.XML of pastaD), read on first use
    // and kept for the rest of the run. A missing file throws SicomError.
    const OrganTypeList &CdsEnt();

    // The run's balance table by bank account and fund source, where the financial files post
    // their amounts: ctx.balance().post(...) (see BalanceTable). Not open unless the run
    // created it.
    BalanceTable &balance() { return *m_balance; }

    // The month's journal lines and their links to the records of the files (GravaLNC, see
    // AccountingEntries.h); empty until the run loads them.
    AccountingEntries &entries();

private:
    std::optional<OrganTypeList> m_cdsEnt;
    std::unique_ptr<BalanceTable> m_balance;
    std::shared_ptr<AccountingEntries> m_entries;
};
