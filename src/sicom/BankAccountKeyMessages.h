/*
 * Holds the user-facing texts logged while building bank-account keys. Each log entry combines
 * three texts: an item label, a message naming the account and entity, and a resolver giving the
 * menu path of the field to fix. The functions are inline and build a new string on each call.
 */
#pragma once

#include <QString>

// The texts the bank-account key of the financial files logs (BankAccountKey).
namespace BankAccountKeyMessages {

inline QString itemTipoConta()
{
    return QStringLiteral("Tipo de Conta Corrente");
}
inline QString resolverTipoConta()
{
    return QStringLiteral("Contas > Conta Corrente > Manutenção > Campo Classificação das Contas "
                          "Correntes");
}
inline QString tipoContaNaoInformado(const QString &conta, const QString &empresa)
{
    // The multi-argument arg() fills %1 and %2 in one pass, so an account or entity text that
    // contains "%2" is not substituted again.
    return QStringLiteral("O Tipo da Conta Corrente \"%1\" da Empresa \"%2\" não foi informado")
        .arg(conta, empresa);
}

inline QString itemBanco()
{
    return QStringLiteral("Codigo do Banco");
}
inline QString resolverBanco()
{
    return QStringLiteral("Contas > Conta Corrente > Manutenção > Campo Banco");
}
inline QString itemAgencia()
{
    return QStringLiteral("Codigo da Agencia");
}
inline QString resolverAgencia()
{
    return QStringLiteral("Contas > Conta Corrente > Manutenção > Campo Agencia");
}
inline QString itemConta()
{
    return QStringLiteral("Codigo da Conta Corrente");
}
inline QString resolverConta()
{
    return QStringLiteral("Contas > Conta Corrente > Manutenção > Campo Conta");
}

// Classifications other than 1 and 2.
inline QString bancoNaoInformado(const QString &conta, const QString &empresa)
{
    return QStringLiteral("O Codigo do Banco da Conta Corrente \"%1\" da Empresa \"%2\" não foi "
                          "informado")
        .arg(conta, empresa);
}
inline QString agenciaNaoInformada(const QString &conta, const QString &empresa)
{
    return QStringLiteral("O Codigo da Agencia da Conta Corrente \"%1\" da Empresa \"%2\" não foi "
                          "informado")
        .arg(conta, empresa);
}
inline QString contaNaoInformada(const QString &empresa)
{
    // Names only the entity, because the account number is the value that is missing.
    return QStringLiteral("Existe algum Codigo de Conta Corrente da Empresa \"%1\" que não foi "
                          "informado")
        .arg(empresa);
}

// Classifications 1 and 2 (real bank accounts).
inline QString bancoDeveSerValido(const QString &conta, const QString &empresa)
{
    return QStringLiteral("O Codigo do Banco da Conta Corrente \"%1\" da Empresa \"%2\" deve ser "
                          "válido quando a classificação da conta for diferente de 3,4,5")
        .arg(conta, empresa);
}
inline QString agenciaDeveSerValida(const QString &conta, const QString &empresa)
{
    return QStringLiteral("O Codigo da Agencia da Conta Corrente \"%1\" da Empresa \"%2\" deve ser "
                          "válido quando a classificação da conta for diferente de 3,4,5")
        .arg(conta, empresa);
}
inline QString contaDeveSerValida(const QString &empresa)
{
    // Used for classifications 1 and 2 when the account number came out as twelve zeros.
    return QStringLiteral("Existe algum Codigo de Conta Corrente da Empresa \"%1\" deve ser "
                          "válido quando a classificação da conta for diferente de 3,4,5")
        .arg(empresa);
}

inline QString bancoForaDaLista(const QString &banco, const QString &conta, const QString &empresa)
{
    // Shows the bank code as it was read, before any padding, since ValidaBanco passes it
    // unchanged.
    return QStringLiteral("O Codigo do Banco (%1) da Conta Corrente \"%2\" da Empresa \"%3\" não "
                          "consta na tabela de Códigos de Instituições Bancárias disponível no "
                          "site do Tribunal")
        .arg(banco, conta, empresa);
}

} // namespace BankAccountKeyMessages
