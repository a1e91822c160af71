#pragma once

#include <QString>

// Texts of the budget-change file AOC: record-group captions and error-log entries (item,
// message, hint), verbatim, kept together so that they can be found. The organ, function and
// sub-function checks of record 10 use the shared texts of CheckMessages.
namespace BudgetChangeMessages {

// ---- Record groups (DescrREG) ----------------------------------------------------------------
inline QString grupoAcoes()
{
    return QStringLiteral("10 - Detalhamento das Alterações Orçamentárias");
}
inline QString grupoElementos()
{
    return QStringLiteral("11 - Detalhamento das Alterações Orçamentárias por Elemento de Despesa");
}
inline QString grupoSuplementacao()
{
    return QStringLiteral("90 - Registro da Lei de Suplementação");
}
inline QString grupoCreditoEspecial()
{
    return QStringLiteral("91 - Registro da Lei de Crédito Especial");
}
inline QString grupoRealocacao()
{
    return QStringLiteral("92 – Registro da Lei para Realocação de Recursos");
}
inline QString grupoAlteracaoPpa()
{
    return QStringLiteral("93 – Registro da Lei de Alteração do PPA");
}
inline QString grupoDecretos()
{
    return QStringLiteral("94 – Registro dos Decretos de Abertura de Créditos Adicionais");
}

// ---- Law records 90 to 94 --------------------------------------------------------------------
// What a law record names its law by in the log: the item of its law-number and law-date
// entries, the subject of their messages ("O Numero da Lei ..."/"A Data da Lei ..."), and the
// supporting document: its prefix, how its item names it and what its message asks for.
struct LawTexts
{
    const char *item;      // "Lei da Suplementação/Remanejamento"
    const char *assunto;   // "da Suplementação/Remanejamento"
    const char *prefixo;   // "SUP"
    const char *documento; // "da Suplementação"
    const char *textoLeis; // "Lei de Suplementação"
};

inline const LawTexts &leiSuplementacao()
{
    static const LawTexts t{"Lei da Suplementação/Remanejamento", "da Suplementação/Remanejamento",
                            "SUP", "da Suplementação", "Lei de Suplementação"};
    return t;
}
inline const LawTexts &leiCreditoEspecial()
{
    static const LawTexts t{"Lei do Credito Especial", "do Credito Especial", "ESP",
                            "da Credito Especial", "Lei de Credito Especial"};
    return t;
}
inline const LawTexts &leiRealocacao()
{
    static const LawTexts t{"Lei do Realocação de Recursos", "da Realocação de Recursos", "REA",
                            "da Realocação de Recursos", "Lei de Realocação de Recursos"};
    return t;
}
inline const LawTexts &leiAlteracaoPpa()
{
    static const LawTexts t{"Lei de Alteração do PPA", "de Alteração do PPA", "PPA",
                            "da Alteração do PPA", "Lei de Alteração do PPA"};
    return t;
}
inline const LawTexts &leiDecretos()
{
    static const LawTexts t{
        "Lei de Abertura de Créditos Adicionais", "de Abertura de Créditos Adicionais", "DEC",
        "da Abertura de Créditos Adicionais", "Lei de Abertura de Créditos Adicionais"};
    return t;
}

namespace detail {
inline QString mascara(const QString &lei)
{
    return QStringLiteral(" (Lei: ") + lei +
           QStringLiteral(" esta inválido. Mascara Padrão \"LLLLAA\" (LLLL = Numero da Lei, AA = "
                          "Ano da Lei)");
}
} // namespace detail

// A law number of fewer than six characters.
inline QString numeroLeiInvalido(const LawTexts &t, const QString &lei)
{
    return QStringLiteral("O Numero da Lei ") + QString::fromUtf8(t.assunto) + detail::mascara(lei);
}
// A law without a date: the record is not written.
inline QString dataLeiInvalida(const LawTexts &t, const QString &lei)
{
    return QStringLiteral("A Data da Lei ") + QString::fromUtf8(t.assunto) + detail::mascara(lei);
}
inline QString resolverLei()
{
    return QStringLiteral(
        "Contas > Despesas > Manutenção de Dotação > Suplementação ou Remanejamento ");
}

// The law's text is not in the output folder (a warning; the item names the document).
inline QString itemDocumentoLei(const LawTexts &t, const QString &numeroLei)
{
    return QStringLiteral("Arquivo \"") + QString::fromUtf8(t.prefixo) + numeroLei +
           QStringLiteral(".DOC\" ") + QString::fromUtf8(t.documento);
}
inline QString documentoLeiAusente(const LawTexts &t)
{
    return QStringLiteral("Deve-se apresentar juntamente com estes arquivos os textos das leis que "
                          "traduzam a ") +
           QString::fromUtf8(t.textoLeis) + QLatin1Char('.');
}
inline QString resolverDocumentoLei()
{
    return QStringLiteral("O Vinculo deste arquivo deve ser feito manualmente pelo usuário.");
}

} // namespace BudgetChangeMessages
