#pragma once

#include <QString>

// Texts of the transfer files TRB and TFR: the captions of their record groups. Their checks
// log the shared texts (CheckMessages, BankAccountKeyMessages, BalanceMessages).
namespace TransferMessages {

// ---- TRB ---------------------------------------------------------------------------------------
inline QString grupoTrb10()
{
    return QStringLiteral("10 – Conta Bancária/Caixa Origem");
}
inline QString grupoTrb11()
{
    return QStringLiteral("11 – Conta Bancária/Caixa Destino");
}

// ---- TFR ---------------------------------------------------------------------------------------
inline QString grupoTfr10()
{
    return QStringLiteral("10 – Fonte de Recurso Decrescida");
}
inline QString grupoTfr11()
{
    return QStringLiteral("11 – Fonte de Recurso Acrescida");
}

} // namespace TransferMessages
