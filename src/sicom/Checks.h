#pragma once

#include "common/Money.h"

#include <QHash>
#include <QString>

class RunContext;

// The checks that files of both sub-annexes make on a row, each logging its own texts
// (CheckMessages) for the file being written. Checks against the court's code lists go through
// the error log's lookups (Valida_Campos_Arquivos).
namespace Checks {

// Two or more entities sharing an organ code: item "Código do Órgão", logged once per call.
void orgaoDuplicado(RunContext &ctx);

// An empty organ code, with the file's message.
void codigoOrgao(RunContext &ctx, const QString &codOrgao, const QString &mensagem);

// An empty unit code ("O código da unidade <unidade> não pode ser vazio", where `unidade` is what
// the file names the unit by) and a unit code "00" (with the hint `resolverZero`).
void codigoUnidade(RunContext &ctx, const QString &codUnid, const QString &unidade,
                   const QString &resolverZero);

// A function (2 digits) or sub-function (3 digits) code not in the court's lists; the message
// is the shared one followed by `complemento`.
void funcao(RunContext &ctx, const QString &funcao, const QString &complemento = {},
            const QString &resolver = {});
void subFuncao(RunContext &ctx, const QString &subfuncao, const QString &complemento = {},
               const QString &resolver = {});

// The organ, function and sub-function of a budget action's key: an empty organ code (with the
// shared message), and the function and sub-function codes when they are filled.
void chaveAcao(RunContext &ctx, const QString &codOrgao, const QString &funcao,
               const QString &subfuncao);

// The group (first digit: 1 or 2) and the especificação (digits 2 and 3) of a fund source,
// checked against the court's list; `resolverEspecificacao` is the hint of the latter.
void fonteRecurso(RunContext &ctx, const QString &fonte, const QString &resolverEspecificacao);

// The court's revenue table (MS_Receitas_2015.XML of the shared-tables folder), by revenue code
// without dots ("11120200" for 1112.02.00).
class ReceitasTce
{
public:
    struct Receita
    {
        QString especificacao;
        bool sintetica = false;
    };

    // A missing file, or one without the field "codigo", throws SicomError.
    static ReceitasTce load(const QString &pastaTD);

    // The revenue code of a line (dots and blanks around ignored); nullptr when absent.
    const Receita *find(const QString &rubrica) const;

private:
    QHash<QString, Receita> m_receitas;
};

// The revenue code of a line against the court's table: a code absent from it, or a synthetic
// code that carries an amount above zero, is logged. Returns the code's description (empty when
// absent).
QString rubricaReceita(RunContext &ctx, const ReceitasTce &tabela, const QString &rubrica,
                       const Money &valor);

} // namespace Checks
