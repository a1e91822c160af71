#pragma once

#include <QString>

class ResultSet;
class RunContext;

// The court's key of a bank or cash account, as every financial file (REC, ARE, EXT, AEX, OPS,
// AOP, TRB, TFR) writes it and posts it to the balance table: classification, bank (3 digits),
// branch (4), account number without its check digit (12) and check digit (1).
//
// A movement query includes the select-list fragment of the account alias (always "H"):
//
//     "SELECT " + BankAccountKey::PreparaSQL_ContaCorrente(QStringLiteral("H"), ctx.state.ContaTce)
//         + " H.FONGRUPO, ... FROM ... DESCON H ..."
//
// which yields BANCO, AGENCIA, CONTACORRENTE and TipoConta (placeholders 999/888/777 for the
// classifications 3, 4 and 5, zeros for what is missing); then, once per row, before its records:
//
//     const BankAccountKey key = BankAccountKey::fromRow(ctx, row);   // logs what is wrong
//     file.write(layout, row, {{"banco", key.banco}, {"agencia", key.agencia},
//                              {"contaCorrente", key.conta}, {"digVerif", key.digVerif},
//                              {"tipoConta", key.tipoConta}});
//     ctx.balance().post(QStringLiteral("OPS"), key, fonte, BalanceTable::Saida, valor);
//
// A row without classification gives an empty key (its fields written as zeros or blanks by
// their types): never the previous row's account.
struct BankAccountKey
{
    QString tipoConta; // the classification as read (CLASSPI): "1" .. "5"
    QString banco;     // 3 digits
    QString agencia;   // 4 digits
    QString conta;     // 12 digits, or the placeholder
    QString digVerif;  // 1 character

    bool isEmpty() const { return tipoConta.isEmpty(); }

    // The select-list fragment for the account alias `prefixo`: BANCO, AGENCIA, CONTACORRENTE
    // and TipoConta, ending with a comma. With ContaTce "S" a bank account's branch and number
    // come from the court's columns (AGENCIA_XML, CONTA_XML || DV_CONTA_XML), otherwise from the
    // suite's (AGENCIA, CONTA). `prefixo` is a table alias of the caller's SQL, never input.
    static QString PreparaSQL_ContaCorrente(const QString &prefixo, const QString &contaTce);

    // The key of one movement row (VerificaTipoContaCorrente): the classification, entity, bank,
    // branch and account as the fragment gave them. Logs, for the file being written, an empty
    // classification (and returns an empty key), a missing bank, branch or account, and a bank
    // code not in the court's list.
    static BankAccountKey VerificaTipoContaCorrente(RunContext &ctx, const QString &tipoConta,
                                                    const QString &codEmpresa, const QString &banco,
                                                    const QString &agencia, const QString &conta);
    // The same from the current row of a query built with the fragment, whose entity is in the
    // column EMPRESA.
    static BankAccountKey fromRow(RunContext &ctx, const ResultSet &row);

    // Whether the bank code is in the court's list (TCEMS_BANCOS.xml of the reference tables,
    // built into the program), compared as a three-digit code: "1" is "001", "10" is "010"
    // (not a code), and a code of more than three digits or with letters is never one.
    static bool bancoValido(const QString &banco);
    // The same, logging a code that is not in the list (ValidaBanco); `conta` is the account
    // number the message names.
    static bool ValidaBanco(RunContext &ctx, const QString &banco, const QString &conta,
                            const QString &empresa);
};
