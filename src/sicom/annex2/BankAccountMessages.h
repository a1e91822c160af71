#pragma once

#include <QString>

// Texts of the bank-accounts file CTB: the captions of its record groups. Its only check logs the
// shared text of an empty organ code (CheckMessages).
namespace BankAccountMessages {

inline QString grupoConsultas()
{
    return QStringLiteral("10 – Contas Bancárias/Caixa");
}
inline QString grupoCtb10()
{
    return QStringLiteral("10 – Conta Bancária");
}
inline QString grupoCtb11()
{
    return QStringLiteral("11 – Conta Bancária/Caixa Destino");
}
inline QString grupoCtb90()
{
    return QStringLiteral("Registro 90 – Saldos do Balancete Financeiro");
}
inline QString grupoCtb91()
{
    return QStringLiteral("91 – Conta Bancária/Caixa Destino");
}

} // namespace BankAccountMessages
