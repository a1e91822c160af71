/*
 * Builds every text the CON file shows: the captions under which its five record groups are
 * selected, and for each check an item name, a message and a menu path to the field to fill in.
 * Messages about one contract end with detail::contrato, which quotes the contract number as the
 * caller read it, before Peganumero. Each function builds a new string on every call.
 */
#pragma once

#include "sicom/CheckMessages.h"

#include <QString>

// Texts of the contracts file CON: record-group captions and error-log entries (item, message,
// hint), verbatim, kept together so that they can be found. Messages about one contract name it
// by its number as the file's key holds it before padding (the first four characters of its
// code).
namespace ContractMessages {

// ---- Record groups (DescrREG) ----------------------------------------------------------------
inline QString grupoContratos()
{
    // Caption of record 10; the file also keeps it as DescrREG while writing all of its records.
    return QStringLiteral("10 - Detalhamento dos Contratos");
}
inline QString grupoObras()
{
    return QStringLiteral("11- Detalhamento das Obras e Serviços de Engenharia/Aquisição de "
                          "Materiais (Engenharia)");
}
inline QString grupoProrrogacao()
{
    return QStringLiteral("21 - Detalhamento dos Termos Aditivos de PRORROGAÇÃO DE PRAZO");
}
inline QString grupoAcrescimoDecrescimo()
{
    return QStringLiteral(
        "22 - Detalhamento dos Termos Aditivos de ACRÉSCIMO E/OU DECRÉSCIMO DE VALORES");
}
inline QString grupoRescisao()
{
    return QStringLiteral("23 - Detalhamento dos Termos Aditivos de TERMO DE RESCISÃO CONTRATUAL");
}

// ---- Record 10: the contract -----------------------------------------------------------------
namespace detail {
inline QString contrato(const QString &nroContrato)
{
    // For contract "12" this gives a space, Contrato: "12" and a trailing space, so it reads as a
    // separate sentence after the message's full stop.
    return QStringLiteral(" Contrato: \"") + nroContrato + QStringLiteral("\" ");
}
} // namespace detail

inline QString itemModalidade()
{
    return QStringLiteral("Modalidade da Licitação");
}
inline QString modalidadeVazia()
{
    // Unlike the other record-10 messages, this one takes no contract number.
    return QStringLiteral("A Modalidade da Licitação é Obrigatório");
}
inline QString resolverModalidade()
{
    return QStringLiteral(
        "Contas > Cadastros Auxiliares > Contratos > Campo Modalidade da Licitação ");
}

inline QString itemFundamentoLegal()
{
    return QStringLiteral("Fundamento Legal");
}
inline QString fundamentoLegalVazio(const QString &nroContrato)
{
    // For contract "12", the result is the sentence with the full stop followed by the quoted
    // number, with spaces around it.
    return QStringLiteral("O Fundamento Legal é Obrigatório.") + detail::contrato(nroContrato);
}
inline QString resolverFundamentoLegal()
{
    return QStringLiteral("Contas > Cadastros Auxiliares > Contratos > Campo Fundam. Legal ");
}

inline QString itemJustificativa()
{
    return QStringLiteral("Justificativa para Contratação");
}
inline QString justificativaVazia(const QString &nroContrato)
{
    return QStringLiteral("A Justificativa para Contratação é Obrigatório.") +
           detail::contrato(nroContrato);
}
inline QString resolverJustificativa()
{
    return QStringLiteral(
        "Contas > Cadastros Auxiliares > Contratos > Campo Justificativa para Contratação ");
}

inline QString itemRazaoEscolha()
{
    return QStringLiteral("Razão da Escolha do Fornecedor");
}
inline QString razaoEscolhaVazia(const QString &nroContrato)
{
    return QStringLiteral("A Razão da Escolha do Fornecedor é Obrigatório.") +
           detail::contrato(nroContrato);
}
inline QString resolverRazaoEscolha()
{
    return QStringLiteral(
        "Contas > Cadastros Auxiliares > Contratos > Campo Razão da Escolha do Fornecedor ");
}

inline QString itemLicitacao()
{
    return QStringLiteral("Numero/Ano da Licitação do Contrato");
}
inline QString licitacaoVazia(const QString &nroContrato)
{
    // Names the same modalities, 10, 11 and 99, that the check on the bidding process tests.
    return QStringLiteral("Numero/Ano da Licitação do Contrato é Obrigatório quando a modalidade "
                          "da licitação for 10,11 ou 99.") +
           detail::contrato(nroContrato);
}
inline QString resolverLicitacao()
{
    return QStringLiteral("Contas > Cadastro Auxiliares > Contratos > Campo Nº Proc. Licit.");
}

inline QString itemAnoContrato()
{
    return QStringLiteral("Ano do Contrato");
}
inline QString anoContratoIncorreto(const QString &nroContrato)
{
    // Used when the trimmed year has fewer than four characters.
    return QStringLiteral("O Ano do Contrato está Incorreto.") + detail::contrato(nroContrato);
}
inline QString resolverAnoContrato()
{
    return QStringLiteral("Contas > Cadastro Auxiliares > Contratos > Campo Ano.");
}

// ---- Record 11: the works --------------------------------------------------------------------
inline QString itemSubAssunto()
{
    return QStringLiteral("Sub Assunto do Contrato");
}
inline QString subAssuntoVazio(const QString &nroContrato)
{
    // Used for a work row whose trimmed sub-subject is empty.
    return QStringLiteral("O código do Sub Assunto do contrato não pode ficar em branco.") +
           detail::contrato(nroContrato);
}
inline QString resolverSubAssunto()
{
    return QStringLiteral("Módulo Contas > Contratos > campo Tipo Contrato Obra");
}

// ---- Records 21 to 23: an amendment number wider than its field -------------------------------
inline QString itemNumeroTermo()
{
    return QStringLiteral("Número do Termo Aditivo");
}
inline QString numeroTermoLongo(const QString &termo, const QString &nroContrato)
{
    // Termo "12345" of contract "7" reads O Número do Termo Aditivo "12345" tem mais de 4 dígitos,
    // followed by the quoted contract. The 4 is the width of nroTermo in records 21 to 23.
    return QStringLiteral("O Número do Termo Aditivo \"") + termo +
           QStringLiteral("\" tem mais de 4 dígitos e não cabe no arquivo.") +
           detail::contrato(nroContrato);
}
inline QString resolverNumeroTermo()
{
    // One path serves records 21, 22 and 23, since all three take the number from the amendment's
    // TERMO.
    return QStringLiteral("Contas > Cadastros Auxiliares > Contratos > Aditamentos > Campo Termo");
}

} // namespace ContractMessages
