/*
 * Builds the TRB and TFR files of the monthly submission from the month's transfers. For each
 * file, one query reads every transfer with both sides' court account keys and fund sources. Each
 * kept row is checked, posted twice to the run's balance table and summed into two working tables:
 * one row per origin key, and one row per origin-plus-destination key. Each first-table row lists
 * its second-table rows, so records come out as a 10 followed by its 11s. Both tables are saved as
 * XML beside the error log before any record is written, and TRB also writes the journal lines of
 * the suite accounts behind each 11 record.
 */
#include "sicom/annex2/TransferFiles.h"

#include "common/Money.h"
#include "common/SicomError.h"
#include "data/DataPacket.h"
#include "data/ResultSet.h"
#include "sicom/AccountingEntries.h"
#include "sicom/BalanceTable.h"
#include "sicom/BankAccountKey.h"
#include "sicom/CheckMessages.h"
#include "sicom/Checks.h"
#include "sicom/ErrorLog.h"
#include "sicom/RunContext.h"
#include "sicom/RunState.h"
#include "sicom/SicomFile.h"
#include "sicom/annex2/TransferMessages.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QList>

namespace Msg = TransferMessages;
namespace L = TransferLayouts;

namespace {

using Layouts::blanks;
using Layouts::field;

// ---- The transfer query ------------------------------------------------------------------------

// The court's key columns of one side of a transfer (alias O, the origin, or D, the
// destination): placeholders for cash (3) and the tied classifications 4 and 5, whose account
// number is the account's BALCO_TCE; with ContaTce "S" a bank account's branch and number come
// from the court's columns.
QString contaSql(const char *alias, const char *sufixo, bool contaTce)
{
    const QString x = QString::fromLatin1(alias);
    const QString s = QString::fromLatin1(sufixo);
    // The agency and account templates keep %1 unfilled so the alias is set where they join the
    // CASE text. The ContaTce account form concatenates number and check digit, and because SQL's
    // || yields NULL when either part is NULL, a missing part falls back to the twelve zeros.
    const QString agencia = contaTce ? QStringLiteral("COALESCE(%1.AGENCIA_XML, '0000')")
                                     : QStringLiteral("COALESCE(%1.AGENCIA, '0000')");
    const QString conta = contaTce ? QStringLiteral("coalesce(%1.CONTA_XML || %1.DV_CONTA_XML, "
                                                    "'000000000000')")
                                   : QStringLiteral("coalesce(%1.CONTA, '000000000000')");
    // Every column name ends in the suffix, so contaSql("O", "Origem", ...) yields bancoOrigem,
    // agenciaOrigem, contaCorrenteOrigem and tipoContaOrigem, the names chaveConta rebuilds from
    // its lado. The text ends in ", " so the caller must follow it with another column.
    return QStringLiteral("case when %1.CLASSPI = '3' then '999' when %1.CLASSPI = '4' then "
                          "'888' when %1.CLASSPI = '5' then '777' else Coalesce(%1.BANCO, '000') "
                          "end AS banco%2, ")
               .arg(x, s) +
           QStringLiteral("case when %1.CLASSPI = '3' then '9999' when %1.CLASSPI = '4' then "
                          "'8888' when %1.CLASSPI = '5' then '7777' else ")
               .arg(x) +
           agencia.arg(x) + QStringLiteral(" end AS agencia%1, ").arg(s) +
           QStringLiteral("case when %1.CLASSPI = '3' then '999999999999' when %1.CLASSPI = '4' "
                          "then %1.balco_tce when %1.CLASSPI = '5' then %1.balco_tce else ")
               .arg(x) +
           conta.arg(x) + QStringLiteral(" end AS contaCorrente%1, ").arg(s) +
           QStringLiteral("%1.Classpi as tipoConta%2, ").arg(x, s);
}

// The month's transfers of the entity (bound: entity, month) that meet `condicao`. The court's
// organ and unit codes are the run's. Ordered by the transfer's number, so that a file written
// again from the same data comes out the same.
QString transferenciasSql(bool contaTce, const char *condicao)
{
    // Although the joins are LEFT, the WHERE test on O.EMPRESA drops any transfer whose origin
    // detail or account is not found, since NULL never equals the bound entity. `condicao` is
    // pasted in as raw SQL after the month test.
    return QStringLiteral("SELECT O.EMPRESA, ") + contaSql("O", "Origem", contaTce) +
           QStringLiteral("OL.FONgrupo||OL.FONcodigo||OL.vingrupo AS CODFONTERECURSOORIGEM, "
                          "O.Conta AS Conta1, D.Conta AS Conta2, ") +
           contaSql("D", "Destino", contaTce) +
           QStringLiteral("DL.FONgrupo||DL.FONcodigo||DL.vingrupo AS CODFONTERECURSODESTINO, "
                          "COALESCE(T.VALOR, 0) AS vlTransferencia "
                          "FROM TRANSFERENCIA T "
                          "LEFT JOIN DESCON_DETALHE OL ON OL.CONTAD = T.CONTADORIGEM "
                          "LEFT JOIN DESCON O ON O.CONTA = OL.CONTA "
                          "LEFT JOIN DESCON_DETALHE DL ON DL.CONTAD = T.CONTADDESTINO "
                          "LEFT JOIN DESCON D ON D.CONTA = DL.conta "
                          "WHERE O.EMPRESA = ? and EXTRACT(MONTH FROM t.dtlan) = ? and ") +
           QString::fromLatin1(condicao) + QStringLiteral(" ORDER BY T.NTRANSF");
}

// Transfers between different accounts (or where an account has no court number).
const char *const CondicaoTrb =
    "( ( O.CONTA_XML IS NULL OR D.CONTA_XML IS NULL ) OR (O.CONTA_XML||O.CLASSPI <> "
    "D.CONTA_XML||D.CLASSPI ) )";
// Transfers between different fund sources.
const char *const CondicaoTfr =
    "( OL.FONgrupo||OL.FONcodigo||OL.vingrupo <> DL.FONgrupo||DL.FONcodigo||DL.vingrupo  )";

QString col(const ResultSet &row, const char *name)
{
    return row.text(QString::fromLatin1(name));
}

// ---- Working tables ----------------------------------------------------------------------------

// One row of a working table: its key values, the amount added up, its running number and, in
// the second table, the running number of the first table's row it belongs to.
struct LinhaTrabalho
{
    QStringList chave;
    Money valor;
    int sequencia = 0;
    // Zero in first-table rows; in a second-table row it is set only when the row is created, from
    // its parent's sequencia.
    int seque1 = 0;
    QList<int> filhas; // first table: its rows of the second table, in the order they came
    // TRB's second table: the accounts as the query read them (court form) and the suite's
    // accounts of the transfers (DESCON.CONTA), whose journal lines the record keys.
    QString contaOri;
    QString contaDes;
    // Each list is kept without empty values or repeats, in first-seen order (see addUnique).
    QStringList contasOrigem;
    QStringList contasDestino;
};

// A working table keyed by the whole values (a value longer than its field still meets only its
// own row), rows in the order they were created.
class TabelaTrabalho
{
public:
    // `larguras` needs one width per entry of `colunas`, matched by position; pacote reads them
    // with at().
    TabelaTrabalho(QStringList colunas, QList<int> larguras, QString colunaValor)
        : m_colunas(std::move(colunas)), m_larguras(std::move(larguras)),
          m_colunaValor(std::move(colunaValor))
    {}

    // The row of `chave`, created with the next number of `contador` when new.
    LinhaTrabalho &linha(const QStringList &chave, int &contador)
    {
        // The returned reference points into m_linhas and stays valid only until this table's next
        // new row is appended; callers reach a row later through indice and at.
        const auto found = m_indice.constFind(chave);
        if (found != m_indice.constEnd())
            return m_linhas[*found];
        LinhaTrabalho nova;
        nova.chave = chave;
        // contador is shared by both tables of a file, so their numbers interleave. The first
        // transfer gives its origin row 1 and its destination row 2; a second transfer from the
        // same origin to a new destination gives that row 3.
        nova.sequencia = contador++;
        m_indice.insert(chave, int(m_linhas.size()));
        m_linhas.append(nova);
        return m_linhas.last();
    }
    // -1 when the key has no row. Callers test this before linha to learn whether linha will
    // create the row.
    int indice(const QStringList &chave) const { return m_indice.value(chave, -1); }

    const QList<LinhaTrabalho> &linhas() const { return m_linhas; }
    LinhaTrabalho &at(int i) { return m_linhas[i]; }

    // The table in the client-dataset XML form: key columns (fixed text), the amount, SEQUENCIA
    // and, for the second table, SEQUE1 and (TRB) the accounts as read.
    DataPacket pacote(bool segunda, bool contas) const
    {
        QList<DataPacketField> campos;
        for (qsizetype i = 0; i < m_colunas.size(); ++i)
            campos.append({m_colunas.at(i), QStringLiteral("string"), m_larguras.at(i), {}});
        campos.append({m_colunaValor, QStringLiteral("r8"), 0, {}});
        campos.append({QStringLiteral("SEQUENCIA"), QStringLiteral("i4"), 0, {}});
        if (segunda)
            campos.append({QStringLiteral("SEQUE1"), QStringLiteral("i4"), 0, {}});
        if (contas) {
            campos.append({QStringLiteral("ContaOri"), QStringLiteral("string"), 12, {}});
            campos.append({QStringLiteral("ContaDes"), QStringLiteral("string"), 12, {}});
        }
        DataPacket pacote(campos);
        for (const LinhaTrabalho &l : m_linhas) {
            DataPacketRow row;
            for (qsizetype i = 0; i < m_colunas.size(); ++i)
                row.set(m_colunas.at(i), l.chave.value(i));
            // The saved tables use a point as the decimal separator; the written records use a
            // comma.
            row.set(m_colunaValor, l.valor.toString(2, u'.'));
            row.setInt(QStringLiteral("SEQUENCIA"), l.sequencia);
            if (segunda)
                row.setInt(QStringLiteral("SEQUE1"), l.seque1);
            if (contas) {
                row.set(QStringLiteral("ContaOri"), l.contaOri);
                row.set(QStringLiteral("ContaDes"), l.contaDes);
            }
            pacote.rows.append(row);
        }
        return pacote;
    }

private:
    QStringList m_colunas;
    QList<int> m_larguras;
    QString m_colunaValor;
    QList<LinhaTrabalho> m_linhas;
    QHash<QStringList, int> m_indice;
};

// The working tables kept beside the error log, replacing those of the previous file.
void salvarTabelas(RunContext &ctx, const DataPacket &primeira, const DataPacket &segunda)
{
    const QString caminho = QFileInfo(ctx.log.logFilePath()).absolutePath();
    // mkpath also succeeds when the folder already exists, so only a failed creation throws.
    if (!QDir().mkpath(caminho))
        throw SicomError(QStringLiteral("Não foi possível criar a pasta \"%1\" das tabelas de "
                                        "trabalho das transferências.")
                             .arg(QDir::toNativeSeparators(caminho)),
                         caminho);
    const QDir pasta(caminho);
    primeira.save(pasta.filePath(QStringLiteral("temporario1.XML")));
    segunda.save(pasta.filePath(QStringLiteral("temporario2.XML")));
}

void addUnique(QStringList &list, const QString &value)
{
    // Empty values and repeats are dropped; the rest keep the order they first came in.
    if (!value.isEmpty() && !list.contains(value))
        list.append(value);
}

// The key of one side of a transfer, with the checks of its account.
BankAccountKey chaveConta(RunContext &ctx, const ResultSet &row, const char *lado)
{
    // `lado` must be the suffix given to contaSql, because the column names are built from it.
    const QString s = QString::fromLatin1(lado);
    return BankAccountKey::VerificaTipoContaCorrente(
        ctx, row.text(QStringLiteral("tipoConta") + s), col(row, "EMPRESA"),
        row.text(QStringLiteral("banco") + s), row.text(QStringLiteral("agencia") + s),
        row.text(QStringLiteral("contaCorrente") + s));
}

QStringList chave(const QString &orgao, const QString &unidade, const BankAccountKey &k,
                  const QString &fonte)
{
    // Eight values in the order of both files' first-table columns and of trb10 and tfr10. The
    // second-table keys extend this list, so a second-table key always starts with its parent's
    // key.
    return {orgao, unidade, k.banco, k.agencia, k.conta, k.digVerif, k.tipoConta, fonte};
}

// The key values of a working-table row under the record's field names.
FieldValues camposConta(const QStringList &chave, const QStringList &nomes)
{
    // Pairs names with values by position; a key shorter than the names gives empty values for the
    // rest.
    FieldValues v;
    for (qsizetype i = 0; i < nomes.size(); ++i)
        v.append({nomes.at(i), chave.value(i)});
    return v;
}

bool journalDeTransferencia(const JournalLine &l)
{
    // Serves as GravaLNC's filter in ANEXO_II_TRB; spaces around the stored event code are
    // ignored.
    return l.evento.trimmed() == QLatin1String("3.R.058");
}

} // namespace

namespace TransferLayouts {

const RecordLayout &trb10()
{
    // Built once, on first call. The key and amount take 45 characters, and 24 blanks pad them to
    // 69, the total width of trb11's 15 fields.
    static const RecordLayout layout(
        QStringLiteral("10"),
        {field("CODORGAO", "N", 2), field("CODUNID", "N", 2), field("BANCOORIGEM", "N", 3),
         field("AGENCIAORIGEM", "N", 4), field("CONTAORIGEM", "N", 12),
         field("DIGVERIFORIGEM", "S", 1), field("TIPOCONTAORIGEM", "N", 2),
         field("FONTERECURSO", "N", 6), field("VALORTRANSFORIGEM", "V", 13), blanks(24)});
    return layout;
}

const RecordLayout &trb11()
{
    // The field names are those of colunas2 plus vlTransfDestino in ANEXO_II_TRB, the names its
    // FieldValues are built under.
    static const RecordLayout layout(
        QStringLiteral("11"),
        {field("CodOrgao", "N", 2), field("CodUnid", "N", 2), field("BancoOri", "N", 3),
         field("AgenciaOri", "N", 4), field("ContaCorOri", "N", 12), field("DigVerifOri", "S", 1),
         field("TipoContaOrigem", "N", 2), field("CodFonteRecurso", "N", 6),
         field("codUnidadeDestino", "N", 2), field("BancoDes", "N", 3), field("AgenciaDes", "N", 4),
         field("ContaCorDes", "N", 12), field("DigVerifDes", "S", 1),
         field("TipoContaDestino", "N", 2), field("vlTransfDestino", "V", 13)});
    return layout;
}

const RecordLayout &tfr10()
{
    // Key and vlDecrescido take 45 characters; 6 blanks bring the record to 51, the width of
    // tfr11, where the 6-character destination fund source comes before the amount.
    static const RecordLayout layout(
        QStringLiteral("10"),
        {field("CODORGAO", "N", 2), field("CODUNID", "N", 2), field("BancoOri", "N", 3),
         field("AgenciaOri", "N", 4), field("ContaCorOri", "N", 12), field("DigVerifOri", "S", 1),
         field("TipoContaOrigem", "N", 2), field("CodFonteRecursoOrigem", "N", 6),
         field("vlDecrescido", "V", 13), blanks(6)});
    return layout;
}

const RecordLayout &tfr11()
{
    static const RecordLayout layout(
        QStringLiteral("11"),
        {field("CodOrgao", "N", 2), field("codUnid", "N", 2), field("BancoOri", "N", 3),
         field("AgenciaOri", "N", 4), field("ContaCorOri", "N", 12), field("DigVerifOri", "S", 1),
         field("TipoContaOrigem", "N", 2), field("CodFonteRecursoOrigem", "N", 6),
         field("CodFonteRecursoDestino", "N", 6), field("vlAcrescido", "V", 13)});
    return layout;
}

} // namespace TransferLayouts

void ANEXO_II_TRB(RunContext &ctx)
{
    // Nothing is read or written when open yields no TRB file.
    auto file = ctx.open(QStringLiteral("TRB"));
    if (!file)
        return;
    RunState &s = ctx.state;
    const QString orgao = s.EdtOrgao;
    const QString unidade = s.EdtUnidade;

    const QStringList colunas1{QStringLiteral("CODORGAO"),        QStringLiteral("CODUNID"),
                               QStringLiteral("BANCOORIGEM"),     QStringLiteral("AGENCIAORIGEM"),
                               QStringLiteral("CONTAORIGEM"),     QStringLiteral("DIGVERIFORIGEM"),
                               QStringLiteral("TIPOCONTAORIGEM"), QStringLiteral("FONTERECURSO")};
    const QStringList colunas2{
        QStringLiteral("CodOrgao"),          QStringLiteral("CodUnid"),
        QStringLiteral("BancoOri"),          QStringLiteral("AgenciaOri"),
        QStringLiteral("ContaCorOri"),       QStringLiteral("DigVerifOri"),
        QStringLiteral("TipoContaOrigem"),   QStringLiteral("CodFonteRecurso"),
        QStringLiteral("codUnidadeDestino"), QStringLiteral("BancoDes"),
        QStringLiteral("AgenciaDes"),        QStringLiteral("ContaCorDes"),
        QStringLiteral("DigVerifDes"),       QStringLiteral("TipoContaDestino")};
    TabelaTrabalho origens(colunas1, {2, 2, 3, 4, 12, 1, 2, 6},
                           QStringLiteral("VALORTRANSFORIGEM"));
    TabelaTrabalho destinos(colunas2, {2, 2, 3, 4, 12, 1, 2, 6, 2, 3, 4, 12, 1, 2},
                            QStringLiteral("vlTransfDestino"));
    int contador = 1;

    // CondicaoTrb already excludes most same-account transfers in SQL; the test in the loop
    // catches those whose computed columns still coincide.
    ResultSet rows = file.select(Msg::grupoTrb10(),
                                 transferenciasSql(s.ContaTce == QLatin1String("S"), CondicaoTrb),
                                 {s.entidade, s.mes});
    for (const ResultSet &row : file.rows(rows)) {
        // Runs once per transfer row, so with no rows the organ code is never checked.
        Checks::codigoOrgao(ctx, orgao, CheckMessages::orgaoVazio());

        // Two sub-accounts of one account in the court's terms: no transfer between accounts.
        const QString contaOrigem = col(row, "contaCorrenteOrigem");
        const QString contaDestino = col(row, "contaCorrenteDestino");
        // Compares the computed account plus classification. Two cash accounts (CLASSPI 3) both
        // read 999999999999 with type 3 and are skipped, as are two classification-4 accounts with
        // the same BALCO_TCE; such rows are neither posted nor written.
        if (contaOrigem + col(row, "tipoContaOrigem") ==
            contaDestino + col(row, "tipoContaDestino"))
            continue;

        // The money leaves the origin and arrives at the destination under the destination's
        // fund source.
        const BankAccountKey origem = chaveConta(ctx, row, "Origem");
        // Only the destination's fund source is used: it is checked against both accounts and is
        // the fund of both postings and both keys.
        const QString fonte = col(row, "CODFONTERECURSODESTINO");
        BalanceTable::VerificaFonteRecurso(ctx, fonte, contaOrigem);
        const BankAccountKey destino = chaveConta(ctx, row, "Destino");
        BalanceTable::VerificaFonteRecurso(ctx, fonte, contaDestino);

        const Money valor = row.money(QStringLiteral("vlTransferencia"));
        // Posted once per kept transfer row, whether or not its keys already have working-table
        // rows.
        ctx.balance().post(QStringLiteral("TRB"), origem, fonte, BalanceTable::Saida, valor);
        ctx.balance().post(QStringLiteral("TRB"), destino, fonte, BalanceTable::Entrada, valor);

        const QStringList chave1 = chave(orgao, unidade, origem, fonte);
        LinhaTrabalho &l1 = origens.linha(chave1, contador);
        l1.valor += valor;
        const int seque1 = l1.sequencia;
        // The parent row is updated through this index below.
        const int indice1 = origens.indice(chave1);

        // Fourteen values matching colunas2; the run's unit fills codUnidadeDestino.
        const QStringList chave2 =
            chave1 + QStringList{unidade,       destino.banco,    destino.agencia,
                                 destino.conta, destino.digVerif, destino.tipoConta};
        // Tested before linha, which would create the row and hide that it is new. Only a new row
        // is linked, so each second-table row appears once, in exactly one parent's filhas.
        const bool nova = destinos.indice(chave2) < 0;
        LinhaTrabalho &l2 = destinos.linha(chave2, contador);
        if (nova) {
            l2.seque1 = seque1;
            origens.at(indice1).filhas.append(destinos.indice(chave2));
        }
        // Overwritten on every transfer, so the saved table shows the accounts of the last
        // transfer summed into this row.
        l2.contaOri = contaOrigem;
        l2.contaDes = contaDestino;
        // Conta1 and Conta2 are DESCON.CONTA values, collected for the journal lines written after
        // this row's record.
        addUnique(l2.contasOrigem, col(row, "Conta1").trimmed());
        addUnique(l2.contasDestino, col(row, "Conta2").trimmed());
        l2.valor += valor;
    }
    // Saved before the first record is written, so the tables exist even if a later write throws.
    salvarTabelas(ctx, origens.pacote(false, false), destinos.pacote(true, true));

    // Records follow the order in which origin rows were created, which follows the query's ORDER
    // BY T.NTRANSF. Each 10 is followed by its 11s in the order they first came.
    for (const LinhaTrabalho &l1 : origens.linhas()) {
        // DescrREG is set before each group's writes so that code reading the run state during
        // them sees the group being written.
        s.DescrREG = Msg::grupoTrb10();
        FieldValues v10 = camposConta(l1.chave, colunas1);
        // The records use a comma as the decimal separator, unlike the point in the saved tables.
        v10.append({QStringLiteral("VALORTRANSFORIGEM"), l1.valor.toString(2, u',')});
        file.write(L::trb10(), v10);

        s.DescrREG = Msg::grupoTrb11();
        for (int i : l1.filhas) {
            const LinhaTrabalho &l2 = destinos.linhas().at(i);
            FieldValues v11 = camposConta(l2.chave, colunas2);
            v11.append({QStringLiteral("vlTransfDestino"), l2.valor.toString(2, u',')});
            file.write(L::trb11(), v11);
            // The journal lines of the transfer event on either account: "15" + the record up
            // to its amount.
            for (const QString &conta : l2.contasOrigem)
                GravaLNC(ctx, {JournalSource::Conta, conta, &journalDeTransferencia},
                         QStringLiteral("15"), 58);
            for (const QString &conta : l2.contasDestino)
                GravaLNC(ctx, {JournalSource::Conta, conta, &journalDeTransferencia},
                         QStringLiteral("15"), 58);
        }
    }
}

void ANEXO_II_TFR(RunContext &ctx)
{
    auto file = ctx.open(QStringLiteral("TFR"));
    // Nothing is read or written when open yields no TFR file.
    if (!file)
        return;
    RunState &s = ctx.state;
    const QString orgao = s.EdtOrgao;
    const QString unidade = s.EdtUnidade;

    const QStringList colunas1{
        QStringLiteral("CODORGAO"),        QStringLiteral("CODUNID"),
        QStringLiteral("BancoOri"),        QStringLiteral("AgenciaOri"),
        QStringLiteral("ContaCorOri"),     QStringLiteral("DigVerifOri"),
        QStringLiteral("TipoContaOrigem"), QStringLiteral("CodFonteRecursoOrigem")};
    const QStringList colunas2{QStringLiteral("CodOrgao"),
                               QStringLiteral("codUnid"),
                               QStringLiteral("BancoOri"),
                               QStringLiteral("AgenciaOri"),
                               QStringLiteral("ContaCorOri"),
                               QStringLiteral("DigVerifOri"),
                               QStringLiteral("TipoContaOrigem"),
                               QStringLiteral("CodFonteRecursoOrigem"),
                               QStringLiteral("CodFonteRecursoDestino")};
    TabelaTrabalho decrescidas(colunas1, {2, 2, 3, 4, 12, 1, 2, 6}, QStringLiteral("vlDecrescido"));
    TabelaTrabalho acrescidas(colunas2, {2, 2, 3, 4, 12, 1, 2, 6, 6},
                              QStringLiteral("vlAcrescido"));
    int contador = 1;

    // Same query as TRB but with CondicaoTfr, so only transfers whose two fund sources differ are
    // read.
    ResultSet rows = file.select(Msg::grupoTrb10(),
                                 transferenciasSql(s.ContaTce == QLatin1String("S"), CondicaoTfr),
                                 {s.entidade, s.mes});
    for (const ResultSet &row : file.rows(rows)) {
        Checks::codigoOrgao(ctx, orgao, CheckMessages::orgaoVazio());

        // A change of fund source inside the origin account.
        const BankAccountKey conta = chaveConta(ctx, row, "Origem");
        const QString contaOrigem = col(row, "contaCorrenteOrigem");
        const QString fonteOrigem = col(row, "CODFONTERECURSOORIGEM");
        const QString fonteDestino = col(row, "CODFONTERECURSODESTINO");
        BalanceTable::VerificaFonteRecurso(ctx, fonteOrigem, contaOrigem);
        BalanceTable::VerificaFonteRecurso(ctx, fonteDestino, contaOrigem);

        const Money valor = row.money(QStringLiteral("vlTransferencia"));
        // Moves the amount between two fund sources of the same account key.
        ctx.balance().post(QStringLiteral("TFR"), conta, fonteOrigem, BalanceTable::Saida, valor);
        ctx.balance().post(QStringLiteral("TFR"), conta, fonteDestino, BalanceTable::Entrada,
                           valor);

        // Example: transfers of 100 from fund A to B and 50 from A to C on one account give the
        // first-table row (account, A) of 150, numbered 1. They also give the second-table rows
        // (A, B) of 100, numbered 2, and (A, C) of 50, numbered 3. The file then has one 10 of 150
        // followed by two 11s.
        const QStringList chave1 = chave(orgao, unidade, conta, fonteOrigem);
        LinhaTrabalho &l1 = decrescidas.linha(chave1, contador);
        l1.valor += valor;
        const int seque1 = l1.sequencia;
        const int indice1 = decrescidas.indice(chave1);

        // Nine values matching colunas2: the parent key plus the destination fund source.
        const QStringList chave2 = chave1 + QStringList{fonteDestino};
        const bool nova = acrescidas.indice(chave2) < 0;
        LinhaTrabalho &l2 = acrescidas.linha(chave2, contador);
        if (nova) {
            l2.seque1 = seque1;
            decrescidas.at(indice1).filhas.append(acrescidas.indice(chave2));
        }
        l2.valor += valor;
    }
    // The second table here has no account columns, and TFR writes no journal lines.
    salvarTabelas(ctx, decrescidas.pacote(false, false), acrescidas.pacote(true, false));

    for (const LinhaTrabalho &l1 : decrescidas.linhas()) {
        s.DescrREG = Msg::grupoTfr10();
        FieldValues v10 = camposConta(l1.chave, colunas1);
        v10.append({QStringLiteral("vlDecrescido"), l1.valor.toString(2, u',')});
        file.write(L::tfr10(), v10);

        s.DescrREG = Msg::grupoTfr11();
        for (int i : l1.filhas) {
            const LinhaTrabalho &l2 = acrescidas.linhas().at(i);
            FieldValues v11 = camposConta(l2.chave, colunas2);
            v11.append({QStringLiteral("vlAcrescido"), l2.valor.toString(2, u',')});
            file.write(L::tfr11(), v11);
        }
    }
}
