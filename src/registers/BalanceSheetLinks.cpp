/*
 * Keeps, for each balance type, the balance-sheet line that each fund source is linked to in
 * CADVINCULO_FR_BG_MS. balanceTypes and lines are fixed lists, built once. load builds the
 * candidate sources with a union query and left-joins each one's stored line. save checks every
 * row against those fixed lists first. It then replaces all stored rows of the type inside a
 * TransactionGuard, so a failure leaves the earlier rows in place.
 */
#include "registers/BalanceSheetLinks.h"

#include "common/SicomError.h"
#include "data/Sql.h"
#include "data/TransactionGuard.h"
#include "registers/FundSourceMessages.h"

namespace M = FundSourceMessages;

namespace BalanceSheetLinks {

const QStringList &balanceTypes()
{
    // The function-local static is built on the first call. The reference stays valid for the rest
    // of the run.
    static const QStringList types{kAnexo13, kAnexo14C};
    return types;
}

// The type is matched exactly, with case. "anexo 13" or an unknown type gets the shared empty
// list.
const QStringList &lines(const QString &balanco)
{
    static const QStringList anexo13{
        QStringLiteral("ORDINÁRIA"),
        QStringLiteral("Recursos do Sistema Único de Saúde - SUS"),
        QStringLiteral("Recursos do Fundo Nacional de Assistência Social - FNAS"),
        QStringLiteral("Recursos do Fundo Nacional de Desenvolvimento da Educação - FNDE"),
        QStringLiteral("Contribuição de Intervenção no Domínio Econômico - CIDE"),
        QStringLiteral("Contribuição para Serviços de Iluminação Pública"),
        QStringLiteral("Regime Próprio de Previdência dos Servidores - RPPS"),
        QStringLiteral("Recursos do Estado para Programas de Saúde"),
        QStringLiteral("Recursos do FIS"),
        QStringLiteral("Recursos do FUNDERSUL"),
        QStringLiteral("FUNDEB"),
        QStringLiteral("Convênios da União Para Sistema Único de Saúde"),
        QStringLiteral("Convênios da União para Programas de Educação"),
        QStringLiteral("Convênios da União Para Programas de Assistência Social"),
        QStringLiteral("Convênios da União Para Para Programas de Combate à Fome"),
        QStringLiteral("Convênios da União Para Programas de Saneamento Básico"),
        QStringLiteral("Outros Convênios da União"),
        QStringLiteral("Convênios do Estado Para Sistema Único de Saúde"),
        QStringLiteral("Convênios do Estado para Programas de Educação"),
        QStringLiteral("Outros Convênios do Estado"),
        QStringLiteral("Outros Convênios"),
        QStringLiteral("Operações de Crédito - Finalidade Específica"),
    };
    // save compares each entry whole, so a stored 14C line includes its two-digit prefix. For
    // example, it stores "12Transferências do FUNDEB 60%", not the text alone.
    static const QStringList anexo14c{
        QStringLiteral("ORDINÁRIA"),
        QStringLiteral("11Receitas de Impostos e de Transferência de Impostos - Educação"),
        QStringLiteral("12Transferências do FUNDEB 60%"),
        QStringLiteral("13Transferências do FUNDEB 40%"),
        QStringLiteral(
            "14Transferência de Recursos do Fundo Nacional do Desenvolvimento da Educação - FNDE"),
        QStringLiteral("15Transferência de Convênios do União - Educação"),
        QStringLiteral("16Transferências de Convênios da Estado - Educação"),
        QStringLiteral("19Outros Recursos Destinados à Educação"),
        QStringLiteral("21Receitas de Impostos e de Transferência de Impostos - Saúde"),
        QStringLiteral("22Transferência de Recursos do Sistema Único de Saúde - SUS"),
        QStringLiteral("23Transferências de Convênios União - Saúde"),
        QStringLiteral("24Transferências de Convênios do Estado - Saúde"),
        QStringLiteral("29Outros Recursos Destinados à Saúde"),
        QStringLiteral("31Transferência de Recursos do Fundo Nacional de Assistência Social - FNAS"),
        QStringLiteral("32Transferências de Convênios - Assistência Social"),
        QStringLiteral("33Transferências de Convênios da União - Assistência Social"),
        QStringLiteral("34Transferências de Convênios do Estado - Assistência Social"),
        QStringLiteral("35Transferência de Recursos do Fundo de Investimentos Sociais"),
        QStringLiteral("39Outros Recursos Destinados à Assistência Social"),
        QStringLiteral("41Recursos destinados ao RPPS - Plano Previdenciário"),
        QStringLiteral("42Recursos destinados ao RPPS - Plano Financeiro"),
        QStringLiteral("60Recursos próprios dos consórcios"),
        QStringLiteral("70Recursos de Operações de Crédito"),
        QStringLiteral("71Recursos de Alienação de Bens/Ativos"),
        QStringLiteral(
            "91Transferencias do Fundo de Desenvolvimento do Sist.Rodoviário MS - FUNDERSUL"),
        QStringLiteral("92Outros Convênios do Estado"),
        QStringLiteral("93Outros Convênios da União"),
        QStringLiteral("99Outras Destinações Vinculadas de Recursos"),
    };
    static const QStringList none;
    if (balanco == kAnexo13)
        return anexo13;
    if (balanco == kAnexo14C)
        return anexo14c;
    return none;
}

// The stored template joins the link table on the group and code expressions given through %1 and
// %2. Each branch of the union adds one copy of the template, and each copy holds one "?" for the
// balance type. UNION removes rows that match in all four columns.
QList<Row> load(const QSqlDatabase &db, const QString &balanco)
{
    // The stored line of each source, joined on group, especificação and balance type.
    const QString stored = QStringLiteral(
        "LEFT JOIN CADVINCULO_FR_BG_MS V ON V.FONGRUPO = %1 AND V.FONCODIGO = %2 "
        "AND V.BALANCO = CAST(? AS VARCHAR(20)) ");
    QString sql =
        QStringLiteral("SELECT CAST(D.FONGRUPO AS VARCHAR(2)) AS FONGRUPO, "
                       "CAST(D.FONCODIGO AS VARCHAR(2)) AS FONCODIGO, "
                       "CAST(F.FONCODIGODESC AS VARCHAR(250)) AS DESCRICAO, "
                       "CAST(V.VINCULO AS VARCHAR(100)) AS VINCULO "
                       "FROM RECDIS D JOIN FONCODIGO F ON F.FONCODIGO = D.FONCODIGO ") +
        stored.arg(QStringLiteral("D.FONGRUPO"), QStringLiteral("D.FONCODIGO")) +
        QStringLiteral("WHERE D.EXTRA = 'N' "
                       "UNION "
                       "SELECT D.FONGRUPO, D.FONCODIGO, F.FONCODIGODESC, V.VINCULO "
                       "FROM DESDIS D JOIN FONCODIGO F ON F.FONCODIGO = D.FONCODIGO ") +
        stored.arg(QStringLiteral("D.FONGRUPO"), QStringLiteral("D.FONCODIGO")) +
        QStringLiteral("WHERE D.EXTRA = 'N' "
                       "UNION "
                       "SELECT '1', F.FONCODIGO, F.FONCODIGODESC, V.VINCULO FROM FONCODIGO F ") +
        stored.arg(QStringLiteral("'1'"), QStringLiteral("F.FONCODIGO"));
    // There is one value for each of the three joins so far, bound in the order the joins appear.
    QVariantList values{balanco, balanco, balanco};
    // RDB$DATABASE has a single row, so this branch adds exactly one row, group "0" and code "00".
    // Under ORDER BY 1, 2 its "0" sorts before group "1".
    if (balanco == kAnexo14C) {
        sql += QStringLiteral("UNION "
                              "SELECT '0', '00', 'Sem Especificação', V.VINCULO "
                              "FROM RDB$DATABASE ") +
               stored.arg(QStringLiteral("'0'"), QStringLiteral("'00'"));
        // This is the fourth bound value, for the fourth join just appended.
        values << balanco;
    }
    // Sorts by the first two output columns, the group and then the code.
    sql += QStringLiteral("ORDER BY 1, 2");
    const ResultSet rows = Sql::select(db, sql, values);
    QList<Row> list;
    list.reserve(rows.size());
    // All four fields are trimmed, so the padding of fixed-width columns does not reach the rows.
    for (int i = 0; i < rows.size(); ++i)
        list.append({rows.text(i, QStringLiteral("FONGRUPO")).trimmed(),
                     rows.text(i, QStringLiteral("FONCODIGO")).trimmed(),
                     rows.text(i, QStringLiteral("DESCRICAO")).trimmed(),
                     rows.text(i, QStringLiteral("VINCULO")).trimmed()});
    return list;
}

void save(const QSqlDatabase &db, const QString &balanco, const QList<Row> &rows)
{
    // Both checks run before the transaction begins, so a refused call never touches the table.
    if (!balanceTypes().contains(balanco))
        throw SicomError(M::kBalancoDesconhecido + balanco);
    // An empty line is accepted here. Such a row is still inserted, with an empty VINCULO.
    for (const Row &row : rows)
        if (!row.vinculo.isEmpty() && !lines(balanco).contains(row.vinculo))
            throw SicomError(M::kLinhaDesconhecida + row.vinculo);

    // The delete and all the inserts share one transaction. If any insert throws, the guard's
    // destructor rolls back and the delete is undone too.
    TransactionGuard transaction(db);
    Sql::execute(db, QStringLiteral("DELETE FROM CADVINCULO_FR_BG_MS WHERE BALANCO = ?"),
                 {balanco});
    for (const Row &row : rows)
        Sql::execute(db,
                     QStringLiteral("INSERT INTO CADVINCULO_FR_BG_MS (BALANCO, FONGRUPO, "
                                    "FONCODIGO, VINCULO) VALUES (?, ?, ?, ?)"),
                     {balanco, row.fongrupo, row.foncodigo, row.vinculo});
    transaction.commit();
}

} // namespace BalanceSheetLinks
