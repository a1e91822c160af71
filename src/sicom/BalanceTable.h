#pragma once

#include "common/Money.h"
#include "data/DataPacket.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class RunContext;
struct BankAccountKey;

// The balance check of a monthly run by bank account and fund source: every financial file
// posts the money it reports on an account to one table, per account key, fund source and
// direction; the table checks that what CTB reports equals the sum of what the other files
// report. The rows that differ are shown at the end of the run ("Erros dos Saldos").
//
// The run creates the table right before the first monthly file, only when every file of the
// submission is being generated ("Marcar/Desmarcar Todos."): RunSequence::MonthlySteps::
// prepareBalanceTable = &BalanceTable::CriarARQ_FR_Comparativo. Otherwise the table is not open
// and postings do nothing.
//
// A financial file posts with one call per amount, after the row's key is read
// (BankAccountKey::fromRow):
//
//     ctx.balance().post(QStringLiteral("OPS"), key, fonte, BalanceTable::Saida, valor);
//
//   fileCode   "REC", "ARE", "EXT", "AEX", "OPS", "AOP", "TRB", "TFR" or "CTB": the column;
//   key        the account key as the file writes it (its classification goes to TIPOCONTA);
//   fundSource the six-digit fund source (group, especificação, detail);
//   direction  Entrada ("ENT", money into the account) or Saida ("SAI", money out);
//   amount     positive; the direction says the side.
//
// Rows are identified by the whole values of bank, branch, account, check digit,
// classification, fund source and direction: values longer than the court's fields still meet
// their own row, and such a value is logged once per run for the file that posted it.
//
// The table is kept in memory and written as FONTES_RECURSOS.XML (client-dataset XML, the
// format of the error log) in the run's output folder: empty when created, then after every
// file that posted (save(), called by the run after each routine), so the file holds the final
// table before the end-of-run display reads its rows marked "ERRO".
class BalanceTable
{
public:
    enum Direction { Entrada, Saida };

    // The posting columns, in the order of the file.
    static const QStringList &fileColumns();
    static QString fileName() { return QStringLiteral("FONTES_RECURSOS.XML"); }

    explicit BalanceTable(RunContext &ctx);

    // Creates the empty table for the output folder `caminho` (the folder typed in the window,
    // not the run's BALANCETE subfolder) and writes it at once, replacing the previous run's.
    void create(const QString &caminho);
    // The run's step: create() in the output folder of the run's settings.
    static void CriarARQ_FR_Comparativo(RunContext &ctx);

    bool isOpen() const { return !m_path.isEmpty(); }
    QString path() const { return m_path; }

    // Adds `amount` to column `fileCode` of the row of (key, fundSource, direction) and
    // recomputes its ERRO (GravarARQ_FR_Comparativo). Nothing when the table is not open. An
    // unknown file code throws SicomError (a programming error).
    void post(const QString &fileCode, const BankAccountKey &key, const QString &fundSource,
              Direction direction, const Money &amount);

    // Writes the table when a posting changed it since the last save. A failed write throws
    // SicomError and keeps the previous file.
    void save();

    // The table as its file holds it.
    DataPacket packet() const;
    // The rows marked "ERRO".
    QList<DataPacketRow> divergences() const;

    // Whether a row of these columns balances: CTB equals the sum of the other columns, both
    // written with two decimals (a difference below one cent is no error).
    static bool balances(const Money &ctb, const Money &others);

    // The rows of a balance table file (every row, or only those marked "ERRO"). A missing or
    // unreadable file throws SicomError.
    static QList<DataPacketRow> load(const QString &path, bool onlyDivergent);
    // Rows as a text table for the console: BANCO, AGENCIA, CONTA, DF, TC, TIPO, FR, the file
    // columns as the window shows them (CTB, EXT, AEX, REC, ARE, OPS, AOP, TRB, TFR) with
    // amounts as "1.234,56" (empty when nothing was posted), and ERRO.
    static QString textTable(const QList<DataPacketRow> &rows);

    // Fund-source checks of the files' bank accounts (VerificaFonteRecurso): an empty code, or
    // one of five characters or fewer, is logged for the file being written.
    static void VerificaFonteRecurso(RunContext &ctx, const QString &codFonte,
                                     const QString &conta);
    // Whether a three-digit detail code is one of the court's (5 as 005 and 0 as 000 are;
    // 018 is not).
    static bool ValidarDetalhamentoFR(const QString &codigo);

private:
    struct Row
    {
        QStringList key; // BANCO, AGENCIA, CONTA, DIGVERIF, TIPOCONTA, TIPO, FONTERECURSO
        std::array<std::optional<Money>, 9> amounts; // by fileColumns()
        bool erro = false;
    };
    void recompute(Row &row) const;
    void checkWidths(const QStringList &key);

    RunContext &m_ctx;
    QString m_path;
    QList<Row> m_rows;
    QHash<QStringList, int> m_index;
    QSet<QString> m_longValuesLogged;
    bool m_dirty = false;
};
