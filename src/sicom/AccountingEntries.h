#pragma once

#include "data/DataPacket.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <utility>

class RunContext;

// One journal line of the month (ConDia_TCE) as the accounting-entry links see it: the source
// references the budget and financial files filter on, and the line's sequence number.
struct JournalLine
{
    QString receit;   // RECEIT: revenue entry (RECEIT.NLANC)
    QString desAld;   // DESALD: budget-change entry (DESALD.NLANC)
    QString pkEmp;    // PKEMP: commitment
    QString evento;   // EVENTO: accounting event ("2.R.001", "3.R.058", ...)
    QString chave;    // CHAVE: the entry's key
    QString ordPgSeq; // ORDPGSEQ: payment order
    QString banco;    // BANCO
    QString extra;    // EXTRA: extra-budgetary entry
    QString conta;    // CONTA: bank account of a transfer
    qint64 sequencia = 0;
};

// The column of a journal line that names the document a record stands for.
enum class JournalSource { Receit, DesAld, PKEmp, OrdPgSeq, Extra, Conta, Banco };

// Which journal lines of the month belong to the record a file routine has just written: those
// whose `source` column equals `value` (an integer column compares as a number, "0012" == "12";
// a text column compares exactly, blanks around ignored) and, when `also` is given, for which it
// returns true (the event, the entry key...).
struct LncCriterion
{
    LncCriterion(JournalSource source, QString value,
                 std::function<bool(const JournalLine &)> also = {})
        : source(source), value(std::move(value)), also(std::move(also))
    {}

    JournalSource source;
    QString value;
    std::function<bool(const JournalLine &)> also;
};

// The month's journal lines of the entity and the key list that links them to the records of the
// budget and financial files (the accounting-entry work table). It lives for one monthly run,
// inside its RunContext (RunContext::entries()):
//
//   - the run loads it before the first file (RunSequence::MonthlySteps::loadAccountingEntries
//     = &AccountingEntries::loadForRun), only when "Gerar Arquivos do Plano de Contas" is ticked;
//   - each budget or financial file routine, right after writing the record of an accounting
//     event, calls GravaLNC (below) to key that event's journal lines to the record;
//   - the accounting-entries file LNC, which runs after all of them, finds the key of each entry
//     by the sequence number of its first journal line (key());
//   - the run releases it after the archive (releaseForRun).
//
// A line matched by several records keeps every key in the list; the first one stored is the one
// LNC uses.
class AccountingEntries
{
public:
    // Loads the journal lines of `entidade` dated in month `mes` of the installation's year
    // (CADCLI.MEXER), and empties the key list. Database errors throw.
    void load(const QSqlDatabase &db, qint64 entidade, int mes);
    // Forgets the lines and the key list.
    void release();
    bool loaded() const { return m_loaded; }
    const QList<JournalLine> &lines() const { return m_lines; }

    // Stores, for every loaded line that meets the criterion, the key `arquivo` + the first
    // `tamanho` characters of `linha`. Returns how many lines were keyed.
    int link(const LncCriterion &criterio, const QString &arquivo, int tamanho,
             const QString &linha);

    // Obter_Chave_Arquivo: the first key stored for a journal sequence number, "00" when none.
    QString key(qint64 sequencia) const;

    struct Key
    {
        QString chaveArquivo;
        qint64 sequencia = 0;
    };
    // Every key stored, in the order of the calls.
    const QList<Key> &keys() const { return m_keys; }
    // The key list in the data-packet form of CHAVE_LNC.XML (ChaveArquivo text 152, Sequencia
    // integer).
    DataPacket keyPacket() const;

    // The steps of the run: load for the run's entity and month; release.
    static void loadForRun(RunContext &ctx);
    static void releaseForRun(RunContext &ctx);

private:
    QString normalised(JournalSource source, const QString &value) const;
    const QHash<QString, QList<int>> &index(JournalSource source);

    bool m_loaded = false;
    QList<JournalLine> m_lines;
    QHash<int, QHash<QString, QList<int>>> m_indexes; // by source, built on first use
    QList<Key> m_keys;
    QHash<qint64, int> m_firstKey; // sequence number -> its first row in m_keys
};

// GravaLNC: keys the month's journal lines of the record just written. A budget or financial
// file routine calls it right after writing the record (SicomFile::write), with its two-digit
// file code and key length:
//
//     file.write(L::ops10(), row, values);
//     GravaLNC(ctx, {JournalSource::OrdPgSeq, row.text("NroOP")}, "10", 60);
//
//     GravaLNC(ctx, {JournalSource::PKEmp, pkemp,
//                    [](const JournalLine &l) { return l.evento.startsWith("2.R"); }},
//              "04", 33);
//
// Every journal line of the month that meets the criterion is keyed to the file code followed by
// the first `tamanho` characters of the line just written (RunState::VsLinha, record type
// included). Does nothing when "Gerar Arquivos do Plano de Contas" is unticked or the run did not
// load the entries; so a routine calls it unconditionally. Returns the lines keyed.
// Codes and lengths in use: REC "01" 15, AOC "03" 19, EMP "04" 33, ANL "05" 33, LQD "06" 76,
// ALQ "07" 90, OPS "10" 60, TRB "15" 58.
int GravaLNC(RunContext &ctx, const LncCriterion &criterio, const QString &arquivo, int tamanho);
