#pragma once

#include "data/Interaction.h"

#include <QString>
#include <QStringList>

// Texts of the generation run after "Confirmar": the payment checks of a monthly run and the
// end-of-run messages, kept in one place. "\r" is the line break of the message boxes.
namespace RunSequenceMessages {

inline QString tituloAtencao()
{
    return QStringLiteral("Atenção");
}
inline QString tituloErro()
{
    return QStringLiteral("ERRO");
}
inline QString tituloOk()
{
    return QStringLiteral("OK");
}
inline QString tituloAdvertencias()
{
    return QStringLiteral("Advertências");
}

// ---- Payment checks of a monthly run ----------------------------------------------------------

inline QString tituloDiarioTce()
{
    return QStringLiteral("DIARIO TCE");
}
inline QString vouEfetuar()
{
    return QStringLiteral("&Vou efetuar!");
}
inline QString jaEfetuei()
{
    return QStringLiteral("&Já efetuei!");
}

inline QString caminhoRateio()
{
    return QStringLiteral("Entre no módulo contas, no menu \"Conta Corrente\" - \"6-Ordem de "
                          "pagamento\" - \"6-Efetuar Rateio dos cheques p/ empenhos\"!");
}

// Both questions have the same two answers; either ends the run. "Vou efetuar!" has the focus.
inline Interaction::Question perguntaRateio(const QString &text)
{
    Interaction::Question question;
    question.text = text;
    question.title = tituloDiarioTce();
    question.yesCaption = vouEfetuar();
    question.noCaption = jaEfetuei();
    question.defaultYes = true;
    return question;
}

inline QString pagamentosSemEmpenho()
{
    return QStringLiteral("Foram encontrados alguns pagamentos sem especificação do empenho!\r") +
           caminhoRateio();
}
inline QString verifiqueOrdemPagamento(const QString &ordem)
{
    return QStringLiteral("Se o Rateio já foi efetuado. Então verifique um possível problema com "
                          "a ORDEM DE PAGAMENTO N.") +
           ordem + QLatin1Char('!');
}

inline QString rateioDivergente(const QString &entidade, const QString &empenho,
                                const QString &parcela, const QString &ordem)
{
    return QStringLiteral("Foram encontrados alguns Empenhos com problemas no rateio de "
                          "pagamento!\r") +
           caminhoRateio() + QStringLiteral("\r\rEntidade: ") + entidade +
           QStringLiteral("\rEmpenho: ") + empenho + QStringLiteral("\rNº. Parcela: ") + parcela +
           QStringLiteral("\rNº. Ordem Pagto.: ") + ordem +
           QStringLiteral("\r\rObs.: Caso não dê certo, utilize tambem no Contas o Menu "
                          "\"Relatorios > 1.Boletim Caixa > 1.Analisar Inconsistências\" para "
                          "verificar possiveis diferenças nos pagamentos.");
}
inline QString verifiquePagamentoEmpenho()
{
    return QStringLiteral("Se o Rateio já foi efetuado, então verifique um possível problema com "
                          "o Pagamento do Empenho citado.");
}

// ---- End of the run ----------------------------------------------------------------------------

inline QString arquivosComErro()
{
    return QStringLiteral("Existem Arquivos Gerados com Erro!");
}
inline QString saldosDivergentes()
{
    return QStringLiteral("Saldo dos Arquivos Gerados com divergencias!");
}
inline QString arquivosGeradosComSucesso()
{
    return QStringLiteral("Arquivos Gerados com Sucesso!");
}
inline QString sucessoComAdvertencias()
{
    return QStringLiteral("Concluido com Sucesso, porem, existem Arquivos Gerados com "
                          "Advertências!");
}

// A run ended by an error inside a file routine: the unfinished file was removed.
inline QString arquivoIncompletoRemovido(const QString &arquivo)
{
    return QStringLiteral("A geração foi interrompida. O arquivo incompleto \"%1\" foi apagado; "
                          "os arquivos fechados antes dele continuam na pasta e nenhum arquivo "
                          "compactado foi gerado.")
        .arg(arquivo);
}

} // namespace RunSequenceMessages
