#pragma once

#include <QString>

// The texts of the data adjustments made before generation (DataAdjustments).
namespace DataAdjustmentMessages {

// Error-log topic and entries of a liquidation left without a document number.
inline QString topicoLiquidacao()
{
    return QStringLiteral("LQD");
}
inline QString itemLiquidacao(qint64 pkemp, qint64 numsub)
{
    return QStringLiteral("Liquidação %1 / Parcela %2").arg(pkemp).arg(numsub);
}
inline QString liquidacaoSemNumero(qint64 pkemp, qint64 numsub)
{
    return QStringLiteral("A liquidação %1 / parcela %2 tem valor anulado maior que o valor "
                          "liquidado e ficou sem número de documento fiscal")
        .arg(pkemp)
        .arg(numsub);
}
inline QString resolverLiquidacao()
{
    return QStringLiteral("Despesa > Liquidação: corrija o valor anulado da liquidação e gere "
                          "novamente");
}

// Another workstation kept the entity's data busy through every attempt.
inline QString entidadeEmUso()
{
    return QStringLiteral("Outra estação está ajustando os dados desta entidade para a geração. "
                          "Aguarde alguns instantes e tente novamente.");
}
inline QString ajustesFalharam()
{
    return QStringLiteral("Não foi possível ajustar os dados para a geração; nenhuma alteração "
                          "foi gravada.");
}

} // namespace DataAdjustmentMessages
