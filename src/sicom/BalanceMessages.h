#pragma once

#include <QString>

// The texts of the balance table by bank account and fund source (BalanceTable).
namespace BalanceMessages {

inline QString itemFonteRecurso()
{
    return QStringLiteral("Códigos da Fonte de Recurso");
}
inline QString resolverFonteRecurso()
{
    return QStringLiteral("Contas > Conta Corrente > Manutenção > Fonte de Recurso ");
}
inline QString fonteVazia(const QString &conta)
{
    return QStringLiteral("O código da Fonte de Recurso não pode ser vazio. Conta: \"%1\" ")
        .arg(conta);
}
inline QString fonteInvalida(const QString &conta)
{
    return QStringLiteral("O código da Fonte de Recurso é inválido. Conta: \"%1\" ").arg(conta);
}

// A posting whose key does not fit the table's fields.
inline QString itemChaveSaldo()
{
    return QStringLiteral("Saldo por Conta e Fonte de Recurso");
}
inline QString chaveLonga(const QString &campo, const QString &valor, int tamanho)
{
    return QStringLiteral("O valor \"%1\" do campo %2 da conta corrente tem mais de %3 "
                          "caracteres e não cabe no leiaute do Tribunal; o saldo é conferido "
                          "com o valor inteiro.")
        .arg(valor, campo)
        .arg(tamanho);
}
inline QString resolverChaveLonga()
{
    return QStringLiteral("Contas > Conta Corrente > Manutenção");
}

} // namespace BalanceMessages
