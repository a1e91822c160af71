/*
 * Builds, as inline functions returning QString, the texts that the record writer and the error
 * log show to the person. Each function joins fixed Portuguese phrases around the name,
 * description or count it is given. The functions keep no state, so they can be called in any
 * order.
 */
#pragma once

#include <QString>

// Texts the record writer and the error log show to the person, kept in one place.
namespace RunMessages {

inline QString arquivoNaoListado(const QString &nome, const QString &reduzido)
{
    return QStringLiteral("Arquivo não Listado. Nome: ") + nome + QStringLiteral(" (") + reduzido +
           QStringLiteral(")");
}
inline QString gerandoArquivo(const QString &arq)
{
    return QStringLiteral("Gerando o Arquivo \"") + arq + QStringLiteral("\" ");
}
inline QString iniciandoRegistro()
{
    return QStringLiteral("Iniciando Registro... ");
}
inline QString gerandoRegistro(const QString &descrReg)
{
    return QStringLiteral("Gerando Registro ") + descrReg;
}
inline QString registrosComErros(int quantidade)
{
    return QString::number(quantidade) + QStringLiteral(" REGISTROS COM ERROS!");
}
inline QString comAdvertencia()
{
    return QStringLiteral("COM ADVERTÊNCIA!");
}

inline QString errosEncontrados(int quantidade)
{
    // A count above 1 takes the plural phrase, and any other count takes the singular: 3 gives "3
    // Erros Encontrados.", while 1 or 0 gives "1 Erro Encontrado." or "0 Erro Encontrado.".
    return QString::number(quantidade) + (quantidade > 1 ? QStringLiteral(" Erros Encontrados.")
                                                         : QStringLiteral(" Erro Encontrado."));
}
inline QString errosIgnorados(int quantidade)
{
    // The phrase is chosen the same way, by whether the count is above 1.
    return QString::number(quantidade) + (quantidade > 1
                                              ? QStringLiteral(" Erros Ignorados Duplicados.")
                                              : QStringLiteral(" Erro Ignorados Duplicados."));
}

inline QString tituloAtencao()
{
    return QStringLiteral("Atenção");
}

} // namespace RunMessages
