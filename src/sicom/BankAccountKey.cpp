/*
 * Builds and validates the court's account key for the financial files. PreparaSQL_ContaCorrente()
 * supplies the SQL columns BANCO, AGENCIA, CONTACORRENTE and TipoConta. fromRow() reads those
 * columns from a result row and passes them to VerificaTipoContaCorrente(), which pads the parts,
 * splits off the check digit and logs missing values. Bank codes are checked against a list loaded
 * once from a built-in resource.
 */
#include "sicom/BankAccountKey.h"

#include "common/Funcoes.h"
#include "common/SicomError.h"
#include "data/DataPacket.h"
#include "data/ResultSet.h"
#include "sicom/BankAccountKeyMessages.h"
#include "sicom/RunContext.h"
#include "sicom/RunState.h"

#include <QFile>
#include <QSet>

namespace M = BankAccountKeyMessages;

namespace {

// The court's bank codes, read once from the list built into the program.
const QSet<QString> &bankCodes()
{
    // Loaded on first use and kept for the life of the process. If the initializer throws, the
    // static stays uninitialized and the next call tries again.
    static const QSet<QString> codes = [] {
        const QString path = QStringLiteral(":/reference/TCEMS_BANCOS.xml");
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw SicomError(QStringLiteral("A tabela de Códigos de Instituições Bancárias do "
                                            "Tribunal não está no programa."),
                             QStringLiteral("BankAccountKey: %1 ausente").arg(path));
        const DataPacket packet = DataPacket::parse(file.readAll(), path);
        QSet<QString> set;
        for (const DataPacketRow &row : packet.rows)
            set.insert(row.value(QStringLiteral("Codigo")));
        return set;
    }();
    return codes;
}

bool allDigits(const QString &text)
{
    // Only ASCII 0-9 count. An empty text passes, so callers reject empty codes first.
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

QString BankAccountKey::PreparaSQL_ContaCorrente(const QString &prefixo, const QString &contaTce)
{
    const QString p = prefixo;
    // Only an exact "S" selects the court's columns.
    const bool courtColumns = contaTce == QLatin1String("S");
    const QString agencia = courtColumns ? QStringLiteral("COALESCE(%1.Agencia_Xml, '0000')")
                                         : QStringLiteral("COALESCE(%1.AGENCIA, '0000')");
    // The court's account is the number and the check digit concatenated. In SQL a NULL in either
    // part makes the concatenation NULL, so the coalesce gives twelve zeros.
    const QString conta = courtColumns ? QStringLiteral("coalesce(%1.Conta_XML || %1.DV_Conta_xml, "
                                                        "'000000000000')")
                                       : QStringLiteral("coalesce(%1.CONTA, '000000000000')");
    // Classifications 3, 4 and 5 get fixed placeholder values in every part, so only other
    // classifications use the stored bank, branch and account. The fragment ends with a comma, so
    // the caller must list more columns after it.
    return QStringLiteral(" CASE WHEN %1.CLASSPI = '3' THEN '999' WHEN %1.CLASSPI = '4' THEN '888' "
                          "WHEN %1.CLASSPI = '5' THEN '777' ELSE Coalesce(%1.BANCO, '000') END AS "
                          "BANCO, ")
               .arg(p) +
           QStringLiteral(" CASE WHEN %1.CLASSPI = '3' THEN '9999' WHEN %1.CLASSPI = '4' THEN "
                          "'8888' WHEN %1.CLASSPI = '5' THEN '7777' ELSE ")
               .arg(p) +
           agencia.arg(p) + QStringLiteral(" END AS AGENCIA, ") +
           QStringLiteral(" CASE WHEN %1.CLASSPI = '3' THEN '999999999999' WHEN %1.CLASSPI = '4' "
                          "THEN '888888888888' WHEN %1.CLASSPI = '5' THEN '777777777777' ELSE ")
               .arg(p) +
           conta.arg(p) + QStringLiteral(" END AS CONTACORRENTE, ") +
           QStringLiteral(" %1.Classpi AS TipoConta, ").arg(p);
}

bool BankAccountKey::bancoValido(const QString &banco)
{
    const QString code = banco.trimmed();
    // " 12 " is trimmed to "12" and looked up as "012". "0001" fails on length before the lookup.
    if (code.isEmpty() || code.size() > 3 || !allDigits(code))
        return false;
    return bankCodes().contains(code.rightJustified(3, u'0'));
}

bool BankAccountKey::ValidaBanco(RunContext &ctx, const QString &banco, const QString &conta,
                                 const QString &empresa)
{
    if (bancoValido(banco))
        return true;
    ctx.error({M::itemBanco(), M::bancoForaDaLista(banco, conta, empresa), M::resolverBanco()});
    return false;
}

BankAccountKey BankAccountKey::VerificaTipoContaCorrente(RunContext &ctx, const QString &tipoConta,
                                                         const QString &codEmpresa,
                                                         const QString &banco,
                                                         const QString &agencia,
                                                         const QString &conta)
{
    BankAccountKey key;
    const QString tipo = tipoConta.trimmed();
    // Returns the default key, whose isEmpty() is true.
    if (tipo.isEmpty()) {
        // No account of the row is known: its records carry an empty key, never the account of
        // the row before.
        ctx.error({M::itemTipoConta(), M::tipoContaNaoInformado(conta, codEmpresa),
                   M::resolverTipoConta()});
        return key;
    }

    key.tipoConta = tipo;
    key.banco = Funcoes::StrZero(banco.left(3), 3);
    key.agencia = Funcoes::StrZero(Funcoes::OnlyDigit(agencia).left(4), 4);
    // Checked with contains in the order 3, 4, 5, so a classification text holding several of
    // these digits takes the first match.
    if (tipo.contains(u'3')) {
        key.conta = conta;
        key.digVerif = QStringLiteral("9");
    } else if (tipo.contains(u'4')) {
        key.conta = conta;
        key.digVerif = QStringLiteral("8");
    } else if (!tipo.contains(u'5')) {
        // A bank account: the number carries its check digit as the last character
        // ("12345-6").
        const QString trimmed = conta.trimmed();
        // For "12345-6", the text before the last character, "12345-", keeps only its digits and
        // is padded by StrZero to twelve places. digVerif becomes "6".
        key.conta = Funcoes::StrZero(Funcoes::OnlyDigit(trimmed.left(trimmed.size() - 1)), 12);
        key.digVerif = trimmed.right(1);
    } else {
        key.conta = conta;
        key.digVerif = QStringLiteral("7");
    }

    // Only exactly "1" or "2" counts as a real bank account here. Any other classification,
    // including one the branch above handled as a bank account, gets the "not informed" messages.
    const bool bankAccount = tipo == QLatin1String("1") || tipo == QLatin1String("2");
    const QString zeros = QStringLiteral("000000000000");
    if (bankAccount) {
        // A bank of "000" means no bank was given, so it gets its own message instead of the list
        // check. The list check receives the raw banco, not the padded key.banco. Each check runs
        // on its own, so one row can log bank, branch and account errors together.
        if (key.banco != QLatin1String("000"))
            ValidaBanco(ctx, banco, key.conta, codEmpresa);
        else
            ctx.error(
                {M::itemBanco(), M::bancoDeveSerValido(conta, codEmpresa), M::resolverBanco()});
        if (key.agencia == QLatin1String("0000"))
            ctx.error({M::itemAgencia(), M::agenciaDeveSerValida(conta, codEmpresa),
                       M::resolverAgencia()});
        if (key.conta == zeros)
            ctx.error({M::itemConta(), M::contaDeveSerValida(codEmpresa), M::resolverConta()});
    } else {
        if (key.banco == QLatin1String("000"))
            ctx.error(
                {M::itemBanco(), M::bancoNaoInformado(conta, codEmpresa), M::resolverBanco()});
        if (key.agencia == QLatin1String("0000"))
            ctx.error({M::itemAgencia(), M::agenciaNaoInformada(conta, codEmpresa),
                       M::resolverAgencia()});
        if (key.conta == zeros)
            ctx.error({M::itemConta(), M::contaNaoInformada(codEmpresa), M::resolverConta()});
    }
    return key;
}

// The column names are the aliases from PreparaSQL_ContaCorrente() plus EMPRESA, which the
// caller's query must also select.
BankAccountKey BankAccountKey::fromRow(RunContext &ctx, const ResultSet &row)
{
    return VerificaTipoContaCorrente(
        ctx, row.text(QStringLiteral("TipoConta")), row.text(QStringLiteral("EMPRESA")),
        row.text(QStringLiteral("BANCO")), row.text(QStringLiteral("AGENCIA")),
        row.text(QStringLiteral("CONTACORRENTE")));
}
