#pragma once

#include <QString>

// Texts of the chart-of-accounts file PCT and the accounting-entries file LNC: record-group
// captions and error-log entries (item, message, hint), verbatim.
namespace AccountingEntryMessages {

// ---- Record groups (DescrREG) ----------------------------------------------------------------
inline QString grupoPct10Definindo()
{
    return QStringLiteral("PCT - Definindo Reg. 10");
}
inline QString grupoPct11Definindo()
{
    return QStringLiteral("PCT - Definindo Reg. 11");
}
inline QString grupoPct12Definindo()
{
    return QStringLiteral("PCT - Definindo Reg. 12");
}
inline QString grupoPct10()
{
    return QStringLiteral("PCT - Reg. 10");
}
inline QString grupoPct11()
{
    return QStringLiteral("PCT - Reg. 11");
}
inline QString grupoPct12()
{
    return QStringLiteral("PCT - Reg. 12");
}
inline QString grupoLnc10()
{
    return QStringLiteral("10 – Lançamento Contábil");
}
inline QString grupoLnc11()
{
    return QStringLiteral("11 – Detalhamento do Lançamento Contábil");
}

// ---- Log entries of LNC (file label "LNC") -------------------------------------------------
inline QString arquivoLnc()
{
    return QStringLiteral("LNC");
}
inline QString itemContaAbertura()
{
    return QStringLiteral("codConta(1)");
}
inline QString itemContaLancamento()
{
    return QStringLiteral("codConta(2)");
}
inline QString resolverPcasp()
{
    return QStringLiteral("Relacionar dado em SICOM > Cadastros > PCASP");
}
// An opening-balance account without a court account.
inline QString contaNaoRelacionada(const QString &conta)
{
    return QStringLiteral("Balco: ") + conta + QStringLiteral(" - Não relacionado ao Plano do TCEMS");
}
// An account of an entry without a court account.
inline QString contaNaoRelacionadaChave(const QString &conta, const QString &chave)
{
    return contaNaoRelacionada(conta) + QStringLiteral(". Chave: ") + chave;
}

} // namespace AccountingEntryMessages
